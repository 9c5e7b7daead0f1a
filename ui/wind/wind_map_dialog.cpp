/*
 * Lets the user settle the basic wind speed beside a map of it. The speed buttons, typing and
 * Propose all write to the one text box, and the shared calculation state stays untouched until OK
 * hands the box's text to AcceptWindSpeed. The outcome then goes to the base dialog's Accept, and
 * FillBox brings the stored speed back into the box.
 */
#include "ui/wind/wind_map_dialog.h"

#include "core/state/calc_state.h"
#include "core/state/numbers.h"
#include "core/wind/wind_calc.h"
#include "ui/platform/app_context.h"
#include "ui/platform/controls.h"
#include "ui/platform/map_view.h"
#include "ui/platform/site_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

WindMapDialog::WindMapDialog(AppContext& app)
    : MapDialog(app, "windmap", QStringLiteral("Wind Speeds (MPH)")) {
    QWidget* central = centralWidget();
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Map, 1);

    Command3D6 = CommandButton("Command3D6", QStringLiteral("OK"), central);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(Command3D6);
    layout->addLayout(okRow);

    auto* row = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Wind Speed"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFixedWidth(80);
    row->addWidget(Label1);
    row->addWidget(Text1);
    row->addStretch();
    // Addresses of the member pointers, so that the loop can assign the members themselves; the
    // three arrays must keep the same order, as index 2 ties Command3D3 to "90".
    QPushButton** buttons[] = {&Command3D1, &Command3D2, &Command3D3, &Command3D4, &Command3D5};
    const char* const speeds[] = {"70", "80", "90", "100", "110"};
    const char* const names[] = {"Command3D1", "Command3D2", "Command3D3", "Command3D4",
                                 "Command3D5"};
    for (int i = 0; i < 5; ++i) {
        const QString speed = QString::fromLatin1(speeds[i]);
        *buttons[i] = CommandButton(names[i], speed, central);
        row->addWidget(*buttons[i]);
        // The speed is captured by value because the local string ends with each turn of the loop,
        // long before a click.
        connect(*buttons[i], &QPushButton::clicked, this,
                [this, speed] { SpeedButton_Click(speed); });
    }
    layout->addLayout(row);
    AddSitePanel(SiteQuantity::Wind, {"wind_speeds"});
    layout->addWidget(Site);

    hlp = AddHelpItem();
    connect(Command3D6, &QPushButton::clicked, this, &WindMapDialog::Command3D6_Click);

    Label1->setBuddy(Text1);
    AssignKeys(Text1, Command3D6);
    Map->setAccessibleName(QStringLiteral("Wind speed map"));
    Map->setAccessibleDescription(
        QStringLiteral("Basic wind speeds of the contiguous states from 70 to 110 mph, with an "
                       "inset of Alaska and special wind regions; Hawaii is 110 mph. A guide "
                       "only: the code's own map governs."));

    resize(900, 640);
    Form_Load(WindSpeedMap);
}

// A stored speed of 0 means none is set: the box is emptied instead of showing "0", and the result
// is false.
bool WindMapDialog::FillBox() {
    const float speed = app_.state.BaseWindSpeed;
    Text1->setText(speed == 0 ? QString() : QString::fromStdString(PlainNumber(speed)));
    return speed != 0;
}

void WindMapDialog::SpeedButton_Click(const QString& speed) {
    Text1->setText(speed); // in force only on OK
}

void WindMapDialog::Command3D6_Click() {
    Accept(AcceptWindSpeed(app_.state, Text1->text().toStdString()), Text1->text());
}

void WindMapDialog::Propose(const std::string& value) {
    Text1->setText(QString::fromStdString(value));
}

// Looks at the text before clearing it, since the result tells whether there was anything to
// withdraw; a box of blanks alone counts as empty.
bool WindMapDialog::Withdraw() {
    const bool held = !Text1->text().trimmed().isEmpty();
    Text1->clear();
    return held;
}

} // namespace corvane
