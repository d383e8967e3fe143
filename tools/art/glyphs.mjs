// Letters and numbers as SVG paths, for the signs drawn into pictures (the game's rasteriser
// draws no SVG text): the outlines of a TrueType font's glyphs, read from its glyf table.
import fs from 'node:fs';

export const DefaultFontFile = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf';

function readTables(data) {
  const tables = {};
  const count = data.readUInt16BE(4);
  for (let i = 0; i < count; ++i) {
    const at = 12 + 16 * i;
    tables[data.toString('latin1', at, at + 4)] = data.readUInt32BE(at + 8);
  }
  return tables;
}

// The Unicode-to-glyph map (format 4, the Basic Multilingual Plane).
function readCmap(data, cmap) {
  const subtables = data.readUInt16BE(cmap + 2);
  for (let i = 0; i < subtables; ++i) {
    const platform = data.readUInt16BE(cmap + 4 + 8 * i);
    const encoding = data.readUInt16BE(cmap + 6 + 8 * i);
    const at = cmap + data.readUInt32BE(cmap + 8 + 8 * i);
    if (data.readUInt16BE(at) !== 4 || !(platform === 3 && encoding === 1) && platform !== 0) continue;
    const segments = data.readUInt16BE(at + 6) / 2;
    const ends = at + 14;
    const starts = ends + 2 * segments + 2;
    const deltas = starts + 2 * segments;
    const offsets = deltas + 2 * segments;
    return (code) => {
      for (let s = 0; s < segments; ++s) {
        if (code > data.readUInt16BE(ends + 2 * s)) continue;
        const start = data.readUInt16BE(starts + 2 * s);
        if (code < start) return 0;
        const delta = data.readInt16BE(deltas + 2 * s);
        const offset = data.readUInt16BE(offsets + 2 * s);
        if (offset === 0) return (code + delta) & 0xffff;
        const glyph = data.readUInt16BE(offsets + 2 * s + offset + 2 * (code - start));
        return glyph === 0 ? 0 : (glyph + delta) & 0xffff;
      }
      return 0;
    };
  }
  throw new Error('the font has no Unicode map');
}

export class Font {
  constructor(file = DefaultFontFile) {
    this.data = fs.readFileSync(file);
    const t = readTables(this.data);
    this.tables = t;
    const d = this.data;
    this.unitsPerEm = d.readUInt16BE(t.head + 18);
    this.longLoca = d.readInt16BE(t.head + 50) === 1;
    this.ascender = d.readInt16BE(t.hhea + 4);
    this.descender = d.readInt16BE(t.hhea + 6);
    this.metrics = d.readUInt16BE(t.hhea + 34);
    this.glyphFor = readCmap(d, t.cmap);
  }

  advance(glyph) {
    const index = Math.min(glyph, this.metrics - 1);
    return this.data.readUInt16BE(this.tables.hmtx + 4 * index);
  }

  glyphRange(glyph) {
    const d = this.data;
    const loca = this.tables.loca;
    const start = this.longLoca ? d.readUInt32BE(loca + 4 * glyph) : 2 * d.readUInt16BE(loca + 2 * glyph);
    const end = this.longLoca ? d.readUInt32BE(loca + 4 * glyph + 4) : 2 * d.readUInt16BE(loca + 2 * glyph + 2);
    return [this.tables.glyf + start, end - start];
  }

  // The glyph's contours, each a list of [x, y, onCurve], in font units (y up).
  contours(glyph, dx = 0, dy = 0) {
    const d = this.data;
    const [at, length] = this.glyphRange(glyph);
    if (length === 0) return [];
    const count = d.readInt16BE(at);
    if (count < 0) return this.compositeContours(at, dx, dy);
    const ends = [];
    for (let i = 0; i < count; ++i) ends.push(d.readUInt16BE(at + 10 + 2 * i));
    const points = count ? ends[count - 1] + 1 : 0;
    let p = at + 10 + 2 * count;
    p += 2 + d.readUInt16BE(p);
    const flags = [];
    while (flags.length < points) {
      const flag = d[p++];
      flags.push(flag);
      if (flag & 8) for (let r = d[p++]; r > 0; --r) flags.push(flag);
    }
    const read = (short, same) => {
      const values = [];
      let value = 0;
      for (const flag of flags) {
        if (flag & short) value += (flag & same) ? d[p++] : -d[p++];
        else if (!(flag & same)) { value += d.readInt16BE(p); p += 2; }
        values.push(value);
      }
      return values;
    };
    const xs = read(2, 16);
    const ys = read(4, 32);
    const result = [];
    let first = 0;
    for (const end of ends) {
      const contour = [];
      for (let i = first; i <= end; ++i) contour.push([xs[i] + dx, ys[i] + dy, (flags[i] & 1) === 1]);
      result.push(contour);
      first = end + 1;
    }
    return result;
  }

  // Accented letters are other glyphs placed together; offsets only (no scaled parts).
  compositeContours(at, dx, dy) {
    const d = this.data;
    let p = at + 10;
    const result = [];
    for (let more = true; more;) {
      const flags = d.readUInt16BE(p);
      const glyph = d.readUInt16BE(p + 2);
      p += 4;
      let ox;
      let oy;
      if (flags & 1) { ox = d.readInt16BE(p); oy = d.readInt16BE(p + 2); p += 4; }
      else { ox = d.readInt8(p); oy = d.readInt8(p + 1); p += 2; }
      if (flags & 8) p += 2;
      else if (flags & 0x40) p += 4;
      else if (flags & 0x80) p += 8;
      result.push(...this.contours(glyph, dx + ox, dy + oy));
      more = (flags & 0x20) !== 0;
    }
    return result;
  }
}

const round = (v) => Number(v.toFixed(1));

// One line of text as a path: {d, width, height} in font units, the baseline at the descender
// below the top, y pointing down as in SVG.
export function textPath(text, font = new Font()) {
  let pen = 0;
  const commands = [];
  const top = font.ascender;
  for (const character of text) {
    const glyph = font.glyphFor(character.codePointAt(0));
    for (const contour of font.contours(glyph, pen, 0)) {
      const points = contour.map(([x, y, on]) => [x, top - y, on]);
      // Start on a point on the curve (or between two control points when none is).
      let start = points.findIndex((point) => point[2]);
      let ordered;
      if (start < 0) {
        const [a, b] = [points[0], points[1 % points.length]];
        ordered = [[(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, true], ...points.slice(1), points[0]];
      } else {
        ordered = [...points.slice(start), ...points.slice(0, start)];
      }
      commands.push(`M${round(ordered[0][0])} ${round(ordered[0][1])}`);
      for (let i = 1; i <= ordered.length; ++i) {
        const point = ordered[i % ordered.length];
        const previous = ordered[i - 1];
        if (point[2]) {
          if (previous[2]) commands.push(`L${round(point[0])} ${round(point[1])}`);
          continue;
        }
        const next = ordered[(i + 1) % ordered.length];
        const end = next[2] ? next : [(point[0] + next[0]) / 2, (point[1] + next[1]) / 2, true];
        commands.push(`Q${round(point[0])} ${round(point[1])} ${round(end[0])} ${round(end[1])}`);
        if (next[2]) ++i;
      }
      commands.push('Z');
    }
    pen += font.advance(glyph);
  }
  return {d: commands.join(''), width: pen, height: font.ascender - font.descender};
}
