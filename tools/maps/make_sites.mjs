// Builds the site table the program proposes a site's seismic zone, basic
// wind speed and ground snow load from:
//
//   assets/maps/sites.tsv   one row per US ZIP code of the zipcodes package
//
// Every value is read off the committed map pictures themselves, as the
// program reads them: the region and veil paths of assets/maps/*.svg and the
// projections of assets/maps/projections.tsv. So the table can never disagree
// with what the maps show. Run the map scripts first when a map changed.
//
//   node make_sites.mjs                 writes the table and prints a summary
//   node make_sites.mjs 62701 99501     also prints the rows of these ZIP codes
//
// Run:  cd tools/maps && npm ci && node make_sites.mjs

import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { boxHolds, readProjections, svgInverse, svgProjection } from "./projections.mjs";

const started = process.hrtime.bigint();
const here = dirname(fileURLToPath(import.meta.url));
const mapDir = join(here, "..", "..", "assets", "maps");
const require = createRequire(import.meta.url);
const { codes } = require("zipcodes/lib/codes.js");

const SEISMIC_MAPS = ["seismic_zones_48", "seismic_zones_ak_hi_pr"];
const WIND_MAP = "wind_speeds";
const SNOW_MAPS = ["snow_eastern", "snow_central", "snow_western"];
// The wind map gives Hawaii as a note, not as an area.
const HAWAII_WIND = "110";
const HAWAII_PART = ["seismic_zones_ak_hi_pr", "hawaii"];
// A higher value within this distance of a site is proposed in its place.
const NEAR_MILES = 25;
// A special wind region or a No Data area within this distance of a site is said with its value:
// a site study may be needed.
const STUDY_MILES = 5;
const STUDY = { [WIND_MAP]: "special", snow_eastern: "nodata", snow_central: "nodata", snow_western: "nodata" };
// A site on no area of a map (just off the drawn coast or shore) takes the value of the nearest
// area within this distance.
const SHORE_MILES = 2;
// The mean radius of the earth; distances are great-circle miles.
const EARTH_MILES = 3958.8;
const RAD = Math.PI / 180;

// ---------------------------------------------------------------------------
// The paths of a map picture

// Path data as the map scripts write it: M/m, L/l, z, numbers such as .4,
// -1.2 and 12 separated by blanks or by the next number's minus sign.
function parsePathData(d) {
  const tokens = d.match(/[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g) || [];
  const rings = [];
  let ring = null;
  let cmd = "";
  let x = 0;
  let y = 0;
  let startX = 0;
  let startY = 0;
  for (let i = 0; i < tokens.length;) {
    const t = tokens[i];
    if (/[A-Za-z]/.test(t)) {
      cmd = t;
      i++;
      if (cmd === "z" || cmd === "Z") {
        x = startX;
        y = startY;
        ring = null;
      } else if (!"MmLl".includes(cmd)) {
        throw new Error(`path command ${cmd} is not read`);
      }
      continue;
    }
    if (!cmd || cmd === "z" || cmd === "Z") throw new Error("path number without a command");
    const a = Number(tokens[i]);
    const b = Number(tokens[i + 1]);
    if (!Number.isFinite(a) || !Number.isFinite(b) || /[A-Za-z]/.test(tokens[i + 1])) throw new Error("odd path numbers");
    i += 2;
    const rel = cmd === "m" || cmd === "l";
    x = rel ? x + a : a;
    y = rel ? y + b : b;
    if (cmd === "M" || cmd === "m") {
      ring = [];
      rings.push(ring);
      startX = x;
      startY = y;
      cmd = cmd === "M" ? "L" : "l"; // pairs after a move are line-tos
    } else if (!ring) {
      ring = [[startX, startY]];
      rings.push(ring);
    }
    ring.push([x, y]);
  }
  return rings.filter((r) => r.length >= 2);
}

const STRIP = 4; // px, rows of the even-odd test
const CELL = 8; // px, cells of the distance search

// A filled path: its edges (every sub-path closed), its box, edges by row
// for the even-odd test and by cell for the distance search.
function makeArea(id, d, order) {
  const m = /^(?:region-([0-9a-z]+)|veil)-\d+$/.exec(id);
  const value = m[1] ?? null; // null: a veil
  const rings = parsePathData(d);
  const segs = [];
  for (const ring of rings) {
    for (let i = 0; i < ring.length; i++) {
      const a = ring[i];
      const b = ring[(i + 1) % ring.length];
      if (a[0] !== b[0] || a[1] !== b[1]) segs.push(a[0], a[1], b[0], b[1]);
    }
  }
  const seg = Float64Array.from(segs);
  const count = seg.length / 4;
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (let s = 0; s < count; s++) {
    x0 = Math.min(x0, seg[4 * s], seg[4 * s + 2]);
    x1 = Math.max(x1, seg[4 * s], seg[4 * s + 2]);
    y0 = Math.min(y0, seg[4 * s + 1], seg[4 * s + 3]);
    y1 = Math.max(y1, seg[4 * s + 1], seg[4 * s + 3]);
  }
  const rows = new Map();
  const cells = new Map();
  const push = (map, key, s) => {
    const list = map.get(key);
    if (list) list.push(s);
    else map.set(key, [s]);
  };
  for (let s = 0; s < count; s++) {
    const ax = seg[4 * s], ay = seg[4 * s + 1], bx = seg[4 * s + 2], by = seg[4 * s + 3];
    for (let r = Math.floor(Math.min(ay, by) / STRIP); r <= Math.floor(Math.max(ay, by) / STRIP); r++) push(rows, r, s);
    const i0 = Math.floor(Math.min(ax, bx) / CELL), i1 = Math.floor(Math.max(ax, bx) / CELL);
    const j0 = Math.floor(Math.min(ay, by) / CELL), j1 = Math.floor(Math.max(ay, by) / CELL);
    for (let i = i0; i <= i1; i++) for (let j = j0; j <= j1; j++) push(cells, i * 65536 + j, s);
  }
  return {
    id, order, value, numeric: value !== null && /^\d+$/.test(value) ? Number(value) : null,
    seg, count, box: [x0, y0, x1, y1], rows, cells, stamp: new Int32Array(count), rings: rings.length,
  };
}

// Even-odd over all the sub-paths of the path.
function holds(area, x, y) {
  const [x0, y0, x1, y1] = area.box;
  if (x < x0 || x > x1 || y < y0 || y > y1) return false;
  const list = area.rows.get(Math.floor(y / STRIP));
  if (!list) return false;
  const seg = area.seg;
  let inside = false;
  for (const s of list) {
    const ax = seg[4 * s], ay = seg[4 * s + 1], bx = seg[4 * s + 2], by = seg[4 * s + 3];
    if ((ay > y) !== (by > y) && x < ((bx - ax) * (y - ay)) / (by - ay) + ax) inside = !inside;
  }
  return inside;
}

let queryStamp = 0;

// The edges of a path that reach into the square of half side r round a
// point, each once.
function edgesNear(area, x, y, r, visit) {
  const [x0, y0, x1, y1] = area.box;
  if (x < x0 - r || x > x1 + r || y < y0 - r || y > y1 + r) return;
  const stamp = ++queryStamp;
  for (let i = Math.floor((x - r) / CELL); i <= Math.floor((x + r) / CELL); i++) {
    for (let j = Math.floor((y - r) / CELL); j <= Math.floor((y + r) / CELL); j++) {
      const list = area.cells.get(i * 65536 + j);
      if (!list) continue;
      for (const s of list) {
        if (area.stamp[s] === stamp) continue;
        area.stamp[s] = stamp;
        visit(s);
      }
    }
  }
}

// The ground round a point of a map part: its longitude and latitude, and how the picture's px
// stand to miles east and north there (a linear measure round the point, which keeps segments
// straight); pxPerMile bounds the px any mile takes across.
function groundAt(place) {
  const part = place.part;
  const at = part.invert(place.x, place.y);
  if (!at) return null;
  const [lon, lat] = at;
  const step = 1e-4; // degrees
  const [x0, y0] = part.project(lon, lat);
  const [ex, ey] = part.project(lon + step, lat);
  const [nx, ny] = part.project(lon, lat + step);
  const eastMiles = EARTH_MILES * Math.cos(lat * RAD) * step * RAD;
  const northMiles = EARTH_MILES * step * RAD;
  if (!(eastMiles > 0)) return null;
  const a = (ex - x0) / eastMiles, b = (nx - x0) / northMiles;
  const c = (ey - y0) / eastMiles, d = (ny - y0) / northMiles;
  const det = a * d - b * c;
  if (!Number.isFinite(det) || Math.abs(det) < 1e-12) return null;
  return { part, x: place.x, y: place.y, lon, lat, m: [d / det, -b / det, -c / det, a / det],
    pxPerMile: Math.sqrt(a * a + b * b + c * c + d * d) };
}

function greatCircleMiles(lat1, lon1, lat2, lon2) {
  const p1 = lat1 * RAD, p2 = lat2 * RAD;
  let dl = lon2 - lon1;
  dl = (dl - 360 * Math.round(dl / 360)) * RAD;
  const a = Math.sin((p2 - p1) / 2) ** 2 + Math.cos(p1) * Math.cos(p2) * Math.sin(dl / 2) ** 2;
  return 2 * EARTH_MILES * Math.asin(Math.min(1, Math.sqrt(a)));
}

// Great-circle miles from the ground's point to a point of its part's picture.
function groundMiles(g, x, y) {
  const at = g.part.invert(x, y);
  return at ? greatCircleMiles(g.lat, g.lon, at[1], at[0]) : Infinity;
}

// The point of segment a-b nearest the ground's point by its local miles.
function nearestOnSegment(g, ax, ay, bx, by) {
  const [m00, m01, m10, m11] = g.m;
  const ae = m00 * (ax - g.x) + m01 * (ay - g.y), an = m10 * (ax - g.x) + m11 * (ay - g.y);
  const be = m00 * (bx - g.x) + m01 * (by - g.y), bn = m10 * (bx - g.x) + m11 * (by - g.y);
  const de = be - ae, dn = bn - an, l2 = de * de + dn * dn;
  const t = l2 ? Math.max(0, Math.min(1, -(ae * de + an * dn) / l2)) : 0;
  return { miles: Math.hypot(ae + t * de, an + t * dn), x: ax + t * (bx - ax), y: ay + t * (by - ay) };
}

const NONE = { miles: Infinity, x: 0, y: 0 };

// The point of a path's outline nearest the ground's point within r px across.
function nearestOutline(area, g, r) {
  let best = NONE;
  const seg = area.seg;
  edgesNear(area, g.x, g.y, r, (s) => {
    const n = nearestOnSegment(g, seg[4 * s], seg[4 * s + 1], seg[4 * s + 2], seg[4 * s + 3]);
    if (n.miles < best.miles) best = n;
  });
  return best;
}

function readMap(name) {
  const svg = readFileSync(join(mapDir, `${name}.svg`), "utf8");
  const areas = [];
  for (const m of svg.matchAll(/<path\b([^>]*?)\/?>/g)) {
    const attrs = {};
    for (const a of m[1].matchAll(/([A-Za-z_:][-\w:.]*)="([^"]*)"/g)) attrs[a[1]] = a[2];
    if (attrs.id && /^(?:region-[0-9a-z]+|veil)-\d+$/.test(attrs.id)) {
      areas.push(makeArea(attrs.id, attrs.d || "", areas.length));
    }
  }
  if (!areas.length) throw new Error(`${name}.svg: no region paths`);
  return { name, areas };
}

// ---------------------------------------------------------------------------
// Reading a map at a site

const projections = readProjections(mapDir);
const maps = new Map();
for (const name of [...SEISMIC_MAPS, WIND_MAP, ...SNOW_MAPS]) {
  const parts = projections.filter((r) => r.map === name)
    .map((r) => ({ ...r, project: svgProjection(r), invert: svgInverse(r) }));
  if (!parts.length) throw new Error(`projections.tsv: no rows of ${name}`);
  maps.set(name, { ...readMap(name), parts });
}
const hawaii = projections.find((r) => r.map === HAWAII_PART[0] && r.part === HAWAII_PART[1]);

// The point of a site on a map: the first part whose box holds it.
function placeOn(map, lat, lon) {
  const part = map.parts.find((p) => boxHolds(p, lon, lat));
  if (!part) return null;
  const [x, y] = part.project(lon, lat);
  return { x, y, part };
}

// The painter's rule: the last region or veil path holding the point; with `throughVeils`, the
// last region path, as the map would show it without the white veils over the neighbouring
// states (which carry the same zones, veiled only so the map's own states stand out).
function areaAt(map, x, y, throughVeils = false) {
  for (let i = map.areas.length - 1; i >= 0; i--) {
    if (throughVeils && map.areas[i].value === null) continue;
    if (holds(map.areas[i], x, y)) return map.areas[i];
  }
  return null;
}

// Crossings and touches of segment (a, b) with (c, d), as parameters on
// (a, b) in 0..1.
function splitParams(ax, ay, bx, by, cx, cy, dx, dy, out) {
  const rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy;
  const denom = rx * sy - ry * sx;
  const qx = cx - ax, qy = cy - ay;
  const rr = rx * rx + ry * ry;
  if (Math.abs(denom) > 1e-12 * Math.sqrt(rr * (sx * sx + sy * sy))) {
    const t = (qx * sy - qy * sx) / denom;
    const u = (qx * ry - qy * rx) / denom;
    if (t > 0 && t < 1 && u >= -1e-9 && u <= 1 + 1e-9) out.push(t);
  } else if (Math.abs(qx * ry - qy * rx) <= 1e-9 * Math.sqrt(rr)) {
    // on one line: where the other segment begins and ends
    for (const [px, py] of [[cx, cy], [dx, dy]]) {
      const t = ((px - ax) * rx + (py - ay) * ry) / rr;
      if (t > 0 && t < 1) out.push(t);
    }
  }
}

const SIDE = 1e-4; // px, how far either side of an edge is looked at

// The nearest point (within r px across) to where the map shows a value, by
// the painter's rule through the veils: the pieces of the edges near the
// point, split where edges cross or touch, on one side of which the map
// shows it.
function shownNearest(map, value, g, r) {
  const { x, y } = g;
  const first = map.areas.findIndex((a) => a.value === value);
  const segs = [];
  for (const area of map.areas.slice(first)) {
    if (area.value === null) continue;
    const seg = area.seg;
    edgesNear(area, x, y, r, (s) => {
      // cut to the square round the point, so that every crossing inside
      // it is found among these edges
      const [ax, ay, bx, by] = [seg[4 * s], seg[4 * s + 1], seg[4 * s + 2], seg[4 * s + 3]];
      let t0 = 0, t1 = 1;
      const ddx = bx - ax, ddy = by - ay;
      for (const [p, q] of [[-ddx, ax - (x - r)], [ddx, x + r - ax], [-ddy, ay - (y - r)], [ddy, y + r - ay]]) {
        if (p === 0) { if (q < 0) return; continue; }
        const t = q / p;
        if (p < 0) t0 = Math.max(t0, t); else t1 = Math.min(t1, t);
      }
      if (t0 >= t1) return;
      segs.push([ax + t0 * ddx, ay + t0 * ddy, ax + t1 * ddx, ay + t1 * ddy]);
    });
  }
  const pieces = [];
  for (let i = 0; i < segs.length; i++) {
    const [ax, ay, bx, by] = segs[i];
    const ts = [0, 1];
    for (let j = 0; j < segs.length; j++) if (j !== i) splitParams(ax, ay, bx, by, ...segs[j], ts);
    ts.sort((p, q) => p - q);
    const len = Math.hypot(bx - ax, by - ay);
    for (let k = 0; k + 1 < ts.length; k++) {
      if ((ts[k + 1] - ts[k]) * len < 1e-9) continue;
      const [pax, pay] = [ax + ts[k] * (bx - ax), ay + ts[k] * (by - ay)];
      const [pbx, pby] = [ax + ts[k + 1] * (bx - ax), ay + ts[k + 1] * (by - ay)];
      const nearest = nearestOnSegment(g, pax, pay, pbx, pby);
      if (nearest.miles * g.pxPerMile <= r) pieces.push({ nearest, mx: (pax + pbx) / 2, my: (pay + pby) / 2, nx: -(by - ay) / len, ny: (bx - ax) / len });
    }
  }
  pieces.sort((p, q) => p.nearest.miles - q.nearest.miles);
  for (const p of pieces) {
    for (const side of [SIDE, -SIDE]) {
      const a = areaAt(map, p.mx + side * p.nx, p.my + side * p.ny, true);
      if (a && a.value === value) return p.nearest;
    }
  }
  return NONE;
}

let shownCount = 0;

// The value of a map at a point, and the highest higher value within
// NEAR_MILES with the distance to it: great-circle miles to the nearest point
// where the map shows that value. An outline counts only where it shows: the
// zone 1 land holds the zone 0 areas drawn over it, and a load's outline may
// run under a No Data area drawn over it, where the map shows no load.
function valueOn(map, place) {
  const area = areaAt(map, place.x, place.y);
  if (!area || area.value === null) return null;
  const out = { value: area.value, off: "", near: "", miles: "", study: "" };
  if (area.numeric === null) return out;
  const g = groundAt(place);
  if (!g) return out;
  const r = NEAR_MILES * g.pxPerMile * 1.05;
  const shown = new Map(); // by value, worked out once
  let best = null;
  for (const other of map.areas) {
    if (other.numeric === null || other.numeric <= area.numeric) continue;
    if (best && other.numeric < best.value) continue;
    if (!shown.has(other.value)) {
      shown.set(other.value, shownNearest(map, other.value, g, r));
      shownCount++;
    }
    const n = shown.get(other.value);
    if (n.miles === Infinity) continue;
    const dist = groundMiles(g, n.x, n.y);
    if (!(dist <= NEAR_MILES)) continue;
    if (!best || other.numeric > best.value || dist < best.dist) best = { value: other.numeric, text: other.value, dist };
  }
  if (best) {
    out.near = best.text;
    out.miles = best.dist.toFixed(1);
  }
  return out;
}

// The miles from a site to where its map shows a special wind region or No Data, within
// STUDY_MILES; "" when there is none that near, or the site lies in one.
function studyNear(map, place, value) {
  const word = STUDY[map.name];
  if (!word || value === word || !map.areas.some((a) => a.value === word)) return "";
  const g = groundAt(place);
  if (!g) return "";
  const n = shownNearest(map, word, g, STUDY_MILES * g.pxPerMile * 1.05);
  if (n.miles === Infinity) return "";
  const dist = groundMiles(g, n.x, n.y);
  return dist <= STUDY_MILES ? dist.toFixed(1) : "";
}

let shoreCount = 0;

// A site on no area of a map, within SHORE_MILES of one: the value just
// across the shore point nearest it, on from the site, with the higher value
// near that point, and the miles off the shore.
function valueOffShore(map, place) {
  if (areaAt(map, place.x, place.y)) return null;
  const g = groundAt(place);
  if (!g) return null;
  const r = SHORE_MILES * g.pxPerMile * 1.05;
  let shore = NONE;
  for (const area of map.areas) {
    if (area.value === null) continue; // a veil draws no land
    const n = nearestOutline(area, g, r);
    if (n.miles < shore.miles) shore = n;
  }
  if (shore.miles === Infinity) return null;
  const dist = groundMiles(g, shore.x, shore.y);
  const dx = shore.x - place.x, dy = shore.y - place.y, len = Math.hypot(dx, dy);
  if (!(dist <= SHORE_MILES) || len === 0) return null;
  const ACROSS = 1e-3; // px
  const land = { x: shore.x + (dx / len) * ACROSS, y: shore.y + (dy / len) * ACROSS, part: place.part };
  const v = valueOn(map, land);
  if (!v) return null;
  shoreCount++;
  return { ...v, off: dist.toFixed(1) };
}

// ---------------------------------------------------------------------------
// The table

const HEADER = ["zip", "place", "state", "lat", "lon", "zone", "zone_off", "zone_near", "zone_miles",
  "zone_study", "wind", "wind_off", "wind_near", "wind_miles", "wind_study", "snow", "snow_off", "snow_near",
  "snow_miles", "snow_study"];
const none = { value: "", off: "", near: "", miles: "", study: "" };

// The value a map gives a site, with the miles to a site study's area near it.
function readAt(read, map, place) {
  const v = read(map, place);
  return v && { ...v, study: studyNear(map, place, v.value) };
}

function site(e) {
  const { latitude: lat, longitude: lon } = e;
  let zone = none;
  for (const name of SEISMIC_MAPS) {
    const map = maps.get(name);
    const place = placeOn(map, lat, lon);
    if (!place) continue;
    zone = valueOn(map, place) || valueOffShore(map, place) || none;
    break;
  }
  let wind = none;
  const windMap = maps.get(WIND_MAP);
  const windPlace = placeOn(windMap, lat, lon);
  if (windPlace) wind = readAt(valueOn, windMap, windPlace) || readAt(valueOffShore, windMap, windPlace) || none;
  else if (hawaii && boxHolds(hawaii, lon, lat)) wind = { ...none, value: HAWAII_WIND };
  let snow = none;
  // the first map with a value at the site, else the first with one just across the shore
  for (const read of [valueOn, valueOffShore]) {
    for (const name of SNOW_MAPS) {
      const map = maps.get(name);
      const place = placeOn(map, lat, lon);
      const v = place && readAt(read, map, place);
      if (v) { snow = v; break; }
    }
    if (snow !== none) break;
  }
  return [e.zip, e.city, e.state, String(lat), String(lon), zone.value, zone.off, zone.near, zone.miles, "",
    wind.value, wind.off, wind.near, wind.miles, wind.study, snow.value, snow.off, snow.near, snow.miles,
    snow.study];
}

const entries = Object.values(codes).filter((e) => e.country === "US").sort((a, b) => (a.zip < b.zip ? -1 : a.zip > b.zip ? 1 : 0));
for (const e of entries) {
  if (/[\t\n\r]/.test(`${e.zip}${e.city}${e.state}`)) throw new Error(`ZIP code ${e.zip}: a tab or line end in its text`);
  if (!Number.isFinite(e.latitude) || !Number.isFinite(e.longitude)) throw new Error(`ZIP code ${e.zip}: no position`);
}
const rows = entries.map(site);
const text = [HEADER, ...rows].map((r) => r.join("\t")).join("\n") + "\n";
writeFileSync(join(mapDir, "sites.tsv"), text);

// ---------------------------------------------------------------------------
// Summary

const col = (name) => HEADER.indexOf(name);
function tally(name) {
  const counts = new Map();
  for (const r of rows) counts.set(r[col(name)], (counts.get(r[col(name)]) || 0) + 1);
  // numbers first, then special or nodata, then the sites on no map
  const rank = (k) => (k === "" ? 2e9 : /^\d+$/.test(k) ? Number(k) : 1e9);
  const keys = [...counts.keys()].sort((a, b) => rank(a) - rank(b));
  return keys.map((k) => `${k === "" ? "none" : k} ${counts.get(k)}`).join(", ");
}
const nearCount = (name) => rows.filter((r) => r[col(name)] !== "").length;
const ms = Number(process.hrtime.bigint() - started) / 1e6;
console.log(`sites.tsv: ${rows.length} sites, ${text.length} bytes`);
console.log(`zone: ${tally("zone")}; ${nearCount("zone_near")} near a higher zone`);
console.log(`wind: ${tally("wind")}; ${nearCount("wind_near")} near a higher speed`);
console.log(`snow: ${tally("snow")}; ${nearCount("snow_near")} near a higher load`);
console.log(`${nearCount("wind_study")} within ${STUDY_MILES} miles of a special wind region, ${nearCount("snow_study")} of a No Data area`);
console.log(`${shownCount} distances to where a map shows a higher value`);
console.log(`${shoreCount} values taken from the nearest area, off the drawn shore`);
console.log(`on no map at all: ${rows.filter((r) => r[col("zone")] === "" && r[col("wind")] === "" && r[col("snow")] === "").length}`);
console.log(`${ms.toFixed(0)} ms`);

const show = new Set(process.argv.slice(2));
if (show.size) {
  console.log(HEADER.join("\t"));
  for (const r of rows) if (show.has(r[0])) console.log(r.join("\t"));
}
