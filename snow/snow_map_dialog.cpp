/*
 * Shows the eastern ground snow load map with an entry box on its top band and hands the entered
 * load to the shared state. A value reaches Text1 by typing or through the site panel's proposals,
 * which come from a site or from a click on a map; nothing is stored until ENTER passes the text
 * to AcceptGroundSnowLoad. The central and western maps share one further window, whose clicks
 * feed the same panel and so the same box. That window has no parent, so this dialog must delete
 * it itself.
 */
#include "snow/snow_map_dialog.h"

#include "platform/app_context.h"
#include "platform/center_form.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/help_viewer.h"
#include "platform/keyboard.h"
#include "platform/map_view.h"
#include "platform/picture_store.h"
#include "platform/site_panel.h"
#include "platform/twips_layout.h"
#include "snow/snow_calc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The map fills the left of the dialog, 4080 x 7605 twips; the buttons stand at its right, and
// the site lookup under them, in a column of its own wide enough for its line.
constexpr int MapWidth = 4080, MapHeight = 7605, DialogWidth = 8160;

} // namespace

SnowMapDialog::SnowMapDialog(AppContext& app, std::function<void()> loadEntered)
    : app_(app), loadEntered_(std::move(loadEntered)) {
    setObjectName(QStringLiteral("SNOW1"));
    KeepUndoInBoxes(this); // the value is the job's only with OK
    setWindowTitle(QStringLiteral("Ground Snow Load (Eastern U.S.)"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    auto* place = new TwipsLayout(central, QSize(DialogWidth, MapHeight));
    Map = new MapView(central);
    Label1 = new QLabel(QStringLiteral("Enter Ground Snow Load"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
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
    place->Add(Command3D4, QRect(4320, 840, 1335, 255));
    place->Add(Command3D5, QRect(4320, 1200, 1335, 375));
    Site = new SitePanel(SiteQuantity::Snow, {"snow_eastern", "snow_central", "snow_western"},
                         central);
    place->Add(Site, QRect(4320, 1800, 3720, 2400));
    // The entry sits on the map's free top band, in front of it.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Text1, Command3D1})
        w->raise();
    setCentralWidget(central);

    connect(Command3D1, &QPushButton::clicked, this, &SnowMapDialog::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &SnowMapDialog::Command3D2_Click);
    connect(Command3D3, &QPushButton::clicked, this, &SnowMapDialog::Command3D3_Click);
    connect(Command3D4, &QPushButton::clicked, this, &SnowMapDialog::Command3D4_Click);
    connect(Command3D5, &QPushButton::clicked, this, &SnowMapDialog::Command3D5_Click);
    connect(Site, &SitePanel::Proposed, this, &SnowMapDialog::Site_Proposed);
    Site->ProposeOnClick(Map);

    EnterPresses({Text1}, Command3D1);
    EscapePresses(this, Command3D2);
    Label1->setBuddy(Text1);
    AssignMnemonics(this);
    Map->setAccessibleName(QStringLiteral("Ground snow load map"));
    Map->setAccessibleDescription(
        QStringLiteral("Ground snow loads of the eastern states, 0 to 100 psf by colour, with "
                       "areas of no data. A guide only: the code's own map governs."));

    // Runs last because it sizes the window from the finished layout and fills Map.
    Form_Load();
}

SnowMapDialog::~SnowMapDialog() {
    // The second window was made without a parent, so Qt does not delete it along with this
    // dialog. The QPointer is null once the user has closed that window, and deleting null does
    // nothing.
    delete otherMap_.data();
}

void SnowMapDialog::Form_Load() {
    // The size must be settled before centring, which depends on it.
    adjustSize();
    CenterForm(this);
    Map->SetPicture(app_.Pictures().Picture(SnowMapEastern), SnowMapEastern);
}

// Messages are shown whether or not the entry was accepted. After a refusal the dialog stays open
// with the typed text, and neither the site is kept nor loadEntered_ called. The callback runs
// after the state holds the new load, so the snow window reads the new value.
void SnowMapDialog::Command3D1_Click() {
    const Outcome o = AcceptGroundSnowLoad(app_.state, Text1->text().toStdString());
    app_.dialogs.Messages(this, o.messages);
    if (o.stopped) return;
    Site->KeepSite(app_.state, Text1->text());
    loadEntered_();
    close();
}

void SnowMapDialog::Command3D2_Click() {
    close(); // the ground snow load stays as it was
}

// Both maps use one window: a second call swaps picture and caption instead of opening another.
// Closing it deletes it and clears otherMap_, so the next call builds a new one.
void SnowMapDialog::ShowOtherMap(const QString& path, const QString& caption) {
    if (!otherMap_) {
        otherMap_ = new QMainWindow;
        otherMap_->setObjectName(QStringLiteral("SNOW1MAP"));
        otherMap_->setAttribute(Qt::WA_DeleteOnClose);
        auto* view = new MapView(otherMap_);
        otherMap_->setCentralWidget(view);
        otherMap_->resize(900, 620);
        // A click there proposes a load to this dialog's box, as a click on its own map does.
        Site->ProposeOnClick(view);
    }
    // The cast holds because the central widget is set in one place, above, and to a MapView.
    auto* view = static_cast<MapView*>(otherMap_->centralWidget());
    view->SetPicture(app_.Pictures().Picture(path), path);
    otherMap_->setWindowTitle(caption);
    otherMap_->show();
    otherMap_->raise();
    otherMap_->activateWindow();
}

// Text and pin are handled separately. With a value but no pin, the box changes and the pins stay;
// with a pin but no value, the pin moves and the box keeps its text; with neither, the pin on the
// eastern map is removed.
void SnowMapDialog::Site_Proposed(const SiteProposal& proposal) {
    if (proposal.proposed) Text1->setText(QString::fromStdString(proposal.value));
    if (!proposal.pinned) {
        if (!proposal.proposed) Map->SetPin(std::nullopt);
        return;
    }
    // The central and western maps open as their buttons open them.
    MapView* view = Map;
    // SiteMapName turns a picture path into the form in which the proposal names its map. A name
    // that matches neither of these two leaves the pin on the eastern map.
    if (proposal.map == SiteMapName(SnowMapCentral) ||
        proposal.map == SiteMapName(SnowMapWestern)) {
        if (proposal.map == SiteMapName(SnowMapCentral))
            Command3D3_Click();
        else
            Command3D4_Click();
        // Fetched after the click handler, which creates the window if it is not open; before that
        // call otherMap_ may be null.
        view = static_cast<MapView*>(otherMap_->centralWidget());
    }
    view->SetPin(QPointF(proposal.pin.x, proposal.pin.y));
}

void SnowMapDialog::Command3D3_Click() {
    ShowOtherMap(SnowMapCentral, QStringLiteral("Ground Snow Load (Central U.S.)"));
}

void SnowMapDialog::Command3D4_Click() {
    ShowOtherMap(SnowMapWestern, QStringLiteral("Ground Snow Load (Western U.S.)"));
}

void SnowMapDialog::Command3D5_Click() {
    app_.help.Open(this);
}

} // namespace corvane
