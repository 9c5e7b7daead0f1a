// assets/maps/projections.tsv: how each map projects longitude and latitude
// to its SVG's px, so that the program can find the point of a site on a map
// without d3. Each map script hands over the d3 projections it drew with
// (after their fitExtent); the rows hold the raw formula's constants, and
// every row is checked against d3 on a grid of points before it is written.
//
// A raw point (X, Y) of the formula is at (dx + k X, dy - k Y) in the SVG:
//   conic     X = r sin(n lambda), Y = r0 - r cos(n lambda), with
//             n = (sin lat1 + sin lat2) / 2, c = 1 + sin lat1 (2n - sin lat1),
//             r0 = sqrt(c) / n, r = sqrt(c - 2n sin phi) / n
//   mercator  X = lambda, Y = ln tan(pi/4 + phi/2)
// where lambda = lon - lon0 (wrapped to -pi..pi) and phi = lat, in radians.

import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { geoBounds } from "d3-geo";

export const PROJECTIONS_FILE = "projections.tsv";
export const HEADER = ["map", "part", "kind", "lon0", "lat1", "lat2", "k", "dx", "dy", "pxPerMile",
  "west", "south", "east", "north"];
// Rows are written map by map in this order, whichever script ran last.
export const MAP_ORDER = ["seismic_zones_48", "seismic_zones_ak_hi_pr", "wind_speeds", "snow_eastern",
  "snow_central", "snow_western"];

const MILES_PER_DEGREE_OF_LATITUDE = 69.05;
// The box of a part is the box of its land with this margin, in degrees.
const BOX_MARGIN = 0.5;
const TOLERANCE_PX = 1e-6;

const RAD = Math.PI / 180;

// The raw formula of a row (with numbers, as parsed from the file):
// [lon, lat] in degrees -> [X, Y].
export function rawProjection({ kind, lon0, lat1, lat2 }) {
  const lambdaOf = (lon) => {
    let lambda = (lon - lon0) * RAD;
    if (Math.abs(lambda) > Math.PI) lambda -= Math.round(lambda / (2 * Math.PI)) * 2 * Math.PI;
    return lambda;
  };
  if (kind === "mercator") {
    return (lon, lat) => [lambdaOf(lon), Math.log(Math.tan(Math.PI / 4 + (lat * RAD) / 2))];
  }
  const s1 = Math.sin(lat1 * RAD);
  const n = (s1 + Math.sin(lat2 * RAD)) / 2;
  const c = 1 + s1 * (2 * n - s1);
  const r0 = Math.sqrt(c) / n;
  return (lon, lat) => {
    const r = Math.sqrt(c - 2 * n * Math.sin(lat * RAD)) / n;
    const a = n * lambdaOf(lon);
    return [r * Math.sin(a), r0 - r * Math.cos(a)];
  };
}

// SVG px of a row -> [lon, lat], or null where no latitude gives the point.
export function svgInverse({ kind, lon0, lat1, lat2, k, dx, dy }) {
  const wrapDegrees = (d) => {
    const w = d - 360 * Math.round(d / 360);
    return w === -180 ? 180 : w;
  };
  if (kind === "mercator") {
    return (x, y) => {
      const X = (x - dx) / k, Y = (dy - y) / k;
      return [wrapDegrees(X / RAD + lon0), (2 * Math.atan(Math.exp(Y)) - Math.PI / 2) / RAD];
    };
  }
  const s1 = Math.sin(lat1 * RAD);
  const n = (s1 + Math.sin(lat2 * RAD)) / 2;
  const c = 1 + s1 * (2 * n - s1);
  const r0 = Math.sqrt(c) / n;
  return (x, y) => {
    const X = (x - dx) / k, Y = (dy - y) / k;
    const r0y = r0 - Y;
    const sign = r0y < 0 ? -1 : 1;
    let lambda = Math.atan2(X, Math.abs(r0y)) * sign;
    if (r0y * n < 0) lambda -= Math.PI * (X < 0 ? -1 : 1) * sign;
    lambda /= n;
    const s = (c - (X * X + r0y * r0y) * n * n) / (2 * n);
    if (s < -1 || s > 1) return null;
    return [wrapDegrees(lambda / RAD + lon0), Math.asin(s) / RAD];
  };
}

// [lon, lat] -> SVG px of a row.
export function svgProjection(row) {
  const raw = rawProjection(row);
  return (lon, lat) => {
    const [x, y] = raw(lon, lat);
    return [row.dx + row.k * x, row.dy - row.k * y];
  };
}

const sig12 = (v) => v.toPrecision(12);
// a longitude in -180..180, kept to the 0.01 degree of the boxes
const wrap = (lon) => Math.round((lon > 180 ? lon - 360 : lon < -180 ? lon + 360 : lon) * 1e9) / 1e9;
// the degrees of longitude a box spans
const boxSpan = (r) => (r.east >= r.west ? r.east - r.west : r.east + 360 - r.west);

// Whether a row's box holds a point.
export function boxHolds(r, lon, lat) {
  const inLon = r.west <= r.east ? lon >= r.west && lon <= r.east : lon >= r.west || lon <= r.east;
  return inLon && lat >= r.south && lat <= r.north;
}
const down = (v) => Math.floor(v * 100) / 100;
const up = (v) => Math.ceil(v * 100) / 100;

// The row of one part of a map. `land` is the GeoJSON of the land the part
// draws. The box of a land that crosses the 180th meridian (Alaska, with the
// Near Islands) has west > east: it holds the longitudes from west up to 180
// and from -180 up to east.
export function projectionRow(map, part, projection, land) {
  const [rl, rp, rg] = projection.rotate();
  if (rp !== 0 || rg !== 0) throw new Error(`${map} ${part}: only a rotation about the axis can be written`);
  const conic = typeof projection.parallels === "function";
  // d3 keeps these in radians: written back in degrees without the noise
  const degrees = (v) => Number(v.toPrecision(12)) || 0;
  const row = { map, part, kind: conic ? "conic" : "mercator", lon0: degrees(-rl) };
  if (conic) [row.lat1, row.lat2] = projection.parallels().map(degrees);

  const [[west, south], [east0, north]] = geoBounds(land);
  const east = east0 < west ? east0 + 360 : east0;
  const centre = [wrap((west + east) / 2), (south + north) / 2];

  // dx, dy from the part's centre as d3 and the raw formula project it
  const raw = rawProjection(row);
  const k = Number(sig12(projection.scale()));
  const [px, py] = projection(centre);
  const [cx, cy] = raw(...centre);
  const dx = Number(sig12(px - k * cx));
  const dy = Number(sig12(py + k * cy));
  Object.assign(row, { k, dx, dy });

  row.west = wrap(down(west - BOX_MARGIN));
  row.south = Math.max(-90, down(south - BOX_MARGIN));
  row.east = wrap(up(east + BOX_MARGIN));
  row.north = Math.min(90, up(north + BOX_MARGIN));
  const span = boxSpan(row);

  // The written numbers must give d3's points over the whole box.
  const svg = svgProjection(row);
  const steps = 40;
  let worst = 0;
  for (let i = 0; i <= steps; i++) {
    for (let j = 0; j <= steps; j++) {
      const lon = wrap(row.west + (span * i) / steps);
      const lat = row.south + ((row.north - row.south) * j) / steps;
      const [ex, ey] = projection([lon, lat]);
      const [gx, gy] = svg(lon, lat);
      worst = Math.max(worst, Math.abs(ex - gx), Math.abs(ey - gy));
    }
  }
  if (!(worst <= TOLERANCE_PX)) {
    throw new Error(`${map} ${part}: the raw formula is ${worst} px off d3's projection`);
  }

  const [ax, ay] = projection(centre);
  const [bx, by] = projection([centre[0], centre[1] + 1]);
  row.pxPerMile = Number(sig12(Math.hypot(bx - ax, by - ay) / MILES_PER_DEGREE_OF_LATITUDE));
  return row;
}

function formatRow(r) {
  const conic = r.kind === "conic";
  return [r.map, r.part, r.kind, String(r.lon0), conic ? String(r.lat1) : "", conic ? String(r.lat2) : "",
    sig12(r.k), sig12(r.dx), sig12(r.dy), sig12(r.pxPerMile),
    String(r.west), String(r.south), String(r.east), String(r.north)].join("\t");
}

// A point of a map belongs to the first of its rows whose box holds it, so
// the boxes of one map must not overlap.
function checkBoxes(rows) {
  for (let i = 0; i < rows.length; i++) {
    for (let j = i + 1; j < rows.length; j++) {
      const a = rows[i];
      const b = rows[j];
      const lonA = [a.west, a.west + boxSpan(a)];
      const lonB = [b.west, b.west + boxSpan(b)];
      const lonMeet = [-360, 0, 360].some((shift) => lonA[0] <= lonB[1] + shift && lonB[0] + shift <= lonA[1]);
      if (lonMeet && a.south <= b.north && b.south <= a.north) {
        throw new Error(`${a.map}: the boxes of ${a.part} and ${b.part} overlap`);
      }
    }
  }
}

// Replaces the rows of the maps in `rows` and keeps the others' rows.
export function writeProjections(outDir, rows) {
  const file = join(outDir, PROJECTIONS_FILE);
  const kept = new Map();
  const maps = new Set(rows.map((r) => r.map));
  if (existsSync(file)) {
    const lines = readFileSync(file, "utf8").split("\n").filter((l) => l);
    if (lines[0] !== HEADER.join("\t")) throw new Error(`${file}: unexpected header`);
    for (const line of lines.slice(1)) {
      const map = line.split("\t")[0];
      if (!maps.has(map)) kept.set(map, [...(kept.get(map) || []), line]);
    }
  }
  for (const map of maps) {
    if (!MAP_ORDER.includes(map)) throw new Error(`unknown map ${map}`);
    checkBoxes(rows.filter((r) => r.map === map));
    kept.set(map, rows.filter((r) => r.map === map).map(formatRow));
  }
  const out = [HEADER.join("\t")];
  for (const map of MAP_ORDER) out.push(...(kept.get(map) || []));
  writeFileSync(file, out.join("\n") + "\n");
}

// The rows as numbers, for reading the file back.
export function readProjections(outDir) {
  const lines = readFileSync(join(outDir, PROJECTIONS_FILE), "utf8").split("\n").filter((l) => l);
  if (lines[0] !== HEADER.join("\t")) throw new Error(`${PROJECTIONS_FILE}: unexpected header`);
  return lines.slice(1).map((line) => {
    const f = line.split("\t");
    const row = { map: f[0], part: f[1], kind: f[2] };
    HEADER.slice(3).forEach((name, i) => { row[name] = f[i + 3] === "" ? null : Number(f[i + 3]); });
    return row;
  });
}
