// The site lookup on the table and maps the program ships: reading the table (done once, on the
// first lookup of a run, not at start-up), reading the six maps' regions, a ZIP code, the start of
// a place, and a latitude and longitude proposed from the maps (the point's value and every
// higher value within 25 miles).

#include "core/site/site_maps.h"
#include "core/site/site_proposal.h"
#include "core/site/site_table.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

using namespace corvane;

std::string Asset(const std::string& name) {
    std::string here = __FILE__;
    here.erase(here.rfind('/') + 1);
    std::ifstream in(here + "../assets/maps/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read assets/maps/" + name);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

const char* const Maps[] = {"seismic_zones_48", "seismic_zones_ak_hi_pr", "wind_speeds",
                            "snow_eastern",     "snow_central",           "snow_western"};

const std::string& TableText() {
    static const std::string text = Asset("sites.tsv");
    return text;
}

const SiteTable& Table() {
    static const SiteTable table = [] {
        std::string error;
        auto t = SiteTable::Parse(TableText(), error);
        if (!t) throw std::runtime_error(error);
        return std::move(*t);
    }();
    return table;
}

SiteMaps LoadMaps() {
    SiteMaps maps;
    std::string error;
    if (!maps.AddProjections(Asset("projections.tsv"), error)) throw std::runtime_error(error);
    for (const char* name : Maps)
        if (!maps.AddMap(name, Asset(std::string(name) + ".svg"), error))
            throw std::runtime_error(error);
    return maps;
}

const SiteMaps& ShippedMaps() {
    static const SiteMaps maps = LoadMaps();
    return maps;
}

void ParseSiteTable(benchmark::State& state) {
    const std::string& text = TableText();
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(SiteTable::Parse(text, error));
}
BENCHMARK(ParseSiteTable)->Unit(benchmark::kMillisecond);

void ReadMaps(benchmark::State& state) {
    std::string svgs[std::size(Maps)];
    for (size_t i = 0; i < std::size(Maps); ++i)
        svgs[i] = Asset(std::string(Maps[i]) + ".svg");
    const std::string projections = Asset("projections.tsv");
    std::string error;
    for (auto _ : state) {
        SiteMaps maps;
        maps.AddProjections(projections, error);
        for (size_t i = 0; i < std::size(Maps); ++i)
            maps.AddMap(Maps[i], svgs[i], error);
        benchmark::DoNotOptimize(maps);
    }
}
BENCHMARK(ReadMaps)->Unit(benchmark::kMillisecond);

void ByZip(benchmark::State& state) {
    const SiteTable& table = Table();
    const char* zips[] = {"62701", "99501", "00901", "10001", "94103", "99999"};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.ByZip(zips[i++ % std::size(zips)]));
}
BENCHMARK(ByZip);

// Three letters: the longest lists a prefix gives ("spr" some hundred places).
void ByPlacePrefix(benchmark::State& state) {
    const SiteTable& table = Table();
    const char* prefixes[] = {"spr", "new", "mar", "san"};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.ByPlace(prefixes[i++ % std::size(prefixes)], 20));
}
BENCHMARK(ByPlacePrefix)->Unit(benchmark::kMicrosecond);

// One letter and Enter: every place it begins counted for the message (some thousands).
void ProposeOneLetter(benchmark::State& state) {
    const SiteTable& table = Table();
    const SiteMaps& maps = ShippedMaps();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ProposeForQuery(table, maps, SiteQuantity::Zone, "s", SiteMapsFor(SiteQuantity::Zone)));
}
BENCHMARK(ProposeOneLetter)->Unit(benchmark::kMicrosecond);

// A latitude and longitude typed into each dialog: Springfield, IL; near the zone 2 line in
// Massachusetts; Anchorage near the 90 mph line; the snow maps' western edge.
void ProposeLatitudeLongitude(benchmark::State& state) {
    const SiteTable& table = Table();
    const SiteMaps& maps = ShippedMaps();
    struct Query {
        SiteQuantity q;
        const char* text;
    } const queries[] = {{SiteQuantity::Zone, "39.80, -89.65"},
                         {SiteQuantity::Zone, "42.0702, -72.6227"},
                         {SiteQuantity::Wind, "61.2116, -149.8761"},
                         {SiteQuantity::Snow, "42.0702, -72.6227"},
                         {SiteQuantity::Snow, "44.06, -121.31"}};
    size_t i = 0;
    for (auto _ : state) {
        const Query& query = queries[i++ % std::size(queries)];
        benchmark::DoNotOptimize(
            ProposeForQuery(table, maps, query.q, query.text, SiteMapsFor(query.q)));
    }
}
BENCHMARK(ProposeLatitudeLongitude)->Unit(benchmark::kMicrosecond);

// The slowest lookup of the table's sites, each typed as a latitude and longitude in the three
// dialogs: the figure a user waits at worst.
void ProposeEverySite(benchmark::State& state) {
    const SiteTable& table = Table();
    const SiteMaps& maps = ShippedMaps();
    std::vector<std::string> queries;
    for (const SiteRecord* r : table.ByPlace("a", SIZE_MAX))
        queries.push_back(std::to_string(r->lat) + ", " + std::to_string(r->lon));
    for (auto _ : state)
        for (const std::string& q : queries)
            for (SiteQuantity quantity :
                 {SiteQuantity::Zone, SiteQuantity::Wind, SiteQuantity::Snow})
                benchmark::DoNotOptimize(
                    ProposeForQuery(table, maps, quantity, q, SiteMapsFor(quantity)));
    state.counters["lookups"] = double(queries.size() * 3);
    state.counters["per lookup"] = benchmark::Counter(
        double(queries.size() * 3),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ProposeEverySite)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
