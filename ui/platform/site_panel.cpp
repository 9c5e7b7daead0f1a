/*
 * Turns a typed site or a click on a map into a proposal, shows its line and signals it to the
 * dialog. Typed text, a place picked from the list and the job's own site go through
 * SiteButton_Click, map clicks through MapClicked; both end in Show, which decides whether the
 * site is remembered. KeepSite later writes that site into the job if the dialog's box still holds
 * the proposed value. The site data is shared by the lookups and loaded on first use.
 */
#include "ui/platform/site_panel.h"

#include "ui/platform/map_view.h"

#include <QCompleter>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace corvane {

// Read once for the whole run, and a failed read is kept too: its error is reported again at each
// lookup, without another try.
const SiteData& LoadedSiteData() {
    static const SiteData data = ReadSiteData();
    return data;
}

std::optional<JobSite> JobSiteLookedUp(const CalcState& s) {
    if (s.SiteChosen != 1) return std::nullopt; // the data is read for a job with a site only
    const SiteData& data = LoadedSiteData();
    if (!data.table) return std::nullopt;
    return LookUpJobSite(*data.table, data.maps, s);
}

// Cuts at the last dot only, so ":/maps/a.b.svg" gives "a.b".
std::string SiteMapName(const QString& picturePath) {
    return QFileInfo(picturePath).completeBaseName().toStdString();
}

SitePanel::SitePanel(SiteQuantity quantity, std::vector<std::string> maps, QWidget* parent)
    : QWidget(parent), quantity_(quantity), maps_(std::move(maps)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* row = new QHBoxLayout;
    // Fills in SiteBox and SiteButton, so it has to come before they are added to the row.
    MakeSiteBox(this, SiteBox, SiteButton, [this] { SiteButton_Click(); });
    row->addWidget(SiteBox, 1);
    row->addWidget(SiteButton);
    layout->addLayout(row);
    SiteLine = new QLabel(this);
    SiteLine->setObjectName(QStringLiteral("SiteLine"));
    SiteLine->setTextFormat(Qt::PlainText); // the place names come from outside
    SiteLine->setWordWrap(true);
    SiteLine->setAlignment(Qt::AlignLeft | Qt::AlignTop); // right under the box, however tall
    SiteLine->setAccessibleDescription(QStringLiteral("Where the proposed value comes from"));
    layout->addWidget(SiteLine, 1);
}

// `box` and `button` are handed back through the references. The connections to `lookUp` have
// `parent` as their context and end with it, so `lookUp` may capture the parent.
void MakeSiteBox(QWidget* parent, QLineEdit*& box, QPushButton*& button,
                 const std::function<void()>& lookUp) {
    box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("SiteBox"));
    box->setPlaceholderText(
        QStringLiteral("ZIP code, place (Springfield, IL) or latitude, longitude (39.80, -89.65)"));
    box->setAccessibleName(QStringLiteral("Site"));
    button = new QPushButton(QStringLiteral("Site…"), parent);
    button->setObjectName(QStringLiteral("SiteButton"));
    button->setMinimumWidth(90);
    button->setAutoDefault(false); // Enter in the box looks up, and presses no other button
    QObject::connect(button, &QPushButton::clicked, parent, lookUp);
    QObject::connect(box, &QLineEdit::returnPressed, parent, lookUp);
    auto* matches = new QStringListModel(box);
    auto* completer = new QCompleter(matches, box);
    // The list is already chosen for the text typed, so the completer shows it as it is.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    // textEdited comes from the user's typing and not from setText, so a site filled in by Offer
    // opens no list.
    QObject::connect(box, &QLineEdit::textEdited, matches, [matches](const QString& text) {
        QStringList list;
        const QString t = text.trimmed();
        // A ZIP code or a latitude starts with no letter, so "62701" empties the list without
        // reading the site data; "S" does too, while "Sp" is looked up.
        if (t.size() >= 2 && t.size() <= 100 && t.at(0).isLetter()) {
            const SiteData& site = LoadedSiteData();
            if (site.table)
                for (const SiteRecord* r : site.table->ByPlace(t.toStdString(), 12))
                    list << QString::fromStdString(r->place + ", " + r->state);
        }
        matches->setStringList(list);
    });
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), box,
                     [box, lookUp](const QString& text) {
                         // The text is set first because the lookup reads the box, which might
                         // still hold only the letters typed.
                         box->setText(text);
                         lookUp();
                     });
}

// On nullptr the reason is already on the line, so callers simply return.
const SiteData* SitePanel::Data() {
    const SiteData& site = LoadedSiteData();
    if (site.table) return &site;
    SiteLine->setText(
        QString::fromStdString("The site lookup is not at hand: " + site.error + "."));
    return nullptr;
}

void SitePanel::SiteButton_Click() {
    if (const SiteData* site = Data())
        Show(ProposeForQuery(*site->table, site->maps, quantity_, SiteBox->text().toStdString(),
                             maps_));
}

// Asks only the map clicked, whereas a typed site is looked for on the maps in `maps_`.
void SitePanel::MapClicked(const std::string& map, QPointF picturePoint) {
    const SiteData* site = Data();
    if (!site) return;
    MapPoint at;
    at.x = picturePoint.x();
    at.y = picturePoint.y();
    Show(ProposeAtPoint(site->maps, quantity_, map, at));
}

void SitePanel::ProposeOnClick(MapView* view) {
    connect(view, &MapView::PictureClicked, this,
            [this, view](QPointF at) { MapClicked(SiteMapName(view->PicturePath()), at); });
}

void SitePanel::Show(const SiteProposal& proposal) {
    SiteLine->setText(QString::fromStdString(proposal.line));
    // The last lookup is the one OK keeps: one that found no site, or a click on the map (a point
    // of the picture, no site of the job), forgets the site before it.
    last_ = proposal.site && proposal.proposed ? std::optional(proposal) : std::nullopt;
    // Sent after last_ is set, so a dialog's slot can already call SiteFor.
    emit Proposed(proposal);
}

// Compares text, not numbers: for a proposed "115", the box may hold " 115 " but not "115.0".
std::optional<SiteProposal> SitePanel::SiteFor(const QString& boxValue) const {
    if (last_ && boxValue.trimmed() == QString::fromStdString(last_->value)) return last_;
    return std::nullopt;
}

} // namespace corvane

namespace corvane {

// Forgetting last_ matters as much as emptying the box: the same value typed by hand later would
// otherwise bring the old site into the job.
void SitePanel::Clear() {
    SiteBox->clear();
    SiteLine->clear();
    last_.reset();
}

// A site at 39.8, -89.65 without a name gives "39.8000, -89.6500", a form the Site box takes.
QString JobSiteText(const CalcState& s) {
    if (s.SiteChosen != 1) return {};
    if (!s.SiteName.empty()) return QString::fromStdString(s.SiteName);
    // without a name: the point itself, to the 4th decimal (about 10 m), whatever the locale
    return QString::number(double(s.SiteLatitude), 'f', 4) + QStringLiteral(", ") +
           QString::number(double(s.SiteLongitude), 'f', 4);
}

// setText alone starts no lookup, hence the direct call. Proposed may be emitted before this
// returns, so the dialog has to be connected beforehand.
void SitePanel::Offer(const CalcState& s) {
    const QString site = JobSiteText(s);
    if (site.isEmpty()) return;
    SiteBox->setText(site);
    SiteButton_Click();
}

// Without a match the job is left as it was, including a site stored earlier. SiteChosen becomes
// 1, the value JobSiteLookedUp and JobSiteText test for.
void SitePanel::KeepSite(CalcState& s, const QString& boxValue) const {
    const auto site = SiteFor(boxValue);
    if (!site) return;
    s.SiteName = site->siteName;
    s.SiteLatitude = static_cast<float>(site->lat);
    s.SiteLongitude = static_cast<float>(site->lon);
    s.SiteChosen = 1;
}

} // namespace corvane
