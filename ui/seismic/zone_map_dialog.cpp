/*
 * Builds the zone picker around the Map widget that the base class supplies, and hands the chosen
 * zone and Av to the calculation state. A press on a zone button and a value from Propose both end
 * in ZoneButton_Click, which fills the zone label and the Av box together. Until OK those two
 * widgets are the only place here that holds the choice; Command3D6_Click reads them back as text
 * and gives them to AcceptZone. Both maps are shown in the same view, so the menu items and
 * ShowSiteMap merely swap its picture.
 */
#include "ui/seismic/zone_map_dialog.h"

#include "core/seismic/seismic_calc.h"
#include "core/state/calc_state.h"
#include "ui/platform/app_context.h"
#include "ui/platform/map_view.h"
#include "ui/platform/site_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

ZoneMapDialog::ZoneMapDialog(AppContext& app)
    : MapDialog(app, "SMAP", QStringLiteral("Seismic Zones")) {
    QWidget* central = centralWidget();
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Map, 1);

    Label4 = new QLabel(QStringLiteral("You can edit Av if the default average Av is to low. The "
                                       "contours may show larger values for Av."),
                        central);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    Command3D6 = new QPushButton(QStringLiteral("OK"), central);
    Command3D6->setObjectName(QStringLiteral("Command3D6"));
    Command3D6->setMinimumWidth(90);
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(Label4, 1);
    okRow->addWidget(Command3D6);
    layout->addLayout(okRow);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Enter Av"), central));
    Text1 = new QLineEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFixedWidth(70);
    row->addWidget(Text1);
    row->addSpacing(10);
    row->addWidget(new QLabel(QStringLiteral("Zone"), central));
    Label3 = new QLabel(central);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFrameShape(QFrame::StyledPanel);
    Label3->setFrameShadow(QFrame::Sunken);
    Label3->setFixedWidth(36);
    Label3->setAlignment(Qt::AlignCenter);
    row->addWidget(Label3);
    row->addSpacing(10);
    // Holds the addresses of the button members so that the loop can assign them. The order must
    // follow the zones: index 0 is Zone 0, stored in Command3D1, and index 4 is Zone 4, stored in
    // Command3D5.
    QPushButton** zones[] = {&Command3D1, &Command3D2, &Command3D3, &Command3D4, &Command3D5};
    for (int z = 0; z <= 4; ++z) {
        auto* b = new QPushButton(QStringLiteral("Zone %1").arg(z), central);
        b->setObjectName(QStringLiteral("Command3D%1").arg(z + 1));
        *zones[z] = b;
        row->addWidget(b);
        // z is captured by value, so each button keeps its own zone number after the loop variable
        // has gone.
        connect(b, &QPushButton::clicked, this, [this, z] { ZoneButton_Click(z); });
    }
    layout->addLayout(row);
    AddSitePanel(SiteQuantity::Zone, {"seismic_zones_48", "seismic_zones_ak_hi_pr"});
    layout->addWidget(Site);

    // Puts the action straight on the menu bar without a drop-down, so choosing it triggers the
    // handler at once.
    auto item = [this](const char* name, const QString& text) {
        QAction* a = menuBar()->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mp1 = item("mp1", QStringLiteral("&Map 1"));
    mp2 = item("mp2", QStringLiteral("&Map 2"));
    hlp = AddHelpItem();
    connect(Command3D6, &QPushButton::clicked, this, &ZoneMapDialog::Command3D6_Click);
    connect(mp1, &QAction::triggered, this, &ZoneMapDialog::mp1_Click);
    connect(mp2, &QAction::triggered, this, &ZoneMapDialog::mp2_Click);

    AssignKeys(Text1, Command3D6);
    Text1->setAccessibleName(QStringLiteral("Enter Av"));
    Label3->setAccessibleDescription(QStringLiteral("The zone chosen")); // its text is the zone
    Map->setAccessibleName(QStringLiteral("Seismic zone map"));
    Map->setAccessibleDescription(
        QStringLiteral("Seismic zones 0 to 4 of the states, coloured, with Av contour values; "
                       "Map 1 shows the 48 contiguous states, Map 2 Alaska, Hawaii and Puerto "
                       "Rico. A guide only: the code's own map governs."));

    resize(900, 680);
    // The zone and Av stay as they are until OK: a map closed without OK changes nothing.
    Form_Load(SeismicMap1);
}

// Overwrites an Av the user has edited, so a correction to Av has to come after the choice of
// zone.
void ZoneMapDialog::ZoneButton_Click(int zone) {
    const std::string_view av = ZoneAvText(zone);
    // A string_view need not end in a null character, so its length is passed along.
    Text1->setText(QString::fromLatin1(av.data(), qsizetype(av.size())));
    Label3->setText(QString::number(zone));
}

void ZoneMapDialog::Command3D6_Click() {
    Accept(AcceptZone(app_.state, Label3->text().toStdString(), Text1->text().toStdString()),
           Label3->text());
}

// The value must begin with a whole number, because std::stoi throws otherwise; "3" has the same
// effect as pressing Zone 3.
void ZoneMapDialog::Propose(const std::string& value) {
    ZoneButton_Click(std::stoi(value));
}

bool ZoneMapDialog::Withdraw() {
    // Read before the clearing below, which would make the answer false every time. An Av of
    // blanks alone does not count as held.
    const bool held = !Label3->text().isEmpty() || !Text1->text().trimmed().isEmpty();
    Label3->clear();
    Text1->clear();
    return held;
}

// Any name other than that of the second map brings up Map 1. The caller gets the same view either
// way.
MapView* ZoneMapDialog::ShowSiteMap(const std::string& map) {
    if (map == SiteMapName(SeismicMap2))
        mp2_Click();
    else
        mp1_Click();
    return Map;
}

void ZoneMapDialog::mp1_Click() {
    ShowPicture(Map, SeismicMap1);
}

// The second map: Alaska, Hawaii and Puerto Rico.
void ZoneMapDialog::mp2_Click() {
    ShowPicture(Map, SeismicMap2);
}

} // namespace corvane
