#pragma once

// The site table and the maps' areas as the program ships them in its resources (":/maps/"):
// read once by the map dialogs on their first lookup, and by corvane-report --site.

#include "core/site/site_maps.h"
#include "core/site/site_table.h"

#include <optional>
#include <string>

namespace corvane {

struct SiteData {
    std::optional<SiteTable> table; // nothing when the data could not be read
    SiteMaps maps;
    std::string error; // why, e.g. "the site table cannot be read: line 2: ..."
};

SiteData ReadSiteData();

} // namespace corvane
