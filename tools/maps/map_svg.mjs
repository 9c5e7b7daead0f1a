// The pieces the map scripts share: projected polygons, smoothing, union,
// compact SVG path data and text elements, so that every map is written with
// the same rounding and the same type.

import polygonClipping from "polygon-clipping";

export const FONT = "Liberation Sans";
export const TEXT = "#1e1e1e";

export const round1 = (v) => Math.round(v * 10) / 10;
export const snap = (v) => Math.round(v * 1000) / 1000;

// GeoJSON (Multi)Polygon -> projected multipolygon for polygon-clipping.
export function projectGeometry(geom, projection) {
  const polys = geom.type === "Polygon" ? [geom.coordinates] : geom.coordinates;
  return polys.map((poly) => poly.map((ring) => ring.map((p) => projection(p).map(snap))));
}

// Chaikin corner cutting on a closed ring: turns the coarse control polygons
// into smooth contour-like outlines.
export function smoothRing(ring, passes = 4) {
  let pts = ring;
  for (let k = 0; k < passes; k++) {
    const next = [];
    for (let i = 0; i < pts.length; i++) {
      const a = pts[i];
      const b = pts[(i + 1) % pts.length];
      next.push([0.75 * a[0] + 0.25 * b[0], 0.75 * a[1] + 0.25 * b[1]]);
      next.push([0.25 * a[0] + 0.75 * b[0], 0.25 * a[1] + 0.75 * b[1]]);
    }
    pts = next;
  }
  return pts;
}

export function unionAll(polys) {
  if (polys.length === 0) return [];
  return polygonClipping.union(...polys.map((p) => [p]));
}

// Drops slivers left by the clipping that would not show at this size.
export function ringArea(ring) {
  let a = 0;
  for (let i = 0, n = ring.length; i < n; i++) {
    const p = ring[i];
    const q = ring[(i + 1) % n];
    a += p[0] * q[1] - q[0] * p[1];
  }
  return Math.abs(a / 2);
}

// Path data with rounded absolute positions, written as relative moves so
// the files stay small; the rounding is done before the differences, so no
// error builds up along a ring.
export function pathData(rings, closed) {
  let d = "";
  for (const ring of rings) {
    const pts = [];
    for (const p of ring) {
      const q = [round1(p[0]), round1(p[1])];
      const last = pts[pts.length - 1];
      if (!last || last[0] !== q[0] || last[1] !== q[1]) pts.push(q);
    }
    if (closed && pts.length > 1) {
      const f = pts[0];
      const l = pts[pts.length - 1];
      if (f[0] === l[0] && f[1] === l[1]) pts.pop();
    }
    if (pts.length < (closed ? 3 : 2)) continue;
    d += `M${num(pts[0][0])} ${num(pts[0][1])}`;
    let cmd = "";
    for (let i = 1; i < pts.length; i++) {
      const dx = round1(pts[i][0] - pts[i - 1][0]);
      const dy = round1(pts[i][1] - pts[i - 1][1]);
      d += (cmd === "l" ? "" : "l") + coordPair(dx, dy);
      cmd = "l";
    }
    if (closed) d += "z";
  }
  return d;
}

export function num(v) {
  let s = (Math.round(v * 10) / 10).toFixed(1);
  if (s.endsWith(".0")) s = s.slice(0, -2);
  if (s === "-0") s = "0";
  if (s.startsWith("0.")) s = s.slice(1);
  else if (s.startsWith("-0.")) s = "-" + s.slice(2);
  return s;
}

// Numbers separated by a space unless the next one starts with a minus sign.
export function coordPair(x, y) {
  const a = num(x);
  const b = num(y);
  return " " + a + (b.startsWith("-") ? "" : " ") + b;
}

export function multiPolygonRings(mp, minArea) {
  const rings = [];
  for (const poly of mp) {
    if (ringArea(poly[0]) < minArea) continue;
    for (const ring of poly) if (ringArea(ring) >= minArea) rings.push(ring);
  }
  return rings;
}

export function lineRings(geom, projection) {
  const lines = geom.type === "LineString" ? [geom.coordinates] : geom.coordinates;
  return lines.map((line) => line.map((p) => projection(p)));
}

export function esc(s) {
  return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

export function text(x, y, s, { size = 11, anchor = "start", weight = "normal", fill = TEXT, style } = {}) {
  const extra = (weight !== "normal" ? ` font-weight="${weight}"` : "") +
    (style ? ` font-style="${style}"` : "") +
    (anchor !== "start" ? ` text-anchor="${anchor}"` : "");
  return `<text x="${num(x)}" y="${num(y)}" font-family="${FONT}" font-size="${size}" fill="${fill}"${extra}>${esc(s)}</text>`;
}

// Ids of the filled areas: the program reads the value under a point off
// these paths, so every area of one value is `region-<value>-<n>` and every
// veil `veil-<n>`. Written as placeholders while a map is put together and
// numbered by numberAreas() over the finished document, so the counters run
// in document order whatever order the pieces were built in.
export const areaId = (value) => ` id="region-${value}-#"`;
export const veilId = () => ` id="veil-#"`;

export function numberAreas(svg) {
  const counts = new Map();
  return svg.replace(/ id="((?:region-[0-9a-z]+)|veil)-#"/g, (_, name) => {
    const n = (counts.get(name) || 0) + 1;
    counts.set(name, n);
    return ` id="${name}-${n}"`;
  });
}
