/*
 * Lets the user choose a wind speed from a map window. Speed buttons, typing and site proposals
 * all meet in the text box Text1, and nothing reaches the shared state from there until OK. OK
 * hands the text to AcceptWindSpeed and, unless that stops, keeps the site, hides the window and
 * calls the owner's callback. Since the window is reused, showEvent refills the box from the state
 * and drops the old lookup and pin each time the program shows it.
 */
#include "wind/wind_map_dialog.h"

#include "platform/app_context.h"
#include "platform/center_form.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/help_viewer.h"
#include "platform/keyboard.h"
#include "platform/map_view.h"
#include "platform/picture_store.h"
#include "platform/site_panel.h"
#include "state/calc_state.h"
#include "state/numbers.h"
#include "wind/wind_calc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace corvane {

// Keeps a reference to app, which must outlive the window. speedAccepted must hold a function,
// because OK calls it without a test and an empty std::function throws.
WindMapDialog::WindMapDialog(AppContext& app, std::function<void()> speedAccepted)
    : app_(app), speedAccepted_(std::move(speedAccepted)) {
    setObjectName(QStringLiteral("windmap"));
    KeepUndoInBoxes(this); // the value is the job's only with OK
    setWindowTitle(QStringLiteral("Wind Speeds (MPH)"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    Map = new MapView(central);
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
    // The three arrays run in parallel, and the first holds the addresses of the members so that
    // the loop can fill them in: i = 2 creates Command3D3 with the caption and speed 90.
    QPushButton** buttons[] = {&Command3D1, &Command3D2, &Command3D3, &Command3D4, &Command3D5};
    const char* const speeds[] = {"70", "80", "90", "100", "110"};
    const char* const names[] = {"Command3D1", "Command3D2", "Command3D3", "Command3D4",
                                 "Command3D5"};
    for (int i = 0; i < 5; ++i) {
        const QString speed = QString::fromLatin1(speeds[i]);
        *buttons[i] = CommandButton(names[i], speed, central);
        row->addWidget(*buttons[i]);
        // speed is captured by value, since the loop's own string is gone by the time a button is
        // clicked.
        connect(*buttons[i], &QPushButton::clicked, this,
                [this, speed] { SpeedButton_Click(speed); });
    }
    layout->addLayout(row);
    Site = new SitePanel(SiteQuantity::Wind, {"wind_speeds"}, central);
    layout->addWidget(Site);
    setCentralWidget(central);
    connect(Site, &SitePanel::Proposed, this, &WindMapDialog::Site_Proposed);
    Site->ProposeOnClick(Map);

    hlp = AddHelpCommand(this);
    connect(Command3D6, &QPushButton::clicked, this, &WindMapDialog::Command3D6_Click);
    connect(hlp, &QAction::triggered, this, &WindMapDialog::hlp_Click);

    EnterPresses({Text1}, Command3D6);
    EscapeCloses(this); // only hidden: the map is kept
    Label1->setBuddy(Text1);
    AssignMnemonics(this);
    Map->setAccessibleName(QStringLiteral("Wind speed map"));
    Map->setAccessibleDescription(
        QStringLiteral("Basic wind speeds of the contiguous states from 70 to 110 mph, with an "
                       "inset of Alaska and special wind regions; Hawaii is 110 mph. A guide "
                       "only: the code's own map governs."));

    resize(900, 640);
    // Comes last because it needs Map to exist and centres the window after it has been given its
    // size.
    Form_Load();
}

void WindMapDialog::Form_Load() {
    CenterForm(this);
    Map->SetPicture(app_.Pictures().Picture(WindSpeedMap), WindSpeedMap);
}

void WindMapDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) { // shown by the program, not brought back by the window system
        const float speed = app_.state.BaseWindSpeed;
        // A speed of 0 shows as an empty box, not as "0".
        Text1->setText(speed == 0 ? QString() : QString::fromStdString(PlainNumber(speed)));
        Site->Clear(); // a lookup not taken with OK last time is gone with its pin
        Map->SetPin(std::nullopt);
    }
    QMainWindow::showEvent(event);
}

void WindMapDialog::SpeedButton_Click(const QString& speed) {
    Text1->setText(speed); // in force only on OK
}

void WindMapDialog::Command3D6_Click() {
    const Outcome o = AcceptWindSpeed(app_.state, Text1->text().toStdString());
    // Messages are passed on whether or not the speed was accepted. After a stop the window stays
    // open with the typed text, and neither the site nor the callback is reached.
    app_.dialogs.Messages(this, o.messages);
    if (o.stopped) return;
    Site->KeepSite(app_.state, Text1->text());
    hide();
    // Called last, when the state has been updated and the map is hidden.
    speedAccepted_();
}

void WindMapDialog::Site_Proposed(const SiteProposal& proposal) {
    // Value and pin are handled separately. A value without a pin fills the box and leaves the
    // present pin; a pin without a value moves the pin and leaves the box; with neither, the pin
    // is removed and the box keeps its text.
    if (proposal.proposed) Text1->setText(QString::fromStdString(proposal.value));
    if (proposal.pinned)
        Map->SetPin(QPointF(proposal.pin.x, proposal.pin.y));
    else if (!proposal.proposed)
        Map->SetPin(std::nullopt);
}

void WindMapDialog::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
