#pragma once

// What the map dialogs (SMAP, windmap, SNOW1) have in common: a map to read the value off, the
// site lookup under it, an OK that stores the value, Escape and help. A map dialog is made
// afresh for every opening and deleted on close; its boxes hold no value of the job's until OK,
// so closed without OK it changes nothing, and in its boxes Ctrl+Z is the box's own.

#include <QMainWindow>

#include <initializer_list>

#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QLineEdit;

namespace corvane {

class AppContext;
class MapView;
class SitePanel;
enum class SiteQuantity;
struct Outcome;
struct SiteProposal;

class MapDialog : public QMainWindow {
    Q_OBJECT
public:
    MapView* Map;    // the map the value is read off (a click on it proposes the value there)
    SitePanel* Site; // "Site…": a ZIP code, a place or a latitude and longitude

    // Shows the dialog in front of the other windows, with the keys.
    void BringForward();
    // As the dialog is shown: its box with the job's value, and the job's site offered.
    void Refill();
    // Its maps drawn beforehand, in the background, at the size the dialog lays them out at:
    // the dialog itself is never shown.
    void Prerender(std::initializer_list<QString> pictures);

signals:
    // OK stored the value: the load window follows it.
    void Accepted();

public slots:
    void hlp_Click();
    // A value proposed for a site or a point of a map: in the box, the site pinned on its map.
    void Site_Proposed(const SiteProposal& proposal);

protected:
    MapDialog(AppContext& app, const char* name, const QString& title);

    // The site lookup, made after the dialog's own controls so that Tab reaches it last; placed
    // by the dialog.
    void AddSitePanel(SiteQuantity quantity, std::vector<std::string> maps);
    // The menu bar's Help (F1).
    QAction* AddHelpItem();
    // Enter in the box presses OK; every caption gets its mnemonic.
    void AssignKeys(QLineEdit* box, QAbstractButton* ok);
    // Centred on its screen, with its first map.
    void Form_Load(const QString& picture);
    void ShowPicture(MapView* view, const QString& path);
    // OK: the messages of taking the value over; unless they stopped it, the site looked up goes
    // into the job with the value, the load window follows and the dialog closes.
    void Accept(const Outcome& taken, const QString& value);

    // What a proposal puts into the dialog's boxes.
    virtual void Propose(const std::string& value) = 0;
    // A site looked up that has no value: the dialog's box emptied of the value it held (the
    // job's, from before), as for a new job; whether it held one.
    virtual bool Withdraw() = 0;
    // The view of the map named, shown; the dialog's own map unless it has others.
    virtual MapView* ShowSiteMap(const std::string& map);
    // What the box holds each time the dialog is shown; whether that is a value of the job's.
    virtual bool FillBox() { return false; }

    void showEvent(QShowEvent* event) override;

    AppContext& app_;

private:
    // While the job's site is offered on showing, over a box that holds the job's own value:
    // the proposal shows, the box keeps the job's value.
    bool keepBox_ = false;
};

} // namespace corvane
