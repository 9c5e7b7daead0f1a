// Builds the three ground snow load map pictures shown by the program's snow
// window:
//
//   assets/maps/snow_eastern.svg   the eastern United States (portrait)
//   assets/maps/snow_central.svg   the central United States, the Plains
//   assets/maps/snow_western.svg   the western United States
//
// State boundaries come from the US Census Bureau cartographic boundary files
// as packaged by us-atlas (public domain). The zones follow the ground snow
// load map of the national load standard of the time of the 1990 BOCA
// National Building Code (ground snow load pg in psf, 50-year mean recurrence
// interval). They are drawn here as smoothed longitude/latitude outlines from
// general knowledge and are a guide only: the code's own map governs. Mountain
// areas where the load has to be found by a case study are drawn black and
// marked "No Data".
//
// The pictures are read by Qt SVG (SVG Tiny 1.2), so the output uses
// presentation attributes only and no clip paths: every zone area is clipped
// to the land outline geometrically, here, before it is written.
//
// Run:  cd tools/maps && npm ci && node make_snow_maps.mjs

import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { feature, mesh } from "topojson-client";
import { geoConicEqualArea } from "d3-geo";
import polygonClipping from "polygon-clipping";
import {
  areaId, esc, lineRings, multiPolygonRings, num, pathData, projectGeometry, ringArea, smoothRing, snap,
  numberAreas, text, unionAll, veilId,
} from "./map_svg.mjs";
import { projectionRow, writeProjections } from "./projections.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, "..", "..", "assets", "maps");
const require = createRequire(import.meta.url);
const topo = JSON.parse(readFileSync(require.resolve("us-atlas/states-10m.json"), "utf8"));

// ---------------------------------------------------------------------------
// Look of the maps

const BACKGROUND = "#f3f3f0";
// sea, Canada and Mexico
const SEA = "#e4e6e3";
const CONTOUR_STROKE = "#4a4a4a";
const STATE_STROKE = "#5a5a5a";
const COAST_STROKE = "#303030";
const NO_DATA = "#111111";
// how strongly the states outside a map's own region are veiled
const VEIL_OPACITY = 0.55;

// Ground snow load values of the zones, psf, and their colours.
const LEVELS = [0, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100];
const COLOURS = {
  0: "#ffffff",
  5: "#f8f3cf",
  10: "#ebefb2",
  15: "#d3e6a0",
  20: "#b2da9c",
  25: "#8fcda0",
  30: "#6fbfa9",
  35: "#58aeb6",
  40: "#4c9bc2",
  50: "#4c84c3",
  60: "#566ebd",
  70: "#6459b2",
  80: "#7345a2",
  90: "#7d318f",
  100: "#84207a",
};

const GUIDE_LINE = "The code's own ground snow load map governs; this map is a guide only.";
const SOURCE_LINE = "State outlines: US Census Bureau; us-atlas";
const REMARKS = [
  "Ground snow load pg, 50-year mean recurrence interval.",
  "No Data: mountain areas; the load is found by a case study of the site.",
];

// ---------------------------------------------------------------------------
// Zone outlines, longitude/latitude. Every outline is the edge of an area at
// or above a load; the outlines are smoothed after projection, so they are
// given as coarse control polygons. Parts at sea or in Canada and Mexico are
// cut off by the land outline. The land is 0 psf where nothing else is given.
//
// The country is split along the foot of the Rocky Mountains (FRONT). East
// of it the loads rise northwards in bands, each given by its southern edge,
// west to east (BANDS), with a few local areas (ZONES_EAST). West of it the
// loads follow the basins and valleys (ZONES_WEST) and the mountains are
// case-study areas (CASE_STUDY). Each set is cut to its own side of the
// front, so the outlines may run past it. LOWER holds areas where the load
// stays below a value though the outline round them is above it (dry
// basins, a lake valley).

// Foot of the Rocky Mountains, south to north. South of Colorado it follows
// the Arizona - New Mexico line, so New Mexico belongs to the bands.
const FRONT = [
  [-109.05, 26.0], [-109.05, 37.0], [-105.2, 37.5], [-104.95, 38.2], [-105.0, 39.0],
  [-105.15, 40.3], [-105.3, 41.2], [-105.6, 42.3], [-106.4, 43.4], [-106.95, 44.4],
  [-107.6, 45.1], [-109.0, 45.4], [-110.0, 45.65], [-111.0, 46.3], [-112.0, 47.0],
  [-112.6, 47.9], [-113.2, 48.7], [-113.5, 49.6], [-113.5, 55.0],
];

const BANDS = {
  5: [[-109.1, 31.0], [-106.5, 31.0], [-104.5, 29.3], [-103.0, 29.6], [-101.5, 29.6],
      [-99.0, 29.2], [-97.0, 29.6], [-95.5, 30.4], [-93.5, 30.8], [-91.5, 31.0], [-89.5, 31.1],
      [-87.5, 31.2], [-85.5, 31.0], [-83.8, 30.8], [-82.0, 31.3], [-80.5, 32.2], [-78.0, 33.6],
      [-75.0, 35.0], [-73.0, 35.0]],
  10: [[-109.1, 32.2], [-107.5, 32.4], [-106.0, 32.0], [-104.5, 30.2], [-102.0, 30.8],
       [-100.0, 31.4], [-98.0, 32.4], [-96.5, 33.2], [-95.0, 33.4], [-93.5, 33.3], [-91.5, 33.2],
       [-90.0, 33.4], [-88.5, 33.7], [-87.0, 33.7], [-85.5, 33.9], [-84.3, 34.1], [-83.0, 34.0],
       [-81.8, 33.9], [-80.5, 34.3], [-79.0, 34.9], [-77.5, 35.3], [-76.0, 35.9], [-75.2, 36.4],
       [-73.5, 36.4]],
  15: [[-109.1, 34.6], [-107.5, 34.6], [-106.9, 34.3], [-106.2, 34.0], [-105.0, 33.6],
       [-103.0, 33.4], [-101.0, 33.9], [-99.5, 34.4], [-98.0, 34.6], [-96.5, 34.8], [-95.0, 35.0],
       [-93.5, 35.0], [-92.0, 35.4], [-90.5, 36.0], [-89.0, 36.4], [-87.5, 36.3], [-86.0, 36.2],
       [-84.7, 36.2], [-83.5, 35.8], [-82.0, 35.6], [-80.5, 35.7], [-79.0, 36.0], [-77.5, 36.4],
       [-76.3, 36.8], [-75.5, 37.2], [-73.5, 37.4]],
  20: [[-109.1, 35.6], [-107.5, 35.7], [-106.3, 35.4], [-105.2, 35.7], [-103.0, 36.0],
       [-101.0, 36.3], [-99.0, 36.8], [-97.5, 37.8], [-96.0, 37.7], [-94.5, 37.8], [-93.0, 37.6],
       [-91.5, 37.5], [-90.0, 37.8], [-88.5, 37.8], [-87.0, 38.0], [-85.5, 38.0], [-84.0, 38.2],
       [-82.8, 38.0], [-81.5, 37.6], [-80.0, 37.8], [-78.5, 37.9], [-77.2, 38.1], [-76.2, 38.2],
       [-75.2, 38.3], [-73.5, 38.5]],
  25: [[-109.1, 37.2], [-105.4, 37.9], [-103.5, 38.8], [-102.0, 39.4], [-100.0, 39.8], [-98.0, 40.0],
       [-96.5, 40.2], [-95.0, 40.5], [-93.5, 40.7], [-92.0, 40.9], [-90.5, 41.1], [-89.0, 41.3],
       [-88.2, 41.6], [-87.3, 41.5], [-86.0, 41.3], [-85.0, 41.8], [-84.0, 42.3], [-83.2, 42.6],
       [-82.5, 42.5], [-82.4, 41.8], [-81.6, 41.3], [-81.2, 41.0], [-80.2, 40.3], [-79.0, 39.8],
       [-77.8, 39.5], [-76.8, 38.8], [-76.0, 38.7], [-75.2, 38.9], [-74.3, 39.3], [-73.0, 39.5]],
  30: [[-104.8, 49.5], [-104.5, 47.0], [-104.0, 45.0], [-103.0, 43.0], [-102.0, 42.3],
       [-100.5, 42.2], [-99.0, 42.6], [-97.5, 42.7], [-96.0, 42.8], [-94.5, 42.6], [-93.0, 42.6],
       [-91.5, 42.6], [-90.3, 42.4], [-89.0, 42.3], [-88.0, 42.6], [-86.3, 41.8], [-85.2, 42.0],
       [-84.3, 42.5], [-83.4, 42.9], [-82.5, 43.2], [-81.0, 42.8], [-80.0, 42.2], [-79.5, 41.6],
       [-78.5, 41.2], [-77.0, 41.0], [-76.0, 41.2], [-75.0, 41.3], [-74.3, 41.3], [-73.8, 41.4],
       [-73.0, 41.6], [-72.0, 41.6], [-71.3, 41.8], [-70.6, 42.0], [-70.0, 41.9], [-69.0, 41.8]],
  35: [[-104.3, 49.5], [-103.8, 48.0], [-103.2, 46.5], [-102.0, 45.2], [-100.5, 44.2],
       [-99.0, 44.0], [-97.5, 43.8], [-96.5, 43.6], [-95.0, 43.4], [-93.5, 43.4], [-92.0, 43.5],
       [-90.8, 43.3], [-89.5, 43.2], [-88.3, 43.4], [-87.9, 43.4], [-86.4, 42.8], [-85.5, 43.0],
       [-84.5, 43.4], [-83.8, 43.9], [-83.0, 44.2], [-81.5, 43.6], [-81.0, 42.5], [-80.3, 41.9],
       [-79.3, 41.8], [-78.2, 41.7], [-77.0, 41.9], [-75.8, 42.0], [-74.8, 42.0], [-74.0, 42.1],
       [-73.4, 42.2], [-72.5, 42.1], [-71.6, 42.1], [-71.0, 42.1], [-70.6, 42.2], [-69.5, 42.3]],
  40: [[-103.5, 49.5], [-102.8, 48.0], [-101.8, 46.5], [-100.5, 45.6], [-99.0, 45.4],
       [-97.8, 45.1], [-97.0, 44.8], [-96.0, 44.6], [-94.8, 44.3], [-93.5, 44.1], [-92.2, 44.0],
       [-91.0, 43.9], [-89.8, 43.9], [-88.6, 44.0], [-87.6, 44.1], [-86.5, 43.5], [-85.8, 43.3],
       [-85.0, 43.7], [-84.2, 44.2], [-83.5, 44.8], [-80.0, 44.0], [-80.4, 42.0], [-79.6, 41.9],
       [-78.9, 42.4], [-78.0, 42.5], [-77.0, 42.6], [-76.0, 42.4], [-75.0, 42.3], [-74.2, 42.4],
       [-73.6, 42.6], [-72.8, 42.5], [-72.0, 42.5], [-71.3, 42.4], [-70.8, 42.25], [-69.8, 42.2]],
  50: [[-102.0, 49.5], [-101.0, 48.2], [-99.8, 47.2], [-98.5, 46.4], [-97.3, 46.0],
       [-96.3, 45.5], [-95.2, 45.0], [-94.2, 44.7], [-93.2, 44.6], [-92.2, 44.6], [-91.0, 44.6],
       [-90.0, 44.8], [-89.0, 45.0], [-88.0, 45.1], [-87.4, 45.2], [-86.3, 44.4], [-85.6, 44.2],
       [-84.8, 44.5], [-84.2, 45.0], [-83.5, 45.3], [-80.0, 45.0], [-78.2, 43.4], [-77.2, 43.1],
       [-76.3, 42.8], [-75.3, 42.7], [-74.5, 42.9], [-73.8, 43.2], [-73.2, 43.0], [-72.6, 42.8],
       [-72.0, 42.9], [-71.4, 43.0], [-70.8, 43.1], [-70.5, 43.3], [-69.5, 43.3]],
  60: [[-99.0, 49.5], [-98.0, 48.5], [-97.0, 47.6], [-96.0, 47.0], [-95.0, 46.6], [-94.0, 46.3],
       [-93.0, 46.0], [-92.2, 45.8], [-91.3, 45.6], [-90.3, 45.5], [-89.3, 45.6], [-88.3, 45.8],
       [-87.6, 45.7], [-86.0, 45.5], [-85.2, 45.3], [-84.5, 45.5], [-83.8, 45.6], [-78.0, 45.0],
       [-76.2, 44.0], [-75.3, 43.6], [-74.5, 43.7], [-73.8, 43.9], [-73.3, 43.7], [-72.5, 43.5],
       [-71.8, 43.6], [-71.2, 43.8], [-70.6, 44.0], [-70.0, 44.0], [-69.0, 44.2], [-68.0, 44.3],
       [-67.2, 44.6], [-66.0, 44.6]],
  70: [[-97.5, 49.5], [-96.5, 48.8], [-95.5, 48.3], [-94.5, 47.7], [-93.3, 47.3], [-92.3, 47.0],
       [-91.0, 46.6], [-90.0, 46.4], [-89.0, 46.2], [-88.2, 46.2], [-87.0, 46.0], [-86.0, 46.0],
       [-85.0, 46.1], [-84.0, 46.2], [-76.0, 45.5], [-75.0, 45.3], [-74.0, 44.3], [-73.6, 44.6],
       [-73.1, 45.05], [-72.6, 44.5], [-72.0, 44.3], [-71.3, 44.4], [-70.5, 44.6], [-69.5, 44.8],
       [-68.5, 45.0], [-67.6, 45.2], [-66.9, 45.3], [-66.0, 45.3]],
};

// Local areas of the East at or above a load.
const ZONES_EAST = {
  80: [
    // northern Maine
    [[-71.2, 45.6], [-70.3, 45.9], [-69.3, 46.0], [-68.4, 46.0], [-67.7, 46.1], [-66.0, 46.2],
     [-66.0, 48.5], [-71.2, 48.5]],
    // the Keweenaw peninsula, by Lake Superior
    [[-89.2, 46.75], [-88.3, 46.85], [-87.6, 47.5], [-88.2, 47.6], [-89.0, 47.2]],
  ],
  90: [
    [[-70.2, 46.5], [-69.2, 46.55], [-68.2, 46.5], [-67.5, 46.5], [-66.0, 46.6], [-66.0, 48.5],
     [-70.2, 48.5]],
  ],
  100: [
    [[-69.8, 47.1], [-68.8, 47.05], [-67.9, 47.0], [-66.0, 47.1], [-66.0, 48.5], [-69.8, 48.5]],
  ],
};

// The West: each outline runs along the coast side of the area and closes
// over the plains (east of the front, where it is cut off).
const ZONES_WEST = {
  5: [
    // everything but the coast of California, the Central Valley and the
    // low deserts of California, Nevada and Arizona
    [[-126.0, 49.6], [-126.0, 42.3], [-124.6, 42.0], [-123.6, 41.3], [-122.6, 40.6],
     [-121.7, 40.5], [-121.3, 39.6], [-120.7, 38.6], [-120.0, 37.6], [-119.2, 36.6],
     [-118.6, 35.5], [-118.2, 34.9], [-117.5, 35.3], [-117.3, 36.0], [-116.6, 36.5],
     [-115.8, 36.7], [-114.8, 36.6], [-114.1, 35.8], [-113.7, 34.9], [-113.0, 34.4],
     [-112.0, 34.0], [-111.0, 33.5], [-110.2, 32.6], [-109.8, 31.9], [-109.6, 31.0],
     [-100.0, 31.0], [-100.0, 49.6]],
  ],
  10: [
    // inland of the Pacific coast: Puget Sound, the Willamette valley and the
    // interior plateaus
    [[-123.4, 49.6], [-123.0, 48.3], [-123.1, 47.3], [-123.0, 46.3], [-123.2, 45.2],
     [-123.3, 44.0], [-123.0, 42.8], [-122.5, 41.8], [-121.8, 40.9], [-121.2, 39.9],
     [-120.5, 38.7], [-119.7, 37.5], [-118.8, 36.3], [-118.3, 35.8], [-117.7, 36.6],
     [-117.0, 37.3], [-116.0, 37.4], [-115.0, 37.1], [-114.2, 36.9], [-113.5, 36.4],
     [-113.2, 35.5], [-112.8, 35.0], [-112.2, 34.7], [-111.3, 34.3], [-110.4, 34.0],
     [-109.6, 33.5], [-108.8, 33.2], [-100.0, 33.2], [-100.0, 49.6]],
  ],
  15: [
    // east of the Cascades and the Sierra Nevada
    [[-120.6, 49.6], [-120.3, 48.3], [-120.5, 47.3], [-120.8, 46.2], [-121.1, 45.2],
     [-121.3, 44.2], [-121.4, 43.0], [-121.3, 42.0], [-120.9, 41.2], [-120.2, 40.3],
     [-119.8, 39.4], [-119.2, 38.6], [-118.3, 38.1], [-117.3, 38.0], [-116.2, 38.0],
     [-115.2, 37.8], [-114.2, 37.8], [-113.5, 37.5], [-112.6, 37.1], [-111.5, 36.9],
     [-110.5, 36.3], [-109.6, 35.7], [-108.8, 35.5], [-100.0, 35.5], [-100.0, 49.6]],
  ],
  20: [
    // the Great Basin, the Utah and Colorado plateaus, eastern Washington
    [[-119.6, 49.6], [-119.4, 48.4], [-118.8, 47.6], [-118.2, 47.0], [-117.6, 46.4],
     [-117.8, 45.6], [-118.6, 44.9], [-119.6, 44.4], [-120.6, 43.6], [-120.8, 42.6],
     [-120.3, 41.8], [-119.0, 41.6], [-117.8, 41.2], [-116.8, 40.6], [-115.9, 39.7],
     [-115.0, 39.2], [-114.2, 38.8], [-113.5, 38.4], [-112.9, 37.9], [-112.0, 37.6],
     [-111.0, 37.6], [-110.0, 37.9], [-108.8, 38.0], [-100.0, 38.0], [-100.0, 49.6]],
  ],
  25: [
    // north-eastern Nevada, northern Utah, the upper Snake River, Wyoming,
    // western Colorado and western Montana
    [[-118.6, 49.6], [-118.4, 48.2], [-117.8, 47.3], [-117.2, 46.7], [-116.5, 46.4],
     [-116.2, 45.6], [-115.4, 44.8], [-114.3, 44.4], [-113.4, 43.7], [-113.1, 43.0],
     [-113.6, 42.3], [-114.7, 41.9], [-115.8, 41.6], [-116.4, 40.9], [-116.1, 40.0],
     [-115.3, 39.5], [-114.4, 39.4], [-113.5, 39.7], [-112.7, 40.1], [-112.3, 39.4],
     [-111.8, 38.7], [-111.0, 38.9], [-110.0, 39.5], [-109.0, 40.0], [-107.9, 40.0],
     [-107.0, 39.2], [-106.5, 38.4], [-106.0, 37.2], [-100.0, 37.2], [-100.0, 49.6]],
  ],
  30: [
    // the northern valleys and basins
    [[-117.9, 49.6], [-117.6, 48.3], [-117.1, 47.5], [-116.6, 46.9], [-115.6, 46.5],
     [-114.7, 45.6], [-113.9, 44.9], [-113.0, 44.3], [-112.4, 43.6], [-112.0, 42.8],
     [-112.2, 41.9], [-112.0, 41.0], [-111.8, 40.3], [-111.3, 39.8], [-110.6, 40.3],
     [-110.3, 41.0], [-109.6, 41.6], [-108.4, 41.3], [-107.0, 41.0], [-106.3, 40.6],
     [-100.0, 40.3], [-100.0, 49.6]],
  ],
  40: [
    // the Idaho panhandle and north-eastern Washington
    [[-117.5, 49.6], [-117.2, 48.2], [-116.7, 47.4], [-115.8, 47.3], [-115.3, 48.0], [-115.4, 49.6]],
    // the Flathead valley
    [[-114.7, 49.0], [-114.0, 49.0], [-113.9, 48.0], [-114.4, 47.6], [-114.8, 48.1]],
  ],
  50: [
    // round Sandpoint
    [[-117.1, 48.7], [-116.2, 48.8], [-116.1, 48.0], [-116.9, 47.9]],
  ],
};

// Areas that stay below the value although the outlines round them are
// above it.
const LOWER = {
  // the western Snake River plain
  20: [
    [[-117.3, 44.2], [-116.3, 43.9], [-115.3, 43.4], [-114.2, 43.1], [-113.4, 42.9],
     [-113.4, 42.3], [-114.5, 42.2], [-115.6, 42.6], [-116.6, 43.0], [-117.3, 43.4]],
  ],
  // the dry basins of Wyoming: Bighorn, Wind River, Green River
  25: [
    [[-109.1, 44.9], [-108.1, 45.1], [-107.7, 44.3], [-107.8, 43.6], [-108.7, 43.7], [-109.2, 44.3]],
    [[-108.9, 43.5], [-107.3, 43.5], [-106.9, 43.0], [-107.4, 42.6], [-108.8, 42.8]],
    [[-110.3, 42.4], [-108.5, 42.3], [-107.4, 41.9], [-107.6, 41.1], [-109.0, 41.1], [-110.2, 41.3]],
  ],
  // the Champlain valley
  50: [
    [[-73.5, 43.6], [-73.1, 43.9], [-73.05, 45.05], [-73.55, 45.05], [-73.45, 44.3]],
  ],
};

// Case-study areas, drawn black: the load has to be found for the site.
const CASE_STUDY = [
  // --- West
  // Olympic Mountains
  [[-124.2, 47.5], [-123.9, 48.05], [-123.2, 48.0], [-122.95, 47.6], [-123.3, 47.35], [-123.9, 47.35]],
  // Cascade Range
  [[-122.1, 49.0], [-121.9, 48.3], [-121.9, 47.6], [-122.0, 46.8], [-122.2, 46.0], [-122.3, 45.2],
   [-122.4, 44.4], [-122.5, 43.6], [-122.6, 42.8], [-122.4, 42.0], [-122.6, 41.3], [-121.9, 41.1],
   [-121.8, 42.0], [-121.6, 42.8], [-121.5, 43.6], [-121.5, 44.4], [-121.4, 45.2], [-121.3, 46.0],
   [-121.0, 46.8], [-120.7, 47.6], [-120.4, 48.3], [-120.1, 49.0]],
  // Klamath Mountains and the northern Coast Ranges
  [[-124.0, 42.9], [-123.2, 42.9], [-122.7, 42.2], [-122.7, 41.0], [-122.9, 40.2], [-123.4, 39.9],
   [-123.7, 40.6], [-123.9, 41.6]],
  // Sierra Nevada and Lassen
  [[-121.9, 40.7], [-121.2, 40.0], [-120.9, 39.4], [-120.5, 38.7], [-119.9, 37.9], [-119.3, 37.0],
   [-118.8, 36.2], [-118.6, 35.6], [-118.2, 35.7], [-118.1, 36.4], [-118.4, 37.2], [-118.9, 38.0],
   [-119.5, 38.8], [-119.95, 39.45], [-120.2, 40.0], [-120.8, 40.8], [-121.4, 41.0]],
  // San Gabriel and San Bernardino Mountains
  [[-118.7, 34.35], [-118.0, 34.5], [-117.0, 34.35], [-116.6, 34.1], [-116.9, 33.9], [-117.6, 34.1],
   [-118.3, 34.15]],
  // Blue and Wallowa Mountains
  [[-119.6, 44.4], [-118.6, 44.0], [-117.6, 44.6], [-116.9, 45.1], [-117.0, 45.6], [-117.7, 45.5],
   [-118.3, 45.9], [-118.6, 45.6], [-119.2, 44.9]],
  // Selkirk Mountains
  [[-117.5, 49.0], [-116.6, 49.0], [-116.7, 48.5], [-117.2, 48.4]],
  // northern Rockies of Idaho and western Montana
  [[-116.1, 49.0], [-115.4, 49.0], [-114.7, 48.4], [-114.8, 47.5], [-114.3, 46.7], [-114.0, 45.8],
   [-113.4, 45.1], [-112.9, 44.4], [-113.6, 43.8], [-114.6, 43.5], [-115.6, 43.6], [-116.1, 44.0],
   [-116.0, 44.8], [-116.3, 45.5], [-116.0, 46.1], [-115.9, 46.8], [-116.0, 47.4], [-115.9, 48.2]],
  // Glacier, the Rocky Mountain Front and the Mission Range
  [[-114.3, 49.0], [-113.5, 49.0], [-112.9, 48.3], [-112.5, 47.5], [-112.6, 46.9], [-113.3, 46.9],
   [-113.8, 47.4], [-113.9, 48.0], [-114.1, 48.6]],
  // south-western Montana, Yellowstone, the Tetons and the Wind River Range
  [[-113.1, 45.9], [-112.3, 46.2], [-111.3, 46.0], [-110.3, 45.6], [-109.3, 45.3], [-109.6, 44.5],
   [-109.3, 43.7], [-108.8, 43.0], [-109.1, 42.3], [-110.0, 42.3], [-110.8, 41.9], [-111.1, 42.9],
   [-111.3, 43.8], [-112.0, 44.4], [-112.9, 44.6], [-113.2, 45.3]],
  // Little Belt Mountains
  [[-111.2, 46.9], [-110.3, 47.0], [-110.3, 46.6], [-111.0, 46.5]],
  // Bighorn Mountains
  [[-107.9, 45.0], [-107.1, 44.9], [-106.8, 44.2], [-107.1, 43.6], [-107.6, 43.8], [-107.9, 44.4]],
  // Wasatch and Uinta Mountains
  [[-111.95, 42.1], [-111.3, 42.2], [-111.1, 41.2], [-110.2, 41.0], [-109.3, 40.9], [-109.5, 40.5],
   [-110.6, 40.45], [-111.1, 40.0], [-111.2, 39.3], [-111.4, 38.6], [-111.9, 38.9], [-111.75, 39.6],
   [-111.6, 40.3], [-111.8, 40.9]],
  // high plateaus of southern Utah
  [[-113.0, 37.5], [-112.4, 38.6], [-111.6, 38.5], [-111.7, 37.7], [-112.4, 37.35]],
  // Rocky Mountains of Colorado, southern Wyoming and northern New Mexico
  [[-107.3, 41.4], [-106.1, 41.6], [-105.5, 41.3], [-105.3, 40.6], [-105.2, 39.8], [-105.05, 38.9],
   [-105.1, 38.2], [-105.0, 37.5], [-105.1, 36.8], [-105.3, 36.0], [-105.6, 35.6], [-106.0, 35.8],
   [-105.9, 36.5], [-106.3, 37.0], [-106.9, 37.0], [-107.3, 37.1], [-108.4, 37.4], [-108.2, 38.0],
   [-107.9, 38.6], [-108.2, 39.0], [-107.6, 39.4], [-107.9, 40.2], [-107.4, 40.5], [-107.6, 41.0]],
  // Jemez Mountains
  [[-106.9, 35.6], [-106.3, 35.7], [-106.4, 36.2], [-106.9, 36.2]],
  // Sacramento Mountains
  [[-105.95, 33.6], [-105.5, 33.5], [-105.5, 32.75], [-105.9, 32.8]],
  // Mogollon Mountains
  [[-108.9, 33.9], [-107.8, 33.8], [-107.6, 33.1], [-108.3, 32.9], [-108.9, 33.3]],
  // the Mogollon Rim, the San Francisco Peaks and the White Mountains
  [[-112.4, 35.5], [-111.4, 35.6], [-110.9, 34.7], [-110.0, 34.4], [-109.2, 34.3], [-109.1, 33.6],
   [-109.9, 33.7], [-110.8, 34.1], [-111.6, 34.4], [-112.3, 34.9]],
  // Kaibab Plateau
  [[-112.45, 36.1], [-111.9, 36.2], [-112.0, 36.8], [-112.4, 36.8]],
  // Ruby Mountains
  [[-115.65, 40.2], [-115.2, 40.2], [-115.0, 41.1], [-115.4, 41.1]],
  // --- Plains
  // Black Hills
  [[-104.1, 43.5], [-103.4, 43.4], [-103.2, 44.0], [-103.4, 44.6], [-103.9, 44.6], [-104.1, 44.1]],
  // --- East
  // Adirondacks
  [[-75.3, 43.5], [-74.5, 43.3], [-73.8, 43.6], [-73.6, 44.1], [-73.9, 44.6], [-74.6, 44.7], [-75.2, 44.3]],
  // Tug Hill
  [[-76.0, 43.35], [-75.4, 43.35], [-75.3, 43.8], [-75.9, 43.8]],
  // Catskills
  [[-74.9, 42.0], [-74.2, 41.9], [-73.95, 42.2], [-74.3, 42.45], [-74.8, 42.35]],
  // Green Mountains
  [[-73.2, 42.75], [-72.85, 42.75], [-72.6, 43.6], [-72.5, 44.5], [-72.4, 45.0], [-72.8, 45.0],
   [-72.95, 44.2], [-73.05, 43.4]],
  // White Mountains
  [[-71.9, 43.8], [-71.0, 43.9], [-70.9, 44.4], [-71.3, 44.6], [-71.8, 44.4]],
  // western mountains of Maine and Katahdin
  [[-71.05, 44.75], [-70.4, 44.8], [-69.9, 45.15], [-70.3, 45.4], [-70.9, 45.3]],
  [[-69.2, 45.75], [-68.75, 45.8], [-68.8, 46.1], [-69.2, 46.05]],
  // Allegheny Mountains of West Virginia, Virginia and Maryland
  [[-79.7, 39.75], [-79.2, 39.7], [-79.5, 39.1], [-79.9, 38.5], [-80.4, 37.9], [-80.9, 37.3],
   [-81.3, 37.4], [-80.9, 38.1], [-80.4, 38.8], [-80.0, 39.4]],
  // Blue Ridge and the Great Smoky Mountains
  [[-84.3, 34.9], [-83.3, 34.95], [-82.4, 35.2], [-81.7, 35.8], [-81.2, 36.4], [-81.5, 36.7],
   [-82.1, 36.35], [-82.9, 35.95], [-83.7, 35.65], [-84.1, 35.3]],
];

// ---------------------------------------------------------------------------
// The three maps. `states` are the states drawn in colour (FIPS codes); the
// other states in the frame are veiled. `labels` are the places where a
// load is written: [longitude, latitude] and, for a note set off with a
// leader line, either the offset dx, dy in px or the [longitude, latitude]
// of the note; the value is read off the zones, so a label can never
// disagree with its colour. `noData` are the "No Data" notes: [longitude,
// latitude, [the case-study places they point at]].

const MAPS = [
  {
    file: "snow_eastern.svg",
    title: "Ground snow loads of the eastern United States",
    heading: "EASTERN U.S.",
    width: 544,
    height: 1014,
    // The dialog's entry box and buttons cover the top 22 % of the picture
    // (223 px): nothing is drawn there.
    frame: [8, 230, 536, 814],
    rotate: 84,
    parallels: [33, 45],
    headingAt: [526, 672],
    states: ["01", "05", "09", "10", "11", "12", "13", "17", "18", "19", "21", "22", "23", "24",
             "25", "26", "27", "28", "29", "33", "34", "36", "37", "39", "42", "44", "45", "47",
             "50", "51", "54", "55"],
    text: { label: 16, legend: 17, heading: 18, title: 32, note: 13.5, source: 12 },
    labels: [
      [-81.4, 28.2], [-92.6, 31.6], [-86.2, 32.2], [-82.8, 32.2], [-89.6, 34.1], [-79.6, 35.3],
      [-92.2, 36.5], [-87.4, 37.1], [-78.4, 37.2], [-91.6, 38.8], [-86.4, 39.5], [-82.6, 39.4],
      [-93.4, 41.6], [-89.6, 41.8], [-77.6, 40.4], [-90.8, 42.9], [-84.6, 42.9], [-76.5, 42.2],
      [-89.6, 44.4], [-78.3, 42.95], [-94.0, 45.4], [-85.0, 44.8], [-71.4, 43.35, 26, 22],
      [-91.0, 46.0], [-69.4, 44.5, 30, 18], [-93.6, 47.9], [-86.5, 46.3], [-68.2, 45.3],
      [-68.9, 46.25, -66, -10], [-68.8, 46.75, -46, -27], [-68.6, 47.25, 0, -27],
    ],
    noData: [[-74.6, 45.6, [[-74.3, 44.0]]], [-74.0, 35.0, [[-80.1, 38.5], [-82.6, 35.6]]]],
    layout: "portrait",
  },
  {
    file: "snow_central.svg",
    title: "Ground snow loads of the central United States",
    heading: "CENTRAL U.S.",
    width: 960,
    height: 640,
    frame: [16, 16, 624, 602],
    rotate: 99,
    parallels: [30, 45],
    states: ["20", "31", "38", "40", "46", "48"],
    text: { label: 14, legend: 17, heading: 18, title: 30, note: 13.5, source: 12 },
    labels: [
      [-98.2, 27.4], [-99.6, 30.8], [-100.6, 32.6], [-97.4, 35.6], [-101.8, 34.8], [-101.4, 36.7],
      [-98.6, 38.6], [-99.6, 41.0], [-100.0, 43.2], [-100.0, 44.8], [-101.0, 46.6], [-97.9, 47.1],
      [-97.4, 48.7],
    ],
    noData: [[-106.3, 44.0, [[-103.65, 44.0]]]],
    layout: "landscape",
  },
  {
    file: "snow_western.svg",
    title: "Ground snow loads of the western United States",
    heading: "WESTERN U.S.",
    width: 960,
    height: 640,
    frame: [16, 16, 624, 602],
    rotate: 112,
    parallels: [34, 46],
    states: ["04", "06", "08", "16", "30", "32", "35", "41", "49", "53", "56"],
    text: { label: 14, legend: 17, heading: 18, title: 30, note: 13.5, source: 12 },
    labels: [
      [-121.5, 38.8], [-115.4, 33.4], [-112.4, 33.2], [-123.9, 44.6, -28, 0], [-113.3, 35.25],
      [-107.8, 32.0], [-122.95, 44.9], [-107.0, 33.4], [-119.4, 46.8], [-115.0, 43.0],
      [-116.5, 38.6], [-117.1, 41.2], [-109.8, 38.6], [-118.1, 47.3], [-108.0, 43.1],
      [-108.2, 36.3], [-107.0, 47.6], [-103.6, 39.5], [-115.8, 41.0], [-112.0, 46.6],
      [-112.0, 43.5], [-116.85, 47.7], [-114.3, 48.3], [-116.5, 48.3, 30, -26],
    ],
    noData: [[-121.2, 36.2, [[-119.0, 37.3]]], [-120.4, 45.0, [[-121.75, 44.8]]], [-106.3, 39.3, []], [-115.0, 45.3, []]],
    layout: "landscape",
  },
];

// ---------------------------------------------------------------------------
// Geometry helpers

// Control polygon in degrees -> smooth projected polygon. The edges are
// split first so that long straight runs follow the projection's curvature.
function zonePolygon(lonlat, projection) {
  const dense = [];
  for (let i = 0; i < lonlat.length; i++) {
    const a = lonlat[i];
    const b = lonlat[(i + 1) % lonlat.length];
    const n = Math.max(1, Math.ceil(Math.hypot(b[0] - a[0], b[1] - a[1]) / 2));
    for (let k = 0; k < n; k++) dense.push([a[0] + ((b[0] - a[0]) * k) / n, a[1] + ((b[1] - a[1]) * k) / n]);
  }
  const ring = smoothRing(dense.map((p) => projection(p))).map((p) => [snap(p[0]), snap(p[1])]);
  ring.push(ring[0]);
  return [ring];
}

// A band edge (west to east) -> the outline of the area north of it. An
// edge that starts in Canada closes over Canada; any other closes far to the
// west, beyond the front, where the band is cut off.
function bandOutline(line) {
  const first = line[0];
  const last = line[line.length - 1];
  const ring = [...line, [-55, last[1]], [-55, 54]];
  if (first[1] > 49.2) ring.push([first[0], 54]);
  else ring.push([-130, 54], [-130, first[1]]);
  return ring;
}

// Everything west of the front.
const WEST = [...FRONT, [-130, 55], [-130, 26]];

// Douglas-Peucker on one ring; keeps the outline within `tol` px.
function simplifyRing(ring, tol) {
  const pts = ring.slice(0, -1);
  if (pts.length < 8) return ring;
  const keep = new Uint8Array(pts.length);
  keep[0] = 1;
  keep[pts.length - 1] = 1;
  const stack = [[0, pts.length - 1]];
  while (stack.length) {
    const [i, j] = stack.pop();
    const [ax, ay] = pts[i];
    const [bx, by] = pts[j];
    const dx = bx - ax;
    const dy = by - ay;
    const len = Math.hypot(dx, dy) || 1e-9;
    let best = -1;
    let bestD = tol;
    for (let k = i + 1; k < j; k++) {
      const d = Math.abs((pts[k][0] - ax) * dy - (pts[k][1] - ay) * dx) / len;
      if (d > bestD) { bestD = d; best = k; }
    }
    if (best >= 0) {
      keep[best] = 1;
      stack.push([i, best], [best, j]);
    }
  }
  const out = pts.filter((_, k) => keep[k]);
  out.push(out[0]);
  return out;
}

function simplifyMultiPolygon(mp, tol, minArea) {
  const out = [];
  for (const poly of mp) {
    if (ringArea(poly[0]) < minArea) continue;
    const rings = poly.map((r) => simplifyRing(r, tol)).filter((r, k) => r.length >= 4 && (k === 0 || ringArea(r) >= minArea));
    if (rings.length && rings[0].length >= 4) out.push(rings);
  }
  // one more union mends any edge the simplification made cross itself
  return out.length ? polygonClipping.union(...out.map((p) => [p])) : [];
}

function pointInRing(pt, ring) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if ((yi > pt[1]) !== (yj > pt[1]) && pt[0] < ((xj - xi) * (pt[1] - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

function pointInMultiPolygon(pt, mp) {
  for (const poly of mp) {
    if (!pointInRing(pt, poly[0])) continue;
    if (!poly.slice(1).some((hole) => pointInRing(pt, hole))) return true;
  }
  return false;
}

// Cuts polylines to a rectangle (the map frame).
function clipLines(lines, [x0, y0, x1, y1]) {
  const inside = (p) => p[0] >= x0 && p[0] <= x1 && p[1] >= y0 && p[1] <= y1;
  const out = [];
  for (const line of lines) {
    let cur = [];
    for (let i = 0; i < line.length; i++) {
      const p = line[i];
      if (inside(p)) {
        if (!cur.length && i > 0) cur.push(edgePoint(line[i - 1], p));
        cur.push(p);
      } else if (cur.length) {
        cur.push(edgePoint(p, line[i - 1]));
        out.push(cur);
        cur = [];
      }
    }
    if (cur.length > 1) out.push(cur);
  }
  return out;
  // the point where the segment from `outside` to `inside` enters the frame
  function edgePoint(outside, inner) {
    let t = 1;
    const [ox, oy] = outside;
    const dx = inner[0] - ox;
    const dy = inner[1] - oy;
    for (const [edge, delta, start] of [[x0, dx, ox], [x1, dx, ox], [y0, dy, oy], [y1, dy, oy]]) {
      if (delta === 0) continue;
      const s = (edge - start) / delta;
      if (s > 0 && s < 1) {
        const q = [ox + dx * s, oy + dy * s];
        if (q[0] >= x0 - 1e-6 && q[0] <= x1 + 1e-6 && q[1] >= y0 - 1e-6 && q[1] <= y1 + 1e-6) t = Math.min(t, s);
      }
    }
    return [ox + dx * t, oy + dy * t];
  }
}

// ---------------------------------------------------------------------------
// Drawing pieces

// Rough advance width of Liberation Sans text, enough to size label boxes.
function textWidth(s, size, bold = false) {
  let w = 0;
  for (const ch of s) w += ch === "." || ch === "'" ? 0.3 : ch === " " ? 0.28 : /[A-Z]/.test(ch) ? 0.7 : /[a-z]/.test(ch) ? 0.55 : 0.56;
  return w * size * (bold ? 1.05 : 1);
}

// A value on the map, on a small pale box so it reads on any colour.
function boxLabel(x, y, s, size) {
  const w = textWidth(s, size, true) + size * 0.5;
  const h = size + 3;
  return `<rect x="${num(x - w / 2)}" y="${num(y - h / 2)}" width="${num(w)}" height="${num(h)}" rx="2" fill="#ffffff" fill-opacity="0.85" stroke="#6a6a6a" stroke-width="0.6"/>` +
    text(x, y + size * 0.36, s, { size, anchor: "middle", weight: "bold" });
}

function swatch(x, y, w, h, fill) {
  return `<rect x="${num(x)}" y="${num(y)}" width="${num(w)}" height="${num(h)}" fill="${fill}" stroke="#303030" stroke-width="0.8"/>`;
}

// Legend entries: every load value and the case-study colour.
function legendEntries() {
  return [...LEVELS.map((v) => [COLOURS[v], String(v)]), [NO_DATA, "No Data"]];
}

// Legend laid out in `cols` columns, filled top to bottom.
function legend(x, y, { cols, colWidth, row, size, headingSize }) {
  const out = [text(x, y, "Snow Load (psf)", { size: headingSize, weight: "bold" })];
  const entries = legendEntries();
  const rows = Math.ceil(entries.length / cols);
  const sw = size * 1.6;
  const sh = size * 0.95;
  entries.forEach(([fill, label], i) => {
    const cx = x + Math.floor(i / rows) * colWidth;
    const cy = y + headingSize * 0.7 + (i % rows) * row;
    out.push(swatch(cx, cy, sw, sh, fill));
    out.push(text(cx + sw + size * 0.45, cy + sh * 0.86, label, { size }));
  });
  return out.join("\n");
}

// Splits a sentence into lines of at most `width` px.
function wrap(s, size, width) {
  const words = s.split(" ");
  const lines = [];
  let cur = "";
  for (const w of words) {
    const next = cur ? cur + " " + w : w;
    if (cur && textWidth(next, size) > width) { lines.push(cur); cur = w; } else cur = next;
  }
  if (cur) lines.push(cur);
  return lines;
}

function svgDocument(map, body) {
  return numberAreas(`<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${map.width}" height="${map.height}" viewBox="0 0 ${map.width} ${map.height}">
<title>${esc(map.title)}</title>
<rect x="0" y="0" width="${map.width}" height="${map.height}" fill="${BACKGROUND}"/>
${body}
</svg>
`);
}

// ---------------------------------------------------------------------------
// Building one map

const allStates = feature(topo, topo.objects.states).features;
const OUTSIDE_48 = new Set(["02", "15", "60", "66", "69", "72", "78"]);
const lower48 = allStates.filter((f) => !OUTSIDE_48.has(f.id));

function landOf(features, projection) {
  let land = [];
  for (const f of features) land = polygonClipping.union(land, projectGeometry(f.geometry, projection));
  return land;
}

// The areas of each load, as projected multipolygons cut to `land`:
// level -> area at exactly that load (up to the next level).
function zoneAreas(land, projection) {
  const west = [zonePolygon(WEST, projection)];
  const add = (acc, polys) => (polys.length ? (acc.length ? polygonClipping.union(acc, ...polys.map((p) => [p])) : unionAll(polys)) : acc);
  const atLeast = {};
  let east = [];
  let westAcc = [];
  for (let i = LEVELS.length - 1; i >= 1; i--) {
    const v = LEVELS[i];
    const own = (BANDS[v] ? [zonePolygon(bandOutline(BANDS[v]), projection)] : [])
      .concat((ZONES_EAST[v] || []).map((c) => zonePolygon(c, projection)));
    east = add(east, own);
    westAcc = add(westAcc, (ZONES_WEST[v] || []).map((c) => zonePolygon(c, projection)));
    let area = polygonClipping.union(
      east.length ? polygonClipping.difference(east, west) : [],
      westAcc.length ? polygonClipping.intersection(westAcc, west) : []);
    const lower = [];
    for (const [u, list] of Object.entries(LOWER)) if (Number(u) <= v) for (const c of list) lower.push(zonePolygon(c, projection));
    if (lower.length && area.length) area = polygonClipping.difference(area, unionAll(lower));
    atLeast[v] = area.length ? polygonClipping.intersection(area, land) : [];
  }
  const exact = {};
  for (let i = 1; i < LEVELS.length; i++) {
    const v = LEVELS[i];
    const next = LEVELS[i + 1];
    exact[v] = next !== undefined && atLeast[next].length && atLeast[v].length
      ? polygonClipping.difference(atLeast[v], atLeast[next]) : atLeast[v];
  }
  exact[0] = atLeast[5].length ? polygonClipping.difference(land, atLeast[5]) : land;
  return exact;
}

function valueAt(pt, exact, caseStudy) {
  if (pointInMultiPolygon(pt, caseStudy)) return null;
  for (const v of LEVELS) if (pointInMultiPolygon(pt, exact[v])) return v;
  return undefined;
}

// The projection of every map drawn, for assets/maps/projections.tsv.
const projectionRows = [];

function buildMap(map) {
  const [fx0, fy0, fx1, fy1] = map.frame;
  const main = lower48.filter((f) => map.states.includes(f.id));
  const pad = 10;
  const projection = geoConicEqualArea().rotate([map.rotate, 0]).parallels(map.parallels)
    .fitExtent([[fx0 + pad, fy0 + pad], [fx1 - pad, fy1 - pad]], { type: "FeatureCollection", features: main });
  projectionRows.push(projectionRow(map.file.replace(/\.svg$/, ""), "main", projection,
    { type: "FeatureCollection", features: main }));
  const frameRing = [[fx0, fy0], [fx1, fy0], [fx1, fy1], [fx0, fy1], [fx0, fy0]];
  const minArea = 0.6;

  // All the land in the frame carries zones; the states outside the map's
  // own region are veiled in white.
  const mainRaw = landOf(main, projection);
  const others = lower48.filter((f) => !map.states.includes(f.id));
  const otherRaw = polygonClipping.intersection(landOf(others, projection), [frameRing]);
  const land = simplifyMultiPolygon(polygonClipping.union(mainRaw, otherRaw), 0.25, minArea);
  const veil = simplifyMultiPolygon(polygonClipping.difference(otherRaw, mainRaw), 0.25, minArea);
  const exact = zoneAreas(land, projection);
  const caseStudy = polygonClipping.intersection(unionAll(CASE_STUDY.map((c) => zonePolygon(c, projection))), land);

  const body = [];
  body.push(`<rect x="${fx0}" y="${fy0}" width="${fx1 - fx0}" height="${fy1 - fy0}" fill="${SEA}" stroke="none"/>`);
  const landPath = pathData(multiPolygonRings(land, minArea), true);
  body.push(`<path${areaId(0)} d="${landPath}" fill="${COLOURS[0]}" stroke="none"/>`);
  for (const v of LEVELS.slice(1)) {
    const d = pathData(multiPolygonRings(exact[v], minArea), true);
    if (d) body.push(`<path${areaId(v)} d="${d}" fill="${COLOURS[v]}" stroke="${CONTOUR_STROKE}" stroke-width="0.5" stroke-linejoin="round"/>`);
  }
  const csPath = pathData(multiPolygonRings(caseStudy, minArea), true);
  if (csPath) body.push(`<path${areaId("nodata")} d="${csPath}" fill="${NO_DATA}" stroke="none"/>`);
  const veilPath = pathData(multiPolygonRings(veil, minArea), true);
  if (veilPath) body.push(`<path${veilId()} d="${veilPath}" fill="#ffffff" fill-opacity="${VEIL_OPACITY}" stroke="none"/>`);

  // state lines and coast
  const inner = mesh(topo, topo.objects.states, (a, b) => a !== b && !OUTSIDE_48.has(a.id) && !OUTSIDE_48.has(b.id));
  body.push(`<path d="${pathData(clipLines(lineRings(inner, projection), map.frame), false)}" fill="none" stroke="${STATE_STROKE}" stroke-width="0.6" stroke-linejoin="round"/>`);
  body.push(`<path d="${landPath}" fill="none" stroke="${COAST_STROKE}" stroke-width="0.8" stroke-linejoin="round"/>`);
  // the map's own region, outlined a little stronger
  const own = mesh(topo, topo.objects.states, (a, b) => (map.states.includes(a.id)) !== (map.states.includes(b.id)) && !OUTSIDE_48.has(a.id) && !OUTSIDE_48.has(b.id));
  body.push(`<path d="${pathData(lineRings(own, projection), false)}" fill="none" stroke="${COAST_STROKE}" stroke-width="1.2" stroke-linejoin="round"/>`);
  body.push(`<rect x="${fx0}" y="${fy0}" width="${fx1 - fx0}" height="${fy1 - fy0}" fill="none" stroke="#7a7a7a" stroke-width="1"/>`);

  // loads written on the map, read off the zones
  const t = map.text;
  // where a note goes: an offset in px, or a place of its own (lon, lat)
  const placeOf = (x, y, a, b) => (Array.isArray(a) ? projection(a) : [x + (a || 0), y + (b || 0)]);
  const leader = (x, y, lx, ly) => `<path d="M${num(x)} ${num(y)}L${num(lx)} ${num(ly)}" fill="none" stroke="#303030" stroke-width="0.8"/>`;
  for (const [lon, lat, a, b] of map.labels) {
    const [x, y] = projection([lon, lat]);
    const v = valueAt([x, y], exact, caseStudy);
    if (v === null || v === undefined) throw new Error(`${map.file}: label at ${lon}, ${lat} is ${v === null ? "in a case-study area" : "off the land"}`);
    const [lx, ly] = placeOf(x, y, a, b);
    if (lx !== x || ly !== y) body.push(leader(x, y, lx, ly));
    body.push(boxLabel(lx, ly, String(v), t.label));
  }
  // "No Data" notes: [longitude, latitude of the note, [places it points at]]
  for (const [lon, lat, targets] of map.noData) {
    const [lx, ly] = projection([lon, lat]);
    for (const target of targets) {
      const [x, y] = projection(target);
      if (!pointInMultiPolygon([x, y], caseStudy)) throw new Error(`${map.file}: "No Data" points at ${target}, not a case-study area`);
      body.push(leader(x, y, lx, ly));
    }
    body.push(boxLabel(lx, ly, "No Data", t.label * 0.9));
  }

  body.push(...map.decorate(map, t));
  return svgDocument(map, body.join("\n"));
}

// Title, legend and notes of the portrait map: under the map frame.
function decoratePortrait(map, t) {
  const out = [];
  const [fx0, , fx1, fy1] = map.frame;
  out.push(legend(fx0 + 6, fy1 + 28, { cols: 4, colWidth: 128, row: t.legend + 5, size: t.legend, headingSize: t.heading }));
  const y = map.height - 20 - t.note - 3 - t.source;
  out.push(text(fx0 + 4, y, GUIDE_LINE, { size: t.note, style: "italic" }));
  out.push(text(fx0 + 4, y + t.note + 5, SOURCE_LINE, { size: t.source, fill: "#555555" }));
  // the name of the map, over the Atlantic, in two lines
  const [hx, hy] = map.headingAt;
  const [first, ...rest] = map.heading.split(" ");
  out.push(text(hx, hy, first, { size: t.title, weight: "bold", anchor: "end" }));
  out.push(text(hx, hy + t.title * 1.1, rest.join(" "), { size: t.title, weight: "bold", anchor: "end" }));
  // and under it what the black areas are
  let ry = hy + t.title * 1.1 + t.note * 2;
  for (const line of wrap(REMARKS[1], t.note, 205)) {
    out.push(text(hx, ry, line, { size: t.note, anchor: "end" }));
    ry += t.note + 3;
  }
  return out;
}

// Title and legend of the landscape maps right of the map frame, the notes
// under it.
function decorateLandscape(map, t) {
  const out = [];
  const x = map.frame[2] + 28;
  const y = map.frame[3] + 22;
  out.push(text(x, 58, map.heading, { size: t.title, weight: "bold" }));
  out.push(legend(x, 112, { cols: 2, colWidth: 128, row: t.legend + 12, size: t.legend, headingSize: t.heading }));
  let ry = 396;
  for (const r of REMARKS) {
    for (const line of wrap(r, t.note, map.width - 16 - x)) { out.push(text(x, ry, line, { size: t.note })); ry += t.note + 4; }
    ry += 6;
  }
  out.push(text(map.frame[0], y, GUIDE_LINE, { size: t.note, style: "italic" }));
  out.push(text(map.width - 16, y, SOURCE_LINE, { size: t.source, fill: "#555555", anchor: "end" }));
  return out;
}

mkdirSync(outDir, { recursive: true });
for (const map of MAPS) {
  map.decorate = map.layout === "portrait" ? decoratePortrait : decorateLandscape;
  const svg = buildMap(map);
  writeFileSync(join(outDir, map.file), svg);
  console.log(`${map.file}: ${svg.length} bytes`);
}
writeProjections(outDir, projectionRows);
console.log(`projections.tsv: ${projectionRows.length} rows of the snow maps`);
