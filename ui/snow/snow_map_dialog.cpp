/*
 * Takes the ground snow load from one text box, which can be typed into or filled by Propose, and
 * passes it to AcceptGroundSnowLoad on ENTER. The eastern map is part of the dialog, while the
 * central and western maps take turns in a single second window that ShowOtherMap creates when
 * needed. That window can be closed by the user at any time, so otherMap_ is tested before it is
 * reused. ShowSiteMap goes through the same button handlers to bring up the right map and returns
 * the view that shows it.
 */
#include "ui/snow/snow_map_dialog.h"

#include "core/snow/snow_calc.h"
#include "ui/platform/app_context.h"
#include "ui/platform/controls.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/map_view.h"
#include "ui/platform/site_panel.h"
#include "ui/platform/twips_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvane {

namespace {

// The map fills the left of the dialog, 4080 x 7605 twips; the buttons stand at its right, and
// the site lookup under them, in a column of its own wide enough for its line.
constexpr int MapWidth = 4080, MapHeight = 7605, DialogWidth = 8160;

} // namespace

SnowMapDialog::SnowMapDialog(AppContext& app)
    : MapDialog(app, "SNOW1", QStringLiteral("Ground Snow Load (Eastern U.S.)")) {
    QWidget* central = centralWidget();
    auto* place = new TwipsLayout(central, QSize(DialogWidth, MapHeight));
    Label1 = new QLabel(QStringLiteral("Enter Ground Snow Load"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label lies over the map, so its background stays unpainted and the picture shows
    // through.
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Text1 = new QLineEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command3D1 = CommandButton("Command3D1", QStringLiteral("ENTER"), central);
    Command3D2 = CommandButton("Command3D2", QStringLiteral("CANCEL"), central);
    Command3D3 = CommandButton("Command3D3", QStringLiteral("Central U.S."), central);
    Command3D4 = CommandButton("Command3D4", QStringLiteral("Western U.S."), central);
    Command3D5 = CommandButton("Command3D5", QStringLiteral("HELP"), central);
    for (QPushButton* b : {Command3D1, Command3D2, Command3D3, Command3D4, Command3D5})
        b->setMinimumSize(0, 0); // the twips decide
    place->Add(Map, QRect(0, 0, MapWidth, MapHeight));
    place->Add(Label1, QRect(840, 120, 2640, 255));
    place->Add(Text1, QRect(960, 600, 975, 285));
    place->Add(Command3D1, QRect(2040, 600, 1095, 375));
    place->Add(Command3D2, QRect(4440, 120, 1215, 375));
    place->Add(Command3D3, QRect(4320, 600, 1335, 255));
    // Starts 15 twips above the lower edge of the button before it (600 + 255 = 855), so the two
    // stand together as a pair.
    place->Add(Command3D4, QRect(4320, 840, 1335, 255));
    place->Add(Command3D5, QRect(4320, 1200, 1335, 375));
    AddSitePanel(SiteQuantity::Snow, {"snow_eastern", "snow_central", "snow_western"});
    // Ends at 4320 + 3720 = 8040, which leaves a margin of 120 twips to the dialog's width of
    // 8160.
    place->Add(Site, QRect(4320, 1800, 3720, 2400));
    // The entry sits on the map's free top band, in front of it.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Text1, Command3D1})
        w->raise();

    connect(Command3D1, &QPushButton::clicked, this, &SnowMapDialog::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &SnowMapDialog::Command3D2_Click);
    connect(Command3D3, &QPushButton::clicked, this, &SnowMapDialog::Command3D3_Click);
    connect(Command3D4, &QPushButton::clicked, this, &SnowMapDialog::Command3D4_Click);
    connect(Command3D5, &QPushButton::clicked, this, &SnowMapDialog::hlp_Click);
    app_.help.AddKey(this); // a button, not a menu item: F1 as well

    Label1->setBuddy(Text1);
    AssignKeys(Text1, Command3D1);
    Map->setAccessibleName(QStringLiteral("Ground snow load map"));
    Map->setAccessibleDescription(
        QStringLiteral("Ground snow loads of the eastern states, 0 to 100 psf by colour, with "
                       "areas of no data. A guide only: the code's own map governs."));

    adjustSize();
    Form_Load(SnowMapEastern);
}

// The second window has no parent, so Qt would not delete it along with this dialog. If the user
// has already closed it the pointer is null, and deleting null does nothing.
SnowMapDialog::~SnowMapDialog() {
    delete otherMap_.data();
}

void SnowMapDialog::Command3D1_Click() {
    Accept(AcceptGroundSnowLoad(app_.state, Text1->text().toStdString()), Text1->text());
}

void SnowMapDialog::Command3D2_Click() {
    close(); // the ground snow load stays as it was
}

// One window serves both regions: going from the central to the western map replaces the picture
// and the title in place.
void SnowMapDialog::ShowOtherMap(const QString& path, const QString& caption) {
    if (!otherMap_) {
        otherMap_ = new QMainWindow;
        otherMap_->setObjectName(QStringLiteral("SNOW1MAP"));
        // Closing the window destroys it, which resets otherMap_ to null, and the next request
        // builds a new one.
        otherMap_->setAttribute(Qt::WA_DeleteOnClose);
        auto* view = new MapView(otherMap_);
        otherMap_->setCentralWidget(view);
        otherMap_->resize(900, 620);
        // A click there proposes a load to this dialog's box, as a click on its own map does.
        Site->ProposeOnClick(view);
    }
    // The cast is unchecked; it holds because the central widget is set only above, and to a
    // MapView.
    ShowPicture(static_cast<MapView*>(otherMap_->centralWidget()), path);
    otherMap_->setWindowTitle(caption);
    otherMap_->show();
    // show() does nothing for a window that is already open, so it is also raised and activated in
    // case it lies behind others.
    otherMap_->raise();
    otherMap_->activateWindow();
}

// Replaces whatever was typed, but the state is not touched until ENTER.
void SnowMapDialog::Propose(const std::string& value) {
    Text1->setText(QString::fromStdString(value));
}

bool SnowMapDialog::Withdraw() {
    // Must be taken before the box is cleared; blanks alone count as empty.
    const bool held = !Text1->text().trimmed().isEmpty();
    Text1->clear();
    return held;
}

// The eastern map, and any name not recognised, is answered with the dialog's own view and opens
// no window.
MapView* SnowMapDialog::ShowSiteMap(const std::string& map) {
    if (map == SiteMapName(SnowMapCentral))
        Command3D3_Click();
    else if (map == SiteMapName(SnowMapWestern))
        Command3D4_Click();
    else
        return Map;
    // Both handlers above run ShowOtherMap first, which creates the window if there is none, so
    // otherMap_ is set by the time it is read here.
    return static_cast<MapView*>(otherMap_->centralWidget());
}

void SnowMapDialog::Command3D3_Click() {
    ShowOtherMap(SnowMapCentral, QStringLiteral("Ground Snow Load (Central U.S.)"));
}

void SnowMapDialog::Command3D4_Click() {
    ShowOtherMap(SnowMapWestern, QStringLiteral("Ground Snow Load (Western U.S.)"));
}

} // namespace corvane
