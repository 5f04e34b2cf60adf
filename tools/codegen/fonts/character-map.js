// Reads and writes the character map of an OpenType font: which glyph draws each code point.

function format4(table, offset, map) {
  const segments = table.readUInt16BE(offset + 6) / 2;
  const ends = offset + 14;
  const starts = ends + segments * 2 + 2;
  const deltas = starts + segments * 2;
  const rangeOffsets = deltas + segments * 2;
  for (let segment = 0; segment < segments; ++segment) {
    const start = table.readUInt16BE(starts + segment * 2);
    const end = table.readUInt16BE(ends + segment * 2);
    const delta = table.readUInt16BE(deltas + segment * 2);
    const rangeOffset = table.readUInt16BE(rangeOffsets + segment * 2);
    for (let code = start; code <= end && code !== 0xffff; ++code) {
      let glyph = code;
      if (rangeOffset !== 0) {
        glyph = table.readUInt16BE(rangeOffsets + segment * 2 + rangeOffset + (code - start) * 2);
        if (glyph === 0) continue;
      }
      glyph = (glyph + delta) & 0xffff;
      if (glyph !== 0) map.set(code, glyph);
    }
  }
}

function format12(table, offset, map) {
  const groups = table.readUInt32BE(offset + 12);
  for (let group = 0; group < groups; ++group) {
    const at = offset + 16 + group * 12;
    const start = table.readUInt32BE(at);
    const end = table.readUInt32BE(at + 4);
    const glyph = table.readUInt32BE(at + 8);
    if (end < start || end > 0x10ffff) throw new Error('A character map group is out of range.');
    for (let code = start; code <= end; ++code) map.set(code, glyph + code - start);
  }
}

/**
 * The Unicode subtables, with their platform, encoding, place and format: formats 4 and 12 map code points,
 * and 14 holds variation sequences.
 */
function subtables(cmap) {
  const found = [];
  for (let index = 0; index < cmap.readUInt16BE(2); ++index) {
    const record = 4 + index * 8;
    const platform = cmap.readUInt16BE(record);
    const encoding = cmap.readUInt16BE(record + 2);
    const offset = cmap.readUInt32BE(record + 4);
    const unicode = platform === 0 || (platform === 3 && (encoding === 1 || encoding === 10));
    if (unicode) found.push({ platform, encoding, offset, format: cmap.readUInt16BE(offset) });
  }
  return found;
}

/** The map from code point to glyph, from the font's Unicode subtables of formats 4 and 12. */
export function readCharacterMap(tables) {
  const cmap = tables.get('cmap');
  if (!cmap) throw new Error('The font has no character map.');
  const map = new Map();
  // The 16-bit subtable first, so that the full one has the last word where both map a character.
  const readable = subtables(cmap).filter(({ format }) => format === 4 || format === 12);
  if (readable.length === 0) throw new Error('The font has no Unicode character map of format 4 or 12.');
  for (const { format, offset } of readable.sort((one, other) => one.format - other.format)) {
    (format === 4 ? format4 : format12)(cmap, offset, map);
  }
  return new Map([...map].sort(([one], [other]) => one - other));
}

/** Runs of consecutive code points drawn by consecutive glyphs, or by glyphs a fixed step apart. */
function runs(entries, sameRun) {
  const found = [];
  for (const [code, glyph] of entries) {
    const last = found.at(-1);
    if (last && code === last.end + 1 && sameRun(last, code, glyph)) {
      last.end = code;
    } else {
      found.push({ start: code, end: code, glyph });
    }
  }
  return found;
}

function writeFormat4(map) {
  const entries = [...map].filter(([code]) => code < 0xffff);
  const segments = runs(entries, (run, code, glyph) => glyph - code === run.glyph - run.start);
  segments.push({ start: 0xffff, end: 0xffff, glyph: 0 });
  const count = segments.length;
  const length = 16 + count * 8;
  if (length > 0xffff) throw new Error('The character map has too many runs for a format 4 subtable.');
  const table = Buffer.alloc(length);
  const searchRange = 2 ** Math.floor(Math.log2(count)) * 2;
  table.writeUInt16BE(4, 0);
  table.writeUInt16BE(length, 2);
  table.writeUInt16BE(count * 2, 6);
  table.writeUInt16BE(searchRange, 8);
  table.writeUInt16BE(Math.log2(searchRange / 2), 10);
  table.writeUInt16BE(count * 2 - searchRange, 12);
  segments.forEach(({ start, end, glyph }, index) => {
    table.writeUInt16BE(end, 14 + index * 2);
    table.writeUInt16BE(start, 16 + count * 2 + index * 2);
    // The last segment maps 0xFFFF to glyph 0, as every format 4 subtable must end.
    const delta = start === 0xffff ? 1 : (glyph - start) & 0xffff;
    table.writeUInt16BE(delta, 16 + count * 4 + index * 2);
  });
  return table;
}

function writeFormat12(map) {
  const groups = runs(map, (run, code, glyph) => glyph === run.glyph + code - run.start);
  const table = Buffer.alloc(16 + groups.length * 12);
  table.writeUInt16BE(12, 0);
  table.writeUInt32BE(table.length, 4);
  table.writeUInt32BE(groups.length, 12);
  groups.forEach(({ start, end, glyph }, index) => {
    table.writeUInt32BE(start, 16 + index * 12);
    table.writeUInt32BE(end, 20 + index * 12);
    table.writeUInt32BE(glyph, 24 + index * 12);
  });
  return table;
}

/** A character map of `map` in place of `cmap`, with the variation sequences of `cmap`. */
export function characterMapTable(cmap, map) {
  const short = writeFormat4(map);
  const full = writeFormat12(map);
  const sequences = subtables(cmap).find(({ format }) => format === 14);
  const parts = [
    { platform: 0, encoding: 3, table: short },
    { platform: 0, encoding: 4, table: full },
    { platform: 3, encoding: 1, table: short },
    { platform: 3, encoding: 10, table: full },
  ];
  if (sequences) {
    const length = cmap.readUInt32BE(sequences.offset + 2);
    const table = cmap.subarray(sequences.offset, sequences.offset + length);
    parts.splice(2, 0, { platform: 0, encoding: 5, table });
  }
  const bodies = [...new Set(parts.map(({ table }) => table))];
  const header = Buffer.alloc(4 + parts.length * 8);
  header.writeUInt16BE(parts.length, 2);
  const offsets = new Map();
  let offset = header.length;
  for (const body of bodies) {
    offsets.set(body, offset);
    offset += body.length;
  }
  parts.forEach(({ platform, encoding, table }, index) => {
    header.writeUInt16BE(platform, 4 + index * 8);
    header.writeUInt16BE(encoding, 6 + index * 8);
    header.writeUInt32BE(offsets.get(table), 8 + index * 8);
  });
  return Buffer.concat([header, ...bodies]);
}
