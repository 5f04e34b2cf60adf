// Scales the colour bitmaps of a font, its CBLC and CBDT tables, to another size.
import { readPng, scaledPicture } from './png.js';

const sizeRecord = 48;
const smallMetricsWithPng = 17;
/** Small metrics, then the rows of premultiplied BGRA pixels as they are, at the strike's 32 bits a pixel. */
const smallMetricsWithPixels = 1;
const smallMetricsLength = 5;
const bitsToThePixel = 32;

function scaledLineMetrics(metrics, scale) {
  const scaled = Buffer.from(metrics);
  // Ascender, descender and the widest glyph, then what is set to zero in a font that draws horizontally.
  scaled.writeInt8(Math.round(metrics.readInt8(0) * scale), 0);
  scaled.writeInt8(Math.round(metrics.readInt8(1) * scale), 1);
  scaled.writeUInt8(Math.round(metrics.readUInt8(2) * scale), 2);
  for (let at = 6; at < 10; ++at) scaled.writeInt8(Math.round(metrics.readInt8(at) * scale), at);
  return scaled;
}

/** The pixels of a picture premultiplied by their opacity, as blue, green, red and opacity. */
function premultipliedBgra({ pixels }) {
  const bgra = Buffer.alloc(pixels.length);
  for (let at = 0; at < pixels.length; at += 4) {
    const opacity = pixels[at + 3];
    for (let channel = 0; channel < 3; ++channel) {
      bgra[at + 2 - channel] = Math.round((pixels[at + channel] * opacity) / 255);
    }
    bgra[at + 3] = opacity;
  }
  return bgra;
}

/** The picture of premultiplied BGRA pixels, as straight RGBA. */
function straightRgba(width, height, bgra) {
  const pixels = Buffer.alloc(width * height * 4);
  for (let at = 0; at < pixels.length; at += 4) {
    const opacity = bgra[at + 3];
    for (let channel = 0; channel < 3; ++channel) {
      pixels[at + channel] =
        opacity > 0 ? Math.min(255, Math.round((bgra[at + 2 - channel] * 255) / opacity)) : 0;
    }
    pixels[at + 3] = opacity;
  }
  return { width, height, pixels };
}

/**
 * The glyph's picture and its small metrics at `scale` of their size, as a record of plain pixels (format 1).
 * FreeType decodes a PNG each time that it loads a glyph, which costs some 40 microseconds for an emoji of
 * the strike, and Qt 6.4 loads a colour glyph again each time that it measures it: plain pixels load in a
 * fraction of that, for three times the bytes.
 */
function scaledGlyph(strike, record, scale) {
  const [height, width] = [record[0], record[1]].map((side) => Math.max(1, Math.round(side * scale)));
  const metrics = Buffer.alloc(smallMetricsLength);
  metrics[0] = height;
  metrics[1] = width;
  metrics.writeInt8(Math.round(record.readInt8(2) * scale), 2);
  metrics.writeInt8(Math.round(record.readInt8(3) * scale), 3);
  metrics[4] = Math.round(record[4] * scale);
  return Buffer.concat([
    metrics,
    premultipliedBgra(scaledPicture(glyphPicture(strike, record), width, height)),
  ]);
}

/**
 * The one strike of colour bitmaps of the font: its size record, its pixels to the em, the image format of its
 * glyphs and its runs of glyphs, each glyph's record or none. Each glyph must have small metrics, then either
 * the length and the bytes of a PNG (image format 17, as in Noto Color Emoji) or plain pixels (format 1, as
 * this module writes them), found through offsets of 32 bits (index format 1).
 */
export function readStrike(tables) {
  const [locations, data] = [tables.get('CBLC'), tables.get('CBDT')];
  if (!locations || !data) throw new Error('The font has no colour bitmaps.');
  if (locations.readUInt32BE(4) !== 1)
    throw new Error('The font has more than one strike of colour bitmaps.');
  const size = locations.subarray(8, 8 + sizeRecord);
  const array = size.readUInt32BE(0);
  const formats = new Set();
  const runs = Array.from({ length: size.readUInt32BE(8) }, (unused, index) => {
    const entry = array + index * 8;
    const [first, last] = [locations.readUInt16BE(entry), locations.readUInt16BE(entry + 2)];
    const header = array + locations.readUInt32BE(entry + 4);
    const [indexFormat, imageFormat] = [locations.readUInt16BE(header), locations.readUInt16BE(header + 2)];
    formats.add(imageFormat);
    if (indexFormat !== 1 || ![smallMetricsWithPng, smallMetricsWithPixels].includes(imageFormat)) {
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
  if (formats.size > 1) throw new Error('The colour bitmaps are of more than one image format.');
  return { size, ppem: size[44], imageFormat: [...formats][0], runs };
}

/** The picture of a glyph's record in the strike, in straight RGBA. */
export function glyphPicture(strike, record) {
  const [height, width] = [record[0], record[1]];
  return strike.imageFormat === smallMetricsWithPng
    ? readPng(record.subarray(9, 9 + record.readUInt32BE(5)))
    : straightRgba(width, height, record.subarray(smallMetricsLength));
}

/** New CBLC and CBDT tables whose one strike holds the font's pictures at `ppem` pixels to the em. */
export function scaledStrike(tables, ppem) {
  const strike = readStrike(tables);
  const { size, runs } = strike;
  const scale = ppem / size[44];
  const glyphData = [Buffer.from([0, 3, 0, 0])];
  let dataLength = 4;
  const subtables = runs.map(({ first, last, glyphs }) => {
    const offsets = [0];
    for (const record of glyphs) {
      const scaled = record ? scaledGlyph(strike, record, scale) : Buffer.alloc(0);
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
    newArray.writeUInt16BE(smallMetricsWithPixels, subtableAt + 2);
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
  newSize[46] = bitsToThePixel;
  return {
    CBLC: Buffer.concat([tables.get('CBLC').subarray(0, 8), newSize, newArray]),
    CBDT: Buffer.concat(glyphData),
  };
}
