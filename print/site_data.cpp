/*
 * Loads the site table, the projections and then each quantity's maps from the built-in resources,
 * stopping at the first failure and returning its message in the result.
 */
#include "print/site_data.h"

#include "core/site/site_proposal.h"

#include <QFile>

namespace corvane {

namespace {

std::optional<std::string> ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

// With no reason to give, as when the site table's resource cannot be opened and no parser runs,
// the message ends without a colon: "the site table cannot be read".
std::string Because(const std::string& error) {
    return error.empty() ? std::string() : ": " + error;
}

} // namespace

SiteData ReadSiteData() {
    SiteData data;
    std::string error;
    const auto table = ReadResource(QStringLiteral(":/maps/sites.tsv"));
    auto parsed = table ? SiteTable::Parse(*table, error) : std::nullopt;
    if (!parsed) {
        data.error = "the site table cannot be read" + Because(error);
        return data;
    }
    const auto projections = ReadResource(QStringLiteral(":/maps/projections.tsv"));
    if (!projections || !data.maps.AddProjections(*projections, error)) {
        data.error = "the maps' projections cannot be read" + Because(error);
        return data;
    }
    for (const auto q : {SiteQuantity::Zone, SiteQuantity::Wind, SiteQuantity::Snow})
        for (const std::string& map : SiteMapsFor(q)) {
            const auto svg =
                ReadResource(QStringLiteral(":/maps/%1.svg").arg(QString::fromStdString(map)));
            if (!svg || !data.maps.AddMap(map, *svg, error)) {
                data.error = "the map " + map + " cannot be read" + Because(error);
                return data;
            }
        }
    // Set last, so that a table is present only when everything loaded; after a failure `maps` may
    // still hold what was added before it.
    data.table = std::move(parsed);
    return data;
}

} // namespace corvane
