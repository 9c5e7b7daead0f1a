/*
 * The course that dialogs reading a value off a map share. On showing, Refill has the subclass
 * fill its box, clears the last lookup and offers the job's site. Proposals arrive in
 * Site_Proposed, which passes the value to the subclass and moves the pin; Accept keeps the site
 * and closes. A subclass must call AddSitePanel before the dialog is shown, because Refill uses
 * Site without a check.
 */
#include "ui/platform/map_dialog.h"

#include <QLabel>
#include <QLayout>

#include "core/state/outcome.h"
#include "ui/platform/app_context.h"
#include "ui/platform/center_form.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/map_view.h"
#include "ui/platform/picture_store.h"
#include "ui/platform/site_panel.h"

#include <QShowEvent>

namespace corvane {

MapDialog::MapDialog(AppContext& app, const char* name, const QString& title) : app_(app) {
    setObjectName(QString::fromLatin1(name));
    KeepUndoInBoxes(this); // the value is the job's only with OK
    setWindowTitle(title);
    // Closing deletes the dialog, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* central = new QWidget(this);
    Map = new MapView(central);
    setCentralWidget(central);
    EscapeCloses(this);
}

void MapDialog::AddSitePanel(SiteQuantity quantity, std::vector<std::string> maps) {
    Site = new SitePanel(quantity, std::move(maps), centralWidget());
    connect(Site, &SitePanel::Proposed, this, &MapDialog::Site_Proposed);
    Site->ProposeOnClick(Map);
}

QAction* MapDialog::AddHelpItem() {
    QAction* help = AddHelpCommand(this);
    connect(help, &QAction::triggered, this, &MapDialog::hlp_Click);
    return help;
}

void MapDialog::AssignKeys(QLineEdit* box, QAbstractButton* ok) {
    EnterPresses({box}, ok);
    AssignMnemonics(this);
}

void MapDialog::Form_Load(const QString& picture) {
    CenterForm(this);
    ShowPicture(Map, picture);
}

void MapDialog::ShowPicture(MapView* view, const QString& path) {
    view->SetPicture(app_.Pictures(), path);
}

void MapDialog::Prerender(std::initializer_list<QString> pictures) {
    // A window that was never shown has no layout yet; without these steps DrawnSize would measure
    // a widget of the wrong size.
    ensurePolished();
    layout()->activate();
    if (QLayout* inner = centralWidget()->layout()) inner->activate();
    for (const QString& path : pictures) {
        // The picture goes in first, since DrawnSize depends on its proportions.
        ShowPicture(Map, path);
        app_.Pictures().Prerender(path, Map->DrawnSize(), devicePixelRatioF());
    }
}

void MapDialog::BringForward() {
    show();
    raise();
    activateWindow();
}

void MapDialog::showEvent(QShowEvent* event) {
    // Without this test, restoring a minimised window would overwrite what the user has typed.
    if (!event->spontaneous()) // shown by the program, not brought back by the window system
        Refill();
    QMainWindow::showEvent(event);
}

void MapDialog::Refill() {
    const bool jobValue = FillBox();
    Site->Clear(); // a lookup not taken with OK last time is gone with its pin
    Map->SetPin(std::nullopt);
    // The job's site, kept with OK in this dialog or another: looked up again here.
    keepBox_ = jobValue;
    Site->Offer(app_.state);
    keepBox_ = false;
}

void MapDialog::Accept(const Outcome& taken, const QString& value) {
    app_.dialogs.Messages(this, taken.messages);
    // Messages appear either way; when stopped, the dialog stays open and nothing more is stored
    // here.
    if (taken.stopped) return;
    Site->KeepSite(app_.state, value);
    // Sent after the site is kept, so that listeners find it in the job.
    emit Accepted();
    close();
}

void MapDialog::Site_Proposed(const SiteProposal& proposal) {
    if (proposal.proposed && !keepBox_) Propose(proposal.value);
    // A site without a value keeps no value of another site's: OK then stores none.
    if (proposal.site && !proposal.proposed && !keepBox_ && Withdraw())
        Site->SiteLine->setText(Site->SiteLine->text() +
                                QStringLiteral(" The value the box held, from before this site, "
                                               "is taken out: enter the value for this site "
                                               "(Cancel keeps the job's)."));
    if (proposal.pinned)
        ShowSiteMap(proposal.map)->SetPin(QPointF(proposal.pin.x, proposal.pin.y));
    else if (!proposal.proposed)
        Map->SetPin(std::nullopt);
}

MapView* MapDialog::ShowSiteMap(const std::string&) {
    return Map;
}

void MapDialog::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
