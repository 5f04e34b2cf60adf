// Scales the colour bitmaps of a font, its CBLC and CBDT tables, to another size.
import { readPng, scaledPicture, writePng } from './png.js';

const sizeRecord = 48;
const smallMetricsWithPng = 17;

function scaledLineMetrics(metrics, scale) {
  const scaled = Buffer.from(metrics);
  // Ascender, descender and the widest glyph, then what is set to zero in a font that draws horizontally.
  scaled.writeInt8(Math.round(metrics.readInt8(0) * scale), 0);
  scaled.writeInt8(Math.round(metrics.readInt8(1) * scale), 1);
  scaled.writeUInt8(Math.round(metrics.readUInt8(2) * scale), 2);
  for (let at = 6; at < 10; ++at) scaled.writeInt8(Math.round(metrics.readInt8(at) * scale), at);
  return scaled;
}

/** The glyph's picture and its small metrics at `scale` of their size, as a record of format 17. */
function scaledGlyph(record, scale) {
  const picture = glyphPicture(record);
  const [height, width] = [record[0], record[1]].map((side) => Math.max(1, Math.round(side * scale)));
  const png = writePng(scaledPicture(picture, width, height));
  const scaled = Buffer.alloc(9);
  scaled[0] = height;
  scaled[1] = width;
  scaled.writeInt8(Math.round(record.readInt8(2) * scale), 2);
  scaled.writeInt8(Math.round(record.readInt8(3) * scale), 3);
  scaled[4] = Math.round(record[4] * scale);
  scaled.writeUInt32BE(png.length, 5);
  return Buffer.concat([scaled, png]);
}

/**
 * The one strike of colour bitmaps of the font: its size record, its pixels to the em, and its runs of glyphs,
 * each glyph's record (small metrics, then the length and the bytes of a PNG) or none. Each glyph must be a PNG
 * with small metrics (image format 17), found through offsets of 32 bits (index format 1), as in Noto Color
 * Emoji.
 */
export function readStrike(tables) {
  const [locations, data] = [tables.get('CBLC'), tables.get('CBDT')];
  if (!locations || !data) throw new Error('The font has no colour bitmaps.');
  if (locations.readUInt32BE(4) !== 1)
    throw new Error('The font has more than one strike of colour bitmaps.');
  const size = locations.subarray(8, 8 + sizeRecord);
  const array = size.readUInt32BE(0);
  const runs = Array.from({ length: size.readUInt32BE(8) }, (unused, index) => {
    const entry = array + index * 8;
    const [first, last] = [locations.readUInt16BE(entry), locations.readUInt16BE(entry + 2)];
    const header = array + locations.readUInt32BE(entry + 4);
    const [indexFormat, imageFormat] = [locations.readUInt16BE(header), locations.readUInt16BE(header + 2)];
    if (indexFormat !== 1 || imageFormat !== smallMetricsWithPng) {
      throw new Error(
        `Colour bitmaps of index format ${indexFormat} and image format ${imageFormat} are not read.`,
      );
    }
    const base = locations.readUInt32BE(header + 4);
    const glyphs = Array.from({ length: last - first + 1 }, (unused, glyph) => {
      const at = header + 8 + glyph * 4;
      const [start, end] = [locations.readUInt32BE(at), locations.readUInt32BE(at + 4)];
      return end > start ? data.subarray(base + start, base + end) : null;
    });
    return { first, last, glyphs };
  });
  return { size, ppem: size[44], runs };
}

/** The picture of a glyph's record. */
export function glyphPicture(record) {
  return readPng(record.subarray(9, 9 + record.readUInt32BE(5)));
}

/** New CBLC and CBDT tables whose one strike holds the font's pictures at `ppem` pixels to the em. */
export function scaledStrike(tables, ppem) {
  const { size, runs } = readStrike(tables);
  const scale = ppem / size[44];
  const glyphData = [Buffer.from([0, 3, 0, 0])];
  let dataLength = 4;
  const subtables = runs.map(({ first, last, glyphs }) => {
    const offsets = [0];
    for (const record of glyphs) {
      const scaled = record ? scaledGlyph(record, scale) : Buffer.alloc(0);
      glyphData.push(scaled);
      offsets.push(offsets.at(-1) + scaled.length);
    }
    const subtable = { first, last, base: dataLength, offsets };
    dataLength += offsets.at(-1);
    return subtable;
  });

  const arrayLength = subtables.length * 8;
  const subtableLengths = subtables.map(({ offsets }) => 8 + offsets.length * 4);
  const newArray = Buffer.alloc(arrayLength + subtableLengths.reduce((sum, length) => sum + length, 0));
  let subtableAt = arrayLength;
  subtables.forEach(({ first, last, base, offsets }, index) => {
    newArray.writeUInt16BE(first, index * 8);
    newArray.writeUInt16BE(last, index * 8 + 2);
    newArray.writeUInt32BE(subtableAt, index * 8 + 4);
    newArray.writeUInt16BE(1, subtableAt);
    newArray.writeUInt16BE(smallMetricsWithPng, subtableAt + 2);
    newArray.writeUInt32BE(base, subtableAt + 4);
    offsets.forEach((offset, at) => newArray.writeUInt32BE(offset, subtableAt + 8 + at * 4));
    subtableAt += subtableLengths[index];
  });

  const newSize = Buffer.from(size);
  newSize.writeUInt32BE(8 + sizeRecord, 0);
  newSize.writeUInt32BE(newArray.length, 4);
  scaledLineMetrics(size.subarray(16, 28), scale).copy(newSize, 16);
  scaledLineMetrics(size.subarray(28, 40), scale).copy(newSize, 28);
  newSize[44] = ppem;
  newSize[45] = ppem;
  return {
    CBLC: Buffer.concat([tables.get('CBLC').subarray(0, 8), newSize, newArray]),
    CBDT: Buffer.concat(glyphData),
  };
}
