// Builds the two seismic zone map pictures shown by the program's seismic
// page:
//
//   assets/maps/seismic_zones_48.svg       contiguous 48 states
//   assets/maps/seismic_zones_ak_hi_pr.svg Alaska, Hawaii and Puerto Rico
//
// State boundaries come from the US Census Bureau cartographic boundary files
// as packaged by us-atlas (public domain). The zone areas follow the seismic
// zone map of the 1990 BOCA National Building Code, whose contours are the
// effective peak velocity-related acceleration (Av) contours of the ATC 3-06 /
// NEHRP maps. They are drawn here as smoothed longitude/latitude outlines
// and are a guide only: the code's own map governs.
//
// The pictures are read by Qt SVG (SVG Tiny 1.2), so the output uses
// presentation attributes only and no clip paths: every zone area is clipped
// to the land outline geometrically, here, before it is written.
//
// Run:  cd tools/maps && npm ci && node make_seismic_maps.mjs

import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { feature, mesh } from "topojson-client";
import { geoAlbers, geoConicEqualArea, geoMercator } from "d3-geo";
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
// Look of the maps

const W = 978;
const H = 594;
// The program lays its buttons over the lowest part of the picture; nothing
// that matters is drawn below this line.
const SAFE_BOTTOM = Math.round(H * 0.85);

const BACKGROUND = "#f3f3f0";
const ZONE_COLOURS = ["#ffffff", "#bfdcf3", "#8fcf86", "#f7e463", "#e8604c"];
const ZONE_AV = ["0.05", "0.10", "0.20", "0.30", "0.40"];
const CONTOUR_STROKE = "#4a4a4a";
const STATE_STROKE = "#5a5a5a";
const COAST_STROKE = "#303030";

// ---------------------------------------------------------------------------
// Zone outlines, longitude/latitude. Each list is the outline of the area at
// or above that zone; the outlines are smoothed after projection, so they
// are given as coarse control polygons. Parts at sea or across the borders
// are cut off by the land outline.

const ZONES_48 = {
  // Av below the 0.05 contour.
  0: [
    // Texas, the Gulf coast and Florida
    [[-104.2, 26.5], [-104.4, 29.6], [-103.2, 30.6], [-102.6, 32.2], [-102.2, 33.8],
     [-100.4, 34.3], [-98.2, 33.9], [-96.0, 33.6], [-94.2, 33.2], [-92.8, 32.6],
     [-91.6, 31.7], [-90.0, 31.4], [-88.2, 31.6], [-86.4, 31.9], [-84.6, 31.9],
     [-83.2, 31.2], [-82.2, 30.6], [-80.0, 30.4], [-79.0, 26.0], [-80.0, 23.6],
     [-84.0, 23.4], [-90.0, 27.0], [-96.0, 25.0], [-99.5, 25.0]],
    // upper Midwest: Dakotas, Minnesota, Iowa, Wisconsin, Michigan
    [[-101.6, 50.0], [-101.0, 47.6], [-100.0, 45.6], [-98.8, 43.9], [-97.2, 42.6],
     [-95.4, 41.5], [-93.2, 41.0], [-91.2, 41.5], [-89.6, 42.1], [-87.8, 42.4],
     [-86.3, 41.9], [-84.6, 42.0], [-83.2, 42.6], [-82.3, 43.5], [-82.2, 45.0],
     [-83.2, 46.2], [-84.4, 47.4], [-86.0, 48.6], [-90.0, 49.8], [-95.0, 50.0]],
  ],
  // Av at or above the 0.10 contour.
  2: [
    // the West: Pacific Northwest, Basin and Range, Intermountain belt
    [[-126.0, 49.6], [-120.6, 49.6], [-120.0, 48.3], [-120.4, 47.0], [-120.9, 45.6],
     [-120.8, 44.2], [-119.8, 43.5], [-118.4, 43.4], [-117.2, 44.0], [-116.6, 45.3],
     [-116.4, 47.0], [-116.0, 49.6], [-113.2, 49.6], [-111.4, 48.3], [-110.4, 46.9],
     [-109.4, 45.6], [-108.8, 44.3], [-109.0, 42.9], [-109.8, 41.6], [-110.2, 40.3],
     [-110.6, 39.2], [-111.2, 37.9], [-111.7, 36.9], [-112.3, 36.0], [-113.1, 35.1],
     [-113.8, 34.2], [-114.2, 33.2], [-114.6, 32.4], [-115.6, 31.4], [-118.4, 31.0],
     [-121.6, 33.0], [-124.6, 36.4], [-126.4, 40.0], [-126.6, 45.0]],
    // New Madrid and the Wabash valley
    [[-92.6, 35.4], [-91.8, 33.9], [-90.2, 33.6], [-88.4, 34.6], [-87.4, 36.0],
     [-86.9, 37.6], [-87.3, 38.9], [-88.4, 39.4], [-89.8, 39.0], [-91.2, 37.9],
     [-92.3, 36.7]],
    // Charleston, South Carolina
    [[-82.6, 32.7], [-82.1, 34.0], [-80.8, 34.8], [-79.2, 34.4], [-78.2, 33.5],
     [-78.8, 32.0], [-80.6, 31.2], [-82.0, 31.6]],
    // northern New York, northern New England and the coast round Boston
    [[-76.3, 44.0], [-75.9, 45.5], [-73.5, 45.6], [-71.5, 45.7], [-69.8, 45.5],
     [-68.3, 44.3], [-69.3, 43.3], [-69.9, 41.6], [-71.4, 41.3], [-72.3, 41.9],
     [-72.6, 42.9], [-73.4, 43.0], [-74.5, 42.9], [-75.6, 43.2]],
  ],
  // Av at or above the 0.20 contour.
  3: [
    // California and western Nevada
    [[-125.4, 42.5], [-122.4, 42.4], [-120.8, 41.9], [-119.4, 42.0], [-117.8, 41.8],
     [-116.4, 40.9], [-115.9, 39.4], [-116.1, 37.9], [-116.0, 36.6], [-115.3, 35.6],
     [-114.4, 34.6], [-114.1, 33.3], [-114.0, 32.1], [-117.4, 31.4], [-119.6, 32.6],
     [-121.6, 34.4], [-123.4, 36.3], [-124.8, 38.0], [-125.8, 40.0]],
    // Puget Sound
    [[-125.2, 48.6], [-123.6, 48.7], [-122.2, 48.6], [-121.6, 47.7], [-121.8, 46.7],
     [-122.7, 46.2], [-124.2, 46.5], [-125.2, 47.4]],
    // Intermountain belt: Wasatch front, eastern Idaho, Yellowstone, Helena
    [[-113.6, 37.2], [-112.9, 38.7], [-112.6, 40.2], [-112.8, 41.6], [-113.6, 43.0],
     [-114.6, 44.3], [-113.8, 45.5], [-113.2, 46.6], [-112.6, 47.2], [-111.4, 47.1],
     [-110.8, 45.7], [-109.9, 44.9], [-109.9, 43.6], [-110.6, 42.5], [-111.0, 41.3],
     [-111.3, 40.0], [-111.6, 38.6], [-112.2, 37.2]],
    // New Madrid
    [[-91.1, 35.1], [-90.2, 34.7], [-89.1, 35.6], [-88.5, 36.8], [-88.8, 37.7],
     [-89.7, 37.8], [-90.6, 36.8]],
    // Charleston
    [[-81.1, 32.2], [-80.8, 33.6], [-79.8, 33.7], [-79.1, 32.9], [-79.8, 32.0]],
  ],
  // Av reaching 0.40 at the centre of the area.
  4: [
    // coastal California along the San Andreas system
    [[-125.2, 41.2], [-123.5, 41.0], [-122.5, 39.8], [-121.5, 38.4], [-120.7, 37.1],
     [-119.8, 35.9], [-118.6, 35.3], [-117.2, 34.9], [-115.8, 34.1], [-114.8, 33.2],
     [-114.8, 32.2], [-117.0, 31.9], [-118.8, 33.3], [-120.5, 34.2], [-121.6, 35.3],
     [-123.2, 37.2], [-124.2, 38.9], [-125.2, 40.2]],
    // western Nevada and the eastern front of the Sierra Nevada
    [[-120.4, 40.3], [-118.7, 40.7], [-117.5, 40.1], [-117.3, 38.8], [-117.8, 37.6],
     [-117.7, 36.3], [-118.4, 35.9], [-118.9, 37.0], [-119.6, 38.2], [-120.5, 39.3]],
  ],
};

// Values of Av written on the map: [longitude, latitude, text].
const LABELS_48 = [
  [-119.2, 35.05, "0.40*"],
  [-118.5, 38.5, "0.40*"],
  [-120.6, 40.6, "0.30"],
  [-111.95, 39.2, "0.30"],
  [-123.1, 47.3, "0.30"],
  [-89.75, 36.4, "0.30"],
  [-80.0, 32.9, "0.30", 30, 14],
  [-116.3, 42.6, "0.20"],
  [-114.7, 38.0, "0.20"],
  [-88.0, 38.4, "0.20"],
  [-81.5, 33.7, "0.20"],
  [-72.6, 44.25, "0.20"],
  [-106.0, 39.6, "0.10"],
  [-118.6, 46.7, "0.10"],
  [-96.4, 36.8, "0.10"],
  [-84.6, 37.2, "0.10"],
  [-78.0, 40.9, "0.10"],
  [-99.6, 31.0, "0.05"],
  [-94.0, 46.2, "0.05"],
  [-81.6, 28.3, "0.05"],
];

const ZONES_AK = {
  // Brooks Range and the Arctic slope
  2: [[[-175, 68.8], [-164, 68.4], [-156, 67.9], [-148, 67.8], [-141, 68.0], [-139, 69.0],
       [-139, 50], [-200, 50], [-200, 66]]],
  3: [[[-200, 61.2], [-176, 61.0], [-168, 61.4], [-162, 62.8], [-156, 64.4], [-150, 65.4],
       [-145, 65.6], [-140.5, 65.2], [-137.0, 63.0], [-133.0, 59.0], [-130.0, 56.5],
       [-129.0, 54.0], [-200, 50]]],
  4: [[[-200, 55.0], [-180, 53.4], [-172, 54.6], [-166, 56.0], [-160, 57.6], [-156.2, 59.6],
       [-153.6, 61.4], [-150.4, 62.6], [-146.4, 62.6], [-142.8, 61.8], [-139.6, 60.6],
       [-137.4, 59.6], [-136.0, 58.4], [-135.0, 57.0], [-133.9, 55.6], [-134.6, 54.4],
       [-137.0, 54.6], [-160, 52.0],
       [-200, 49.0]]],
};
const LABELS_AK = [
  [-154.0, 69.3, "0.10"],
  [-152.0, 66.7, "0.20"],
  [-156.0, 62.8, "0.30"],
  [-152.4, 60.6, "0.40*"],
  [-171.0, 52.4, "0.40*", 0, 16],
];

const ZONES_HI = {
  2: [[[-158.6, 21.0], [-158.6, 22.2], [-157.2, 22.2], [-157.4, 21.0]]],
  3: [[[-157.35, 20.9], [-157.35, 21.4], [-155.6, 21.4], [-154.8, 19.2], [-156.4, 19.2]]],
  4: [[[-156.3, 19.7], [-155.9, 18.7], [-154.6, 19.0], [-154.6, 19.9], [-155.5, 20.0]]],
};
const LABELS_HI = [
  [-159.53, 22.0, "0.10", 0, 30],
  [-157.98, 21.45, "0.20", 0, 30],
  [-156.3, 20.75, "0.30", -26, 34],
  [-155.5, 19.55, "0.40*"],
];
// Island names: [longitude, latitude, name, dx, dy].
const NAMES_HI = [
  [-159.53, 22.07, "Kauai", 0, -16],
  [-157.98, 21.5, "Oahu", 0, -16],
  [-157.0, 21.13, "Molokai", 0, -12],
  [-156.3, 20.85, "Maui", 14, -14],
  [-155.5, 20.1, "Hawaii", 40, -12],
];

const ZONES_PR = { 3: [[[-68.5, 17.4], [-64.8, 17.4], [-64.8, 19.0], [-68.5, 19.0]]] };
const LABELS_PR = [[-66.45, 18.22, "0.30"]];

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
  // Snapped to a fine grid: the clipping library is more robust on it.
  const ring = smoothRing(dense.map((p) => projection(p))).map((p) => [snap(p[0]), snap(p[1])]);
  ring.push(ring[0]);
  return [ring];
}

// ---------------------------------------------------------------------------
// Drawing pieces

// Rough advance width of Liberation Sans text, enough to size label boxes.
function textWidth(s, size) {
  let w = 0;
  for (const ch of s) w += ch === "." || ch === "*" ? 0.34 : ch === " " ? 0.28 : /[A-Z]/.test(ch) ? 0.67 : 0.56;
  return w * size;
}

// An Av value on the map, on a small pale box so it reads on any colour.
function avLabel(x, y, s) {
  const size = 11;
  const w = textWidth(s, size) + 5;
  const h = size + 2;
  return `<rect x="${num(x - w / 2)}" y="${num(y - h / 2)}" width="${num(w)}" height="${num(h)}" rx="2" fill="#ffffff" fill-opacity="0.82" stroke="#6a6a6a" stroke-width="0.5"/>` +
    text(x, y + size * 0.36, s, { size, anchor: "middle", weight: "bold" });
}

function legend(x, y) {
  const out = [];
  out.push(text(x, y, "SEISMIC ZONES", { size: 11, weight: "bold" }));
  out.push(text(x + 118, y, "Av", { size: 11, weight: "bold", anchor: "end" }));
  for (let z = 0; z <= 4; z++) {
    const ry = y + 8 + z * 18;
    out.push(`<rect x="${x}" y="${ry}" width="26" height="13" fill="${ZONE_COLOURS[z]}" stroke="#303030" stroke-width="0.7"/>`);
    out.push(text(x + 34, ry + 10.5, `Zone ${z}`, { size: 11 }));
    out.push(text(x + 118, ry + 10.5, ZONE_AV[z] + (z === 4 ? "*" : ""), { size: 11, anchor: "end" }));
  }
  return out.join("\n");
}

const REMARKS = [
  "* Maximum value at the centre of the zone",
  "Numbers on the map are values of Av",
];
const GUIDE_LINE = "The code's own seismic zone map governs; this map is a guide only.";
const SOURCE_LINE = "Boundaries: US Census Bureau; us-atlas";

function svgDocument(title, body) {
  return numberAreas(`<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
<title>${esc(title)}</title>
<rect x="0" y="0" width="${W}" height="${H}" fill="${BACKGROUND}"/>
${body}
</svg>
`);
}

// Land of one area with its zones, state lines and Av values. `zones` maps
// zone numbers to control polygons; the land is zone 1 where nothing else is
// given.
// The land's outline with the points where an area cut to it leaves the coast added as vertices
// of its own. Such a point lies on a coast edge, but rounded to the picture's 0.1 px it lies a
// little off the edge as the land rounds it, and the land's zone 1 would show in the sliver
// between them (along the Lake Michigan shore at Benton Harbor, a zone 1 strip under 0.02 mile
// wide within the zone 0 area). As a vertex of both, it is rounded alike in both.
function withMeetingPoints(landRings, areaRings) {
  const CELL = 2; // px
  const cells = new Map();
  for (const ring of areaRings) {
    for (const p of ring) {
      const key = `${Math.floor(p[0] / CELL)},${Math.floor(p[1] / CELL)}`;
      const list = cells.get(key);
      if (list) list.push(p);
      else cells.set(key, [p]);
    }
  }
  return landRings.map((ring) => {
    const out = [];
    for (let i = 0; i < ring.length; i++) {
      const a = ring[i];
      const b = ring[(i + 1) % ring.length];
      out.push(a);
      if (i + 1 === ring.length && a[0] === ring[0][0] && a[1] === ring[0][1]) continue;
      const dx = b[0] - a[0], dy = b[1] - a[1], l2 = dx * dx + dy * dy;
      if (!l2) continue;
      const on = [];
      for (let cx = Math.floor(Math.min(a[0], b[0]) / CELL); cx <= Math.floor(Math.max(a[0], b[0]) / CELL); cx++) {
        for (let cy = Math.floor(Math.min(a[1], b[1]) / CELL); cy <= Math.floor(Math.max(a[1], b[1]) / CELL); cy++) {
          for (const p of cells.get(`${cx},${cy}`) || []) {
            const t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2;
            if (!(t > 1e-9 && t < 1 - 1e-9)) continue;
            const off = Math.abs((p[0] - a[0]) * dy - (p[1] - a[1]) * dx) / Math.sqrt(l2);
            if (off < 1e-6) on.push([t, p]);
          }
        }
      }
      on.sort((u, v) => u[0] - v[0]);
      for (const [, p] of on) out.push(p);
    }
    return out;
  });
}

function drawArea({ land, zones, labels, names = [], projection, borders, minArea = 0.5 }) {
  const out = [];
  const atLeast = {};
  for (const z of [2, 3, 4]) {
    const own = [];
    for (const zz of [2, 3, 4]) if (zz >= z) for (const c of zones[zz] || []) own.push(zonePolygon(c, projection));
    atLeast[z] = own.length ? polygonClipping.intersection(unionAll(own), land) : [];
  }
  let low = [];
  if (zones[0]) {
    low = polygonClipping.intersection(unionAll(zones[0].map((c) => zonePolygon(c, projection))), land);
    if (atLeast[2].length) low = polygonClipping.difference(low, atLeast[2]);
  }
  const areaRings = [low, atLeast[2], atLeast[3], atLeast[4]].flatMap((mp) => multiPolygonRings(mp, minArea));
  const landPath = pathData(withMeetingPoints(multiPolygonRings(land, minArea), areaRings), true);
  out.push(`<path${areaId(1)} d="${landPath}" fill="${ZONE_COLOURS[1]}" stroke="none"/>`);
  if (zones[0])
    out.push(`<path${areaId(0)} d="${pathData(multiPolygonRings(low, minArea), true)}" fill="${ZONE_COLOURS[0]}" stroke="${CONTOUR_STROKE}" stroke-width="0.6"/>`);
  for (const z of [2, 3, 4]) {
    if (!atLeast[z].length) continue;
    out.push(`<path${areaId(z)} d="${pathData(multiPolygonRings(atLeast[z], minArea), true)}" fill="${ZONE_COLOURS[z]}" stroke="${CONTOUR_STROKE}" stroke-width="0.6"/>`);
  }
  if (borders) out.push(`<path d="${pathData(borders, false)}" fill="none" stroke="${STATE_STROKE}" stroke-width="0.55" stroke-linejoin="round"/>`);
  out.push(`<path d="${landPath}" fill="none" stroke="${COAST_STROKE}" stroke-width="0.8" stroke-linejoin="round"/>`);
  for (const [lon, lat, s, dx = 0, dy = 0] of labels) {
    const [x, y] = projection([lon, lat]);
    if (dx || dy) out.push(`<path d="M${num(x)} ${num(y)}L${num(x + dx)} ${num(y + dy)}" fill="none" stroke="#303030" stroke-width="0.7"/>`);
    out.push(avLabel(x + dx, y + dy, s));
  }
  for (const [lon, lat, s, dx = 0, dy = 0] of names) {
    const [x, y] = projection([lon, lat]);
    out.push(text(x + dx, y + dy, s, { size: 10.5, anchor: "middle", style: "italic", fill: "#333333" }));
  }
  return out.join("\n");
}

// ---------------------------------------------------------------------------
// Map 1: the contiguous 48 states

const states = feature(topo, topo.objects.states).features;
const OUTSIDE_48 = new Set(["02", "15", "60", "66", "69", "72", "78"]);
const geoms48 = topo.objects.states.geometries.filter((g) => !OUTSIDE_48.has(g.id));
const lower48 = { type: "FeatureCollection", features: states.filter((f) => !OUTSIDE_48.has(f.id)) };

// The projection of every part drawn, for assets/maps/projections.tsv.
const projectionRows = [];

function map48() {
  const projection = geoAlbers().fitExtent([[14, 44], [W - 14, SAFE_BOTTOM - 6]], lower48);
  projectionRows.push(projectionRow("seismic_zones_48", "main", projection, lower48));
  let land = [];
  for (const f of lower48.features) land = polygonClipping.union(land, projectGeometry(f.geometry, projection));
  const inner = mesh(topo, { type: "GeometryCollection", geometries: geoms48 }, (a, b) => a !== b);
  const body = [];
  body.push(drawArea({ land, zones: ZONES_48, labels: LABELS_48, projection, borders: lineRings(inner, projection) }));
  body.push(text(W / 2, 26, "SEISMIC ZONE MAP OF THE CONTIGUOUS 48 STATES", { size: 16, weight: "bold", anchor: "middle" }));
  body.push(legend(836, 318));
  const rx = 20;
  let ry = 420;
  for (const r of REMARKS) { body.push(text(rx, ry, r, { size: 10.5 })); ry += 15; }
  body.push(text(rx, ry + 4, GUIDE_LINE, { size: 10.5, style: "italic" }));
  body.push(text(W - 14, SAFE_BOTTOM - 4, SOURCE_LINE, { size: 9, anchor: "end", fill: "#555555" }));
  return svgDocument("Seismic zone map of the contiguous 48 states", body.join("\n"));
}

// ---------------------------------------------------------------------------
// Map 2: Alaska, Hawaii and Puerto Rico

function stateFeature(id) {
  return states.find((f) => f.id === id);
}

function frame(x0, y0, x1, y1, title) {
  return `<rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" fill="none" stroke="#7a7a7a" stroke-width="0.8"/>\n` +
    text(x0 + 8, y0 + 17, title, { size: 12.5, weight: "bold" });
}

function inset(part, id, projection, box, zones, labels, minArea, names) {
  const f = stateFeature(id);
  projection.fitExtent(box, f);
  projectionRows.push(projectionRow("seismic_zones_ak_hi_pr", part, projection, f));
  const land = polygonClipping.union(projectGeometry(f.geometry, projection));
  return drawArea({ land, zones, labels, names, projection, borders: null, minArea });
}

function mapAkHiPr() {
  const body = [];
  body.push(text(W / 2, 26, "SEISMIC ZONE MAP OF ALASKA, HAWAII AND PUERTO RICO", { size: 16, weight: "bold", anchor: "middle" }));

  // Alaska
  const ak = [14, 40, 640, SAFE_BOTTOM - 4];
  body.push(frame(...ak, "ALASKA"));
  const akProj = geoConicEqualArea().rotate([154, 0]).center([0, 60]).parallels([55, 65]);
  body.push(inset("alaska", "02", akProj, [[ak[0] + 10, ak[1] + 26], [ak[2] - 10, ak[3] - 10]], ZONES_AK, LABELS_AK, 0.3));

  // Hawaii
  const hi = [652, 40, W - 14, 232];
  body.push(frame(...hi, "HAWAII"));
  const hiProj = geoConicEqualArea().rotate([157, 0]).center([0, 20.5]).parallels([19, 22]);
  body.push(inset("hawaii", "15", hiProj, [[hi[0] + 14, hi[1] + 46], [hi[2] - 14, hi[3] - 10]], ZONES_HI, LABELS_HI, 0.2, NAMES_HI));

  // Puerto Rico
  const pr = [652, 242, W - 14, 372];
  body.push(frame(...pr, "PUERTO RICO"));
  const prProj = geoMercator();
  body.push(inset("puerto_rico", "72", prProj, [[pr[0] + 14, pr[1] + 28], [pr[2] - 14, pr[3] - 10]], ZONES_PR, LABELS_PR, 0.2));

  // The legend sits in the empty north-west corner of the Alaska inset.
  body.push(legend(30, 84));
  let ry = 396;
  for (const r of [...REMARKS, "The insets are not drawn to a common scale"]) {
    body.push(text(hi[0] + 4, ry, r, { size: 10.5 }));
    ry += 15;
  }
  // The guide-only line, broken after its first clause to fit the column.
  const cut = GUIDE_LINE.indexOf(";") + 1;
  body.push(text(hi[0] + 4, ry + 6, GUIDE_LINE.slice(0, cut), { size: 10.5, style: "italic" }));
  body.push(text(hi[0] + 4, ry + 21, GUIDE_LINE.slice(cut).trim(), { size: 10.5, style: "italic" }));
  body.push(text(W - 14, SAFE_BOTTOM - 6, SOURCE_LINE, { size: 9, anchor: "end", fill: "#555555" }));
  return svgDocument("Seismic zone map of Alaska, Hawaii and Puerto Rico", body.join("\n"));
}

mkdirSync(outDir, { recursive: true });
for (const [name, svg] of [["seismic_zones_48.svg", map48()], ["seismic_zones_ak_hi_pr.svg", mapAkHiPr()]]) {
  writeFileSync(join(outDir, name), svg);
  console.log(`${name}: ${svg.length} bytes`);
}
writeProjections(outDir, projectionRows);
console.log(`projections.tsv: ${projectionRows.length} rows of the seismic maps`);
