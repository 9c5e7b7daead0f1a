// Builds the basic wind speed map shown by the program's wind window:
//
//   assets/maps/wind_speeds.svg   contiguous 48 states with an Alaska inset
//
// State boundaries come from the US Census Bureau cartographic boundary files
// as packaged by us-atlas (public domain). The isotachs follow the basic wind
// speed map of the 1990 BOCA National Building Code: fastest-mile wind speed
// in mph, 33 ft above ground, exposure C, 50-year mean recurrence interval.
// They are drawn here as smoothed longitude/latitude outlines and are a guide
// only: the code's own map governs.
//
// The picture is read by Qt SVG (SVG Tiny 1.2), so the output uses
// presentation attributes only and no clip paths: every band is clipped to
// the land outline geometrically, here, before it is written, and the
// isotach lines are the inland edges of the clipped bands.
//
// Run:  cd tools/maps && npm ci && node make_wind_map.mjs

import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { feature, mesh } from "topojson-client";
import { geoAlbers, geoConicEqualArea } from "d3-geo";
import polygonClipping from "polygon-clipping";
import {
  areaId, esc, lineRings, multiPolygonRings, num, pathData, projectGeometry, smoothRing, snap, text,
  numberAreas, unionAll,
} from "./map_svg.mjs";
import { projectionRow, writeProjections } from "./projections.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, "..", "..", "assets", "maps");
const require = createRequire(import.meta.url);
const topo = JSON.parse(readFileSync(require.resolve("us-atlas/states-10m.json"), "utf8"));

// ---------------------------------------------------------------------------
// Look of the map

const W = 960;
const H = 576;
// The program lays its buttons over the lowest part of the picture; nothing
// that matters is drawn below this line.
const SAFE_BOTTOM = Math.round(H * 0.88);

const BACKGROUND = "#f3f3f0";
const SPEEDS = [70, 80, 90, 100, 110];
// Band tints (land at or above the speed) and isotach line colours.
const TINT = { 70: "#d6f3f6", 80: "#d3eecb", 90: "#f9d3cf", 100: "#cfdaf8", 110: "#f3cdee" };
const LINE = { 70: "#14aabf", 80: "#2b9a37", 90: "#d8352a", 100: "#2c54d1", 110: "#c230b4" };
const SPECIAL_FILL = "#f6df4f";
const SPECIAL_STROKE = "#9c8300";
const STATE_STROKE = "#7a7a7a";
const COAST_STROKE = "#303030";

// ---------------------------------------------------------------------------
// Isotachs, longitude/latitude. Each list is the outline of the area at or
// above that speed; the outlines are smoothed after projection, so they are
// given as coarse control polygons. Parts at sea or across the borders are
// cut off by the land outline, and each area is cut to the one below it, so
// the isotachs never cross. Land outside every area is 70 mph.

const AREAS_48 = {
  80: [
    // the Gulf and Atlantic coasts, and New England
    [[-100.4, 26.6], [-99.4, 28.4], [-98.3, 29.9], [-96.7, 31.1], [-94.8, 31.9],
     [-92.8, 32.3], [-90.7, 32.5], [-88.6, 32.6], [-86.6, 32.6], [-84.6, 32.7],
     [-83.0, 33.3], [-81.6, 34.5], [-80.3, 35.7], [-79.0, 36.9], [-77.8, 38.3],
     [-76.9, 39.5], [-75.9, 40.6], [-74.9, 41.5], [-74.1, 42.5], [-73.6, 43.6],
     [-73.3, 44.6], [-73.1, 45.6], [-69.0, 47.8], [-66.0, 46.5], [-64.0, 43.0],
     [-69.0, 38.5], [-73.0, 34.5], [-78.0, 29.5], [-79.0, 23.5], [-83.0, 22.5],
     [-90.0, 25.5], [-96.0, 24.2], [-99.0, 24.6]],
  ],
  90: [
    [[-99.2, 25.6], [-98.7, 27.2], [-98.2, 28.6], [-97.1, 29.9], [-95.6, 30.8],
     [-93.9, 31.2], [-92.0, 31.4], [-90.1, 31.6], [-88.2, 31.7], [-86.4, 31.6],
     [-84.8, 31.4], [-83.4, 31.3], [-82.3, 31.6], [-81.6, 32.4], [-80.8, 33.4],
     [-79.8, 34.5], [-78.6, 35.5], [-77.5, 36.6], [-76.8, 37.9], [-76.1, 39.0],
     [-75.3, 40.0], [-74.4, 40.9], [-73.3, 41.6], [-72.1, 42.2], [-71.4, 42.9],
     [-70.9, 43.9], [-69.9, 44.8], [-68.6, 45.5], [-67.4, 46.2], [-64.5, 45.5],
     [-65.5, 41.5], [-71.5, 36.0], [-77.0, 29.5], [-78.5, 23.8], [-83.0, 22.8],
     [-90.0, 25.8], [-96.0, 24.6]],
  ],
  100: [
    [[-98.4, 25.2], [-98.0, 26.6], [-97.7, 27.9], [-96.8, 29.1], [-95.4, 29.9],
     [-93.8, 30.4], [-92.1, 30.5], [-90.5, 30.8], [-89.1, 31.1], [-87.7, 31.2],
     [-86.1, 31.0], [-84.7, 30.7], [-83.9, 30.4], [-83.0, 29.8], [-82.1, 29.3],
     [-81.2, 29.4], [-80.4, 30.2], [-79.6, 32.0], [-78.6, 33.4], [-78.1, 34.4],
     [-77.3, 35.4], [-76.5, 36.3], [-75.3, 36.8], [-73.8, 35.6], [-76.8, 31.0],
     [-78.4, 24.0], [-83.0, 23.2], [-90.0, 26.2], [-96.0, 24.9]],
  ],
  110: [
    // south Florida and the Keys
    [[-82.6, 26.5], [-81.5, 26.5], [-80.5, 26.9], [-79.4, 26.9], [-79.4, 24.0],
     [-82.8, 24.0]],
    // the Outer Banks round Cape Hatteras
    [[-76.6, 34.7], [-76.2, 35.5], [-75.8, 36.0], [-74.8, 35.9], [-74.8, 34.6]],
  ],
};

// Special wind regions: mountain ranges and gorges where the code asks for
// local records. They are drawn along the ranges themselves: an edge facing
// a valley or the plains runs along the foot of the mountains, so that the
// cities on the valley floors and the plains below them stay outside (the
// towns named in the comments are the landmarks the edges pass).
const SPECIAL_48 = [
  // Cascade Range
  [[-121.9, 49.1], [-120.7, 49.1], [-120.8, 47.6], [-121.2, 46.4], [-121.3, 45.2],
   [-121.4, 44.0], [-121.6, 42.8], [-121.9, 41.9], [-122.7, 41.9], [-122.5, 43.2],
   [-122.2, 44.5], [-122.0, 45.4], [-122.1, 46.6], [-121.9, 47.8]],
  // Columbia River Gorge, from its mouth east of Troutdale and Camas (the
  // Portland basin stays outside) to beyond The Dalles
  [[-122.3, 45.42], [-121.8, 45.42], [-121.0, 45.45], [-120.2, 45.58], [-120.2, 45.95],
   [-121.0, 45.85], [-121.8, 45.80], [-122.3, 45.72]],
  // northern Rockies: Glacier, the Continental Divide, Yellowstone, Wind River
  // Range. East of the Flathead valley (Kalispell, Whitefish), west of the
  // Helena valley, south of the Gallatin valley (Bozeman), west of the Wind
  // River basin (Riverton) and east of Rock Springs.
  [[-114.7, 49.1], [-113.0, 49.1], [-112.2, 47.4], [-112.1, 46.6], [-112.05, 46.35],
   [-111.85, 46.0], [-111.7, 45.75], [-111.35, 45.58], [-111.1, 45.57], [-110.85, 45.62],
   [-109.4, 45.0], [-108.6, 43.6], [-108.65, 43.05], [-108.0, 42.2], [-106.9, 40.4],
   [-108.5, 40.4], [-109.05, 41.6], [-109.9, 42.6], [-110.9, 43.8], [-111.7, 44.6],
   [-112.9, 45.6], [-113.9, 47.0], [-114.02, 47.7], [-114.02, 48.1], [-114.15, 48.4],
   [-114.5, 48.6]],
  // southern Rockies: Front Range and Sangre de Cristo Mountains. The east
  // edge is the foot of the mountains: west of Fort Collins, Loveland, Boulder,
  // Golden (105.2 W at Denver), Colorado Springs (along the foot of Pikes
  // Peak), Canon City, the Wet Mountains above Pueblo, the Spanish Peaks and
  // the Culebra and Cimarron ranges above Walsenburg, Trinidad and Raton, and
  // Las Vegas NM. South of Glorieta Pass the west edge runs back along the
  // range's western foot, east of Santa Fe and Taos, to the San Luis valley
  // and the San Juan Mountains; the Colorado high country is all inside.
  [[-107.8, 41.2], [-106.0, 41.2], [-105.6, 41.1], [-105.28, 41.0], [-105.2, 40.8],
   [-105.17, 40.6], [-105.22, 40.4], [-105.28, 40.2], [-105.30, 40.02], [-105.28, 39.88],
   [-105.23, 39.75], [-105.2, 39.62], [-105.14, 39.48], [-105.05, 39.3], [-104.95, 39.1],
   [-104.91, 38.9], [-104.9, 38.75], [-105.0, 38.6], [-105.22, 38.5], [-105.3, 38.42],
   [-105.15, 38.28], [-105.0, 38.08], [-104.96, 37.9], [-105.05, 37.72], [-104.92, 37.45],
   [-104.95, 37.2], [-105.0, 36.95], [-104.98, 36.65], [-105.0, 36.45], [-105.15, 36.2],
   [-105.25, 35.9], [-105.3, 35.65], [-105.5, 35.5], [-105.75, 35.55], [-105.87, 35.68],
   [-105.85, 35.9], [-105.75, 36.1], [-105.55, 36.3], [-105.52, 36.5], [-105.55, 36.7],
   [-105.75, 36.95], [-106.1, 37.1], [-106.45, 37.25], [-106.8, 37.8], [-107.6, 38.8],
   [-107.3, 40.0]],
  // Wasatch Range, from the Bear River Range above Cache valley to Mount Nebo
  // and the San Pitch Mountains; the west edge is the foot of the Wasatch
  // front, east of Logan, Brigham City, Ogden, Bountiful, Salt Lake City,
  // Sandy, Orem, Provo, Spanish Fork, Payson and Nephi.
  [[-111.76, 42.08], [-111.3, 42.08], [-111.2, 40.6], [-111.3, 39.3], [-111.78, 39.3],
   [-111.79, 39.5], [-111.8, 39.72], [-111.79, 39.85], [-111.75, 39.97], [-111.7, 40.03],
   [-111.58, 40.1], [-111.57, 40.17], [-111.61, 40.23], [-111.63, 40.32], [-111.7, 40.42],
   [-111.76, 40.47], [-111.78, 40.55], [-111.79, 40.65], [-111.8, 40.76], [-111.87, 40.84],
   [-111.86, 40.9], [-111.88, 41.0], [-111.9, 41.1], [-111.93, 41.22], [-111.965, 41.31],
   [-112.01, 41.4], [-112.0, 41.5], [-111.8, 41.64], [-111.78, 41.74], [-111.78, 41.9]],
  // Sierra Nevada: the east edge is the foot of the Carson Range above Reno,
  // Carson City and the Carson valley, the west edge the foothills above
  // Porterville
  [[-121.2, 40.3], [-120.2, 40.1], [-119.95, 39.6], [-119.84, 39.2], [-119.86, 38.95],
   [-119.78, 38.72], [-119.3, 38.4], [-118.0, 36.5], [-118.2, 35.5], [-118.9, 35.7],
   [-118.94, 36.1], [-119.05, 36.42], [-119.8, 37.3], [-120.7, 38.8]],
];

// Speeds written on the map: [longitude, latitude, text, dx, dy] (dx, dy: the
// label moved away from its point, with a leader line to it).
const LABELS_48 = [
  [-117.0, 40.6, "70"],
  [-104.0, 44.8, "70"],
  [-99.5, 37.5, "70"],
  [-88.6, 40.4, "70"],
  [-118.0, 45.5, "70"],
  [-86.6, 32.2, "80"],
  [-81.6, 35.2, "80", 0, 0],
  [-69.6, 46.3, "80"],
  [-97.5, 30.8, "80"],
  [-83.2, 31.1, "90"],
  [-95.6, 30.4, "90", 0, 0],
  [-70.5, 44.8, "90", 26, 20],
  [-81.3, 28.0, "100"],
  [-91.8, 29.9, "100", 10, 34],
  [-75.1, 38.8, "90", 34, 10],
  [-80.7, 25.8, "110", 40, 10],
  [-75.6, 35.4, "110", 34, 14],
];

// Alaska: 70 mph in the interior, rising to 110 mph on the Bering Sea coast
// and the Aleutian Islands.
const AREAS_AK = {
  80: [
    [[-200, 48], [-200, 75], [-125, 75], [-125, 48]],
  ],
  90: [
    // the Arctic coast
    [[-169, 72.5], [-162, 69.9], [-156, 70.2], [-150, 69.9], [-144, 69.6], [-139, 69.3],
     [-139, 73], [-169, 73]],
    // the west coast, the Alaska Peninsula, Kodiak and the Gulf of Alaska coast
    [[-170, 67.8], [-163.6, 67.4], [-161.6, 65.8], [-160.4, 63.6], [-158.6, 61.6],
     [-155.8, 59.6], [-152.6, 60.2], [-150.4, 61.0], [-147.2, 61.2], [-143.6, 60.6],
     [-140.6, 60.2], [-139.2, 59.6], [-139.8, 58.4], [-146, 54], [-175, 48], [-200, 48],
     [-200, 64]],
  ],
  100: [
    [[-170, 67.2], [-164.8, 66.7], [-163.4, 65.2], [-162.8, 63.4], [-161.8, 61.0],
     [-159.4, 59.2], [-156.6, 57.9], [-153.8, 57.4], [-152.0, 56.6], [-160, 50],
     [-200, 48], [-200, 62]],
  ],
  110: [
    [[-200, 57.8], [-174, 57.6], [-168, 56.2], [-164.6, 55.0], [-162.0, 54.2], [-160.0, 52],
     [-170, 49], [-200, 49]],
    // St Lawrence Island and the Bering Strait
    [[-172.6, 62.6], [-168.6, 62.6], [-167.4, 64.4], [-167.0, 66.2], [-169, 66.4],
     [-172.6, 64.6]],
  ],
};
// 70 mph: the area left out of the 80 mph one.
const INTERIOR_AK = [[-160.2, 67.9], [-153.8, 68.6], [-146.0, 68.4], [-141.0, 67.6],
  [-141.0, 62.4], [-144.2, 62.4], [-148.0, 63.2], [-152.6, 62.8], [-157.2, 63.2],
  [-159.6, 64.8]];

const LABELS_AK = [
  [-150.0, 65.6, "70"],
  [-154.0, 67.9, "80", 0, 0],
  [-152.0, 70.6, "90", 0, -12],
  [-148.2, 61.9, "80"],
  [-156.4, 61.0, "90"],
  [-161.4, 64.6, "100"],
  [-170.5, 52.9, "110", 6, -26],
];

// ---------------------------------------------------------------------------
// Geometry helpers

// Control polygon in degrees -> smooth projected polygon. The edges are
// split first so that long straight runs follow the projection's curvature.
function areaPolygon(lonlat, projection) {
  const dense = [];
  for (let i = 0; i < lonlat.length; i++) {
    const a = lonlat[i];
    const b = lonlat[(i + 1) % lonlat.length];
    const n = Math.max(1, Math.ceil(Math.hypot(b[0] - a[0], b[1] - a[1]) / 2));
    for (let k = 0; k < n; k++) dense.push([a[0] + ((b[0] - a[0]) * k) / n, a[1] + ((b[1] - a[1]) * k) / n]);
  }
  // Snapped to a fine grid: the clipping library is more robust on it.
  const ring = smoothRing(dense.map((p) => projection(p))).map((p) => [snap(p[0]), snap(p[1])]);
  ring.push(ring[0]);
  return [ring];
}

// Edges of the land outline (coasts and the borders with Canada and
// Mexico) in a grid, to tell whether a point lies on one of them.
function makeOnCoast(mp, cell = 4) {
  const grid = new Map();
  const key = (i, j) => i * 100003 + j;
  for (const poly of mp) {
    for (const ring of poly) {
      for (let k = 0; k + 1 < ring.length; k++) {
        const a = ring[k], b = ring[k + 1];
        const i0 = Math.floor(Math.min(a[0], b[0]) / cell), i1 = Math.floor(Math.max(a[0], b[0]) / cell);
        const j0 = Math.floor(Math.min(a[1], b[1]) / cell), j1 = Math.floor(Math.max(a[1], b[1]) / cell);
        for (let i = i0; i <= i1; i++) {
          for (let j = j0; j <= j1; j++) {
            const kk = key(i, j);
            if (!grid.has(kk)) grid.set(kk, []);
            grid.get(kk).push([a, b]);
          }
        }
      }
    }
  }
  return (x, y) => {
    const list = grid.get(key(Math.floor(x / cell), Math.floor(y / cell))) || [];
    for (const [a, b] of list) {
      const dx = b[0] - a[0], dy = b[1] - a[1];
      const l2 = dx * dx + dy * dy;
      const t = l2 ? Math.max(0, Math.min(1, ((x - a[0]) * dx + (y - a[1]) * dy) / l2)) : 0;
      if (Math.hypot(a[0] + t * dx - x, a[1] + t * dy - y) < 1e-3) return true;
    }
    return false;
  };
}

// The inland edges of a band clipped to the land: the isotach itself. The
// clipping keeps the land's own edges where a band reaches the coast or a
// border, so an edge is dropped where its middle lies on the land outline.
function inlandEdges(mp, onCoast) {
  const lines = [];
  for (const poly of mp) {
    for (const ring0 of poly) {
      const ring = ring0.slice(0, -1);
      const n = ring.length;
      const keep = ring.map((p, i) => {
        const q = ring[(i + 1) % n];
        if (p[0] === q[0] && p[1] === q[1]) return false;
        return !onCoast((p[0] + q[0]) / 2, (p[1] + q[1]) / 2);
      });
      if (keep.every(Boolean)) {
        lines.push([...ring, ring[0]]);
        continue;
      }
      // Runs of kept edges, starting after a dropped one so none is split.
      const start = keep.findIndex((k) => !k);
      let run = null;
      for (let s = 1; s <= n; s++) {
        const i = (start + s) % n;
        if (keep[i]) {
          if (!run) run = [ring[i]];
          run.push(ring[(i + 1) % n]);
        } else if (run) {
          lines.push(run);
          run = null;
        }
      }
      if (run) lines.push(run);
    }
  }
  return lines;
}

// ---------------------------------------------------------------------------
// Drawing pieces

// Rough advance width of Liberation Sans text, enough to size label boxes.
function textWidth(s, size) {
  let w = 0;
  for (const ch of s) w += ch === "." ? 0.28 : ch === " " ? 0.28 : /[A-Z]/.test(ch) ? 0.67 : 0.56;
  return w * size;
}

// A speed on the map, on a small pale box edged in the isotach's colour.
function speedLabel(x, y, s) {
  const size = 11;
  const w = textWidth(s, size) + 6;
  const h = size + 3;
  return `<rect x="${num(x - w / 2)}" y="${num(y - h / 2)}" width="${num(w)}" height="${num(h)}" rx="2" fill="#ffffff" fill-opacity="0.88" stroke="${LINE[s]}" stroke-width="1"/>` +
    text(x, y + size * 0.36, s, { size, anchor: "middle", weight: "bold" });
}

function legend(x, y) {
  const out = [];
  out.push(text(x, y, "BASIC WIND SPEED", { size: 11, weight: "bold" }));
  let ry = y + 8;
  for (const s of SPEEDS) {
    out.push(`<rect x="${x}" y="${ry}" width="26" height="13" fill="${TINT[s]}" stroke="${LINE[s]}" stroke-width="2"/>`);
    out.push(text(x + 34, ry + 10.5, `${s} mph`, { size: 11 }));
    ry += 18;
  }
  out.push(`<rect x="${x}" y="${ry}" width="26" height="13" fill="${SPECIAL_FILL}" stroke="${SPECIAL_STROKE}" stroke-width="1"/>`);
  out.push(text(x + 34, ry + 10.5, "Special wind region", { size: 11 }));
  return out.join("\n");
}

const GUIDE_LINE = "The code's own basic wind speed map governs; this map is a guide only.";
const SOURCE_LINE = "State outlines: US Census Bureau; us-atlas";

function svgDocument(title, body) {
  return numberAreas(`<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
<title>${esc(title)}</title>
<rect x="0" y="0" width="${W}" height="${H}" fill="${BACKGROUND}"/>
${body}
</svg>
`);
}

// Land of one area with its speed bands, isotachs, special wind regions,
// state lines and speeds. `areas` maps speeds to control polygons, each
// area cut to the one below it; `exclude` are outlines cut out of the 80 mph
// area.
function drawArea({ land, areas, exclude = [], special = [], labels, projection, borders, minArea = 0.5, lineWidth = 1.8 }) {
  const out = [];
  const onCoast = makeOnCoast(land);
  const landPath = pathData(multiPolygonRings(land, minArea), true);
  out.push(`<path${areaId(70)} d="${landPath}" fill="${TINT[70]}" stroke="none"/>`);

  const atLeast = {};
  let below = land;
  for (const s of SPEEDS.slice(1)) {
    let own = unionAll((areas[s] || []).map((c) => areaPolygon(c, projection)));
    if (s === 80 && exclude.length) own = polygonClipping.difference(own, unionAll(exclude.map((c) => areaPolygon(c, projection))));
    atLeast[s] = own.length && below.length ? polygonClipping.intersection(own, below) : [];
    below = atLeast[s];
  }
  for (const s of SPEEDS.slice(1)) {
    if (!atLeast[s].length) continue;
    out.push(`<path${areaId(s)} d="${pathData(multiPolygonRings(atLeast[s], minArea), true)}" fill="${TINT[s]}" stroke="none"/>`);
  }
  let specialArea = [];
  if (special.length) {
    specialArea = polygonClipping.intersection(unionAll(special.map((c) => areaPolygon(c, projection))), land);
    out.push(`<path${areaId("special")} d="${pathData(multiPolygonRings(specialArea, minArea), true)}" fill="${SPECIAL_FILL}" stroke="none"/>`);
  }
  if (borders) out.push(`<path d="${pathData(borders, false)}" fill="none" stroke="${STATE_STROKE}" stroke-width="0.55" stroke-linejoin="round"/>`);
  if (specialArea.length) {
    out.push(`<path d="${pathData(inlandEdges(specialArea, onCoast), false)}" fill="none" stroke="${SPECIAL_STROKE}" stroke-width="0.8" stroke-linejoin="round"/>`);
  }
  out.push(`<path d="${landPath}" fill="none" stroke="${COAST_STROKE}" stroke-width="0.8" stroke-linejoin="round"/>`);
  for (const s of SPEEDS.slice(1)) {
    if (!atLeast[s].length) continue;
    const lines = inlandEdges(multiPolygonRings(atLeast[s], minArea).map((r) => [r]), onCoast);
    out.push(`<path d="${pathData(lines, false)}" fill="none" stroke="${LINE[s]}" stroke-width="${lineWidth}" stroke-linejoin="round" stroke-linecap="round"/>`);
  }
  for (const [lon, lat, s, dx = 0, dy = 0] of labels) {
    const [x, y] = projection([lon, lat]);
    if (dx || dy) out.push(`<path d="M${num(x)} ${num(y)}L${num(x + dx)} ${num(y + dy)}" fill="none" stroke="#303030" stroke-width="0.7"/>`);
    out.push(speedLabel(x + dx, y + dy, s));
  }
  return out.join("\n");
}

function frame(x0, y0, x1, y1, title) {
  return `<rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" fill="${BACKGROUND}" stroke="#7a7a7a" stroke-width="0.8"/>\n` +
    text(x0 + 8, y0 + 16, title, { size: 12, weight: "bold" });
}

// ---------------------------------------------------------------------------
// The map

const states = feature(topo, topo.objects.states).features;
const OUTSIDE_48 = new Set(["02", "15", "60", "66", "69", "72", "78"]);
const geoms48 = topo.objects.states.geometries.filter((g) => !OUTSIDE_48.has(g.id));
const lower48 = { type: "FeatureCollection", features: states.filter((f) => !OUTSIDE_48.has(f.id)) };

const MAP_BOX = [[284, 60], [946, SAFE_BOTTOM - 6]];
const AK_BOX = [14, 54, 280, 242];
// The part of Alaska the inset is fitted to; the Near Islands, across the
// 180th meridian, are cut off at the frame.
const AK_EXTENT = { type: "MultiPoint", coordinates: [[-179.6, 51.2], [-179.6, 71.4], [-154, 71.4], [-129.9, 71.4], [-129.9, 54.6], [-154, 51.2]] };

// The projection of every part drawn, for assets/maps/projections.tsv.
const projectionRows = [];

function windMap() {
  const body = [];
  body.push(text(W / 2, 24, "BASIC WIND SPEED MAP", { size: 16, weight: "bold", anchor: "middle" }));
  body.push(text(W / 2, 42, "Fastest-mile wind speed in mph at 33 ft above ground, exposure C, 50-year mean recurrence interval",
    { size: 11, anchor: "middle" }));

  // the contiguous 48 states
  const projection = geoAlbers().fitExtent(MAP_BOX, lower48);
  projectionRows.push(projectionRow("wind_speeds", "main", projection, lower48));
  let land = [];
  for (const f of lower48.features) land = polygonClipping.union(land, projectGeometry(f.geometry, projection));
  const inner = mesh(topo, { type: "GeometryCollection", geometries: geoms48 }, (a, b) => a !== b);
  body.push(drawArea({ land, areas: AREAS_48, special: SPECIAL_48, labels: LABELS_48, projection,
    borders: lineRings(inner, projection) }));

  // Alaska
  const [ax0, ay0, ax1, ay1] = AK_BOX;
  body.push(frame(ax0, ay0, ax1, ay1, "ALASKA"));
  const ak = states.find((f) => f.id === "02");
  const akProj = geoConicEqualArea().rotate([154, 0]).center([0, 60]).parallels([55, 65])
    .fitExtent([[ax0 + 10, ay0 + 22], [ax1 - 8, ay1 - 8]], AK_EXTENT);
  projectionRows.push(projectionRow("wind_speeds", "alaska", akProj, ak));
  const inFrame = [[[ax0 + 1, ay0 + 1], [ax1 - 1, ay0 + 1], [ax1 - 1, ay1 - 1], [ax0 + 1, ay1 - 1], [ax0 + 1, ay0 + 1]]];
  const akLand = polygonClipping.intersection(projectGeometry(ak.geometry, akProj), inFrame);
  body.push(drawArea({ land: akLand, areas: AREAS_AK, exclude: [INTERIOR_AK], labels: LABELS_AK,
    projection: akProj, borders: null, minArea: 0.3, lineWidth: 1.5 }));

  // legend and notes
  const lx = 22;
  body.push(legend(lx, 268));
  body.push(text(lx, 402, "Hawaii: 110 mph", { size: 11, weight: "bold" }));
  body.push(text(lx, 432, GUIDE_LINE, { size: 10.5, style: "italic" }));
  body.push(text(lx, 452, SOURCE_LINE, { size: 9, fill: "#555555" }));
  return svgDocument("Basic wind speed map", body.join("\n"));
}

mkdirSync(outDir, { recursive: true });
const svg = windMap();
writeFileSync(join(outDir, "wind_speeds.svg"), svg);
console.log(`wind_speeds.svg: ${svg.length} bytes`);
writeProjections(outDir, projectionRows);
console.log(`projections.tsv: ${projectionRows.length} rows of the wind map`);
