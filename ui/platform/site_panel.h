#pragma once

// "Site..." in the map dialogs: a box that takes a ZIP code, the start of a place name (with a
// list of matches) or a latitude and longitude, and a line saying what the maps give there. A
// proposal (from the box, or from a click on the map) is handed to the dialog, which fills its
// own box and pins the site on its map; nothing is stored until the dialog's own OK.

#include "core/documents/site_check.h"
#include "core/site/site_proposal.h"
#include "core/state/calc_state.h"
#include "print/site_data.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class MapView;

// The site table and the maps' areas, read from the resources on the first lookup (not at
// start-up).
const SiteData& LoadedSiteData();

// What the site lookup proposes for the job's site, for the documents' site check; nothing where
// the job has none, or where the site data cannot be read (the check then says it was not made).
std::optional<JobSite> JobSiteLookedUp(const CalcState& s);

// The map name the site data knows a picture by: ":/maps/wind_speeds.svg" -> "wind_speeds".
std::string SiteMapName(const QString& picturePath);

// The job's site as it is typed into a Site box ("Springfield, IL 62701", or its latitude and
// longitude); empty when the job has none.
QString JobSiteText(const CalcState& s);

// The Site box and its "Site…" button: Enter in the box, the button, and a place picked from the
// list of those that begin with what is typed (a word of two letters or more) call `lookUp`.
void MakeSiteBox(QWidget* parent, QLineEdit*& box, QPushButton*& button,
                 const std::function<void()>& lookUp);

class SitePanel : public QWidget {
    Q_OBJECT
public:
    // `maps`: the dialog's maps in the order a site is looked for on them.
    SitePanel(SiteQuantity quantity, std::vector<std::string> maps, QWidget* parent);

    QLineEdit* SiteBox;
    QPushButton* SiteButton;
    QLabel* SiteLine;

    void SiteButton_Click();
    // A click on the drawn map named `map`, at a point of its picture.
    void MapClicked(const std::string& map, QPointF picturePoint);
    // Clicks on the map view propose the area under the pointer of the picture it shows.
    void ProposeOnClick(MapView* view);
    // The site of the last proposal, while the dialog's box still holds its value: what OK
    // keeps in the job with the value.
    std::optional<SiteProposal> SiteFor(const QString& boxValue) const;
    // The dialog's OK, once its value is stored: the site goes into the job with it, when the
    // value is the one proposed for the site.
    void KeepSite(CalcState& s, const QString& boxValue) const;
    // A dialog shown again starts without the last lookup: no line, no site to keep.
    void Clear();
    // The job's site, when it has one, in the box and looked up.
    void Offer(const CalcState& s);

signals:
    // A value proposed: the dialog fills its box with proposal.value and pins proposal.pin on
    // proposal.map.
    void Proposed(const corvane::SiteProposal& proposal);

private:
    // The site data, or nothing with the line saying why it is not at hand.
    const SiteData* Data();
    void Show(const SiteProposal& proposal);
    SiteQuantity quantity_;
    std::vector<std::string> maps_;
    std::optional<SiteProposal> last_;
};

} // namespace corvane
