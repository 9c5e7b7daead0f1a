// Replaces every <text> of the given SVG files with its outline (a <path>) drawn in Liberation
// Sans from fonts-liberation, so that the pictures draw the same everywhere without a font lookup.
// Run once after editing a picture's text: node outline_text.mjs ../../assets/banner.svg ...
import fs from 'node:fs';
import opentype from 'opentype.js';

const faces = {
  normal: opentype.loadSync('/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf'),
  bold: opentype.loadSync('/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf'),
};

const attr = (tag, name) => {
  const m = tag.match(new RegExp(`\\s${name}="([^"]*)"`));
  return m ? m[1] : undefined;
};

for (const file of process.argv.slice(2)) {
  const svg = fs.readFileSync(file, 'utf8');
  const out = svg.replace(/<text\b([^>]*)>([^<]*)<\/text>/g, (whole, attrs, content) => {
    const tag = ' ' + attrs;
    const face = attr(tag, 'font-weight') === 'bold' ? faces.bold : faces.normal;
    const size = parseFloat(attr(tag, 'font-size') ?? '16');
    let x = parseFloat(attr(tag, 'x') ?? '0');
    const y = parseFloat(attr(tag, 'y') ?? '0');
    const text = content.replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>');
    const width = face.getAdvanceWidth(text, size);
    const anchor = attr(tag, 'text-anchor');
    if (anchor === 'middle') x -= width / 2;
    else if (anchor === 'end') x -= width;
    const d = face.getPath(text, x, y, size).toPathData(1);
    const fill = attr(tag, 'fill') ?? '#000000';
    return `<path d="${d}" fill="${fill}"><title>${content}</title></path>`;
  });
  fs.writeFileSync(file, out);
  console.log(`outlined the text of ${file}`);
}
