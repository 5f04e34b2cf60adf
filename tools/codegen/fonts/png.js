// Reads the PNG pictures of a colour bitmap font, and scales them down.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

/** The rows of the picture with their filters undone. */
function unfilter(data, rowBytes, height, step) {
  const rows = Buffer.alloc(rowBytes * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (rowBytes + 1)];
    const source = data.subarray(y * (rowBytes + 1) + 1, (y + 1) * (rowBytes + 1));
    const row = rows.subarray(y * rowBytes, (y + 1) * rowBytes);
    const above = y > 0 ? rows.subarray((y - 1) * rowBytes, y * rowBytes) : Buffer.alloc(rowBytes);
    if (filter > 4) throw new Error(`A PNG row has the unknown filter ${filter}.`);
    for (let x = 0; x < rowBytes; ++x) {
      const left = x >= step ? row[x - step] : 0;
      const up = above[x];
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) predicted = paeth(left, up, x >= step ? above[x - step] : 0);
      row[x] = (source[x] + predicted) & 0xff;
    }
  }
  return rows;
}

/** A picture of 8-bit RGBA pixels, not premultiplied, from a PNG of true colour or of a palette. */
export function readPng(png) {
  if (!png.subarray(0, 8).equals(signature)) throw new Error('The picture is no PNG.');
  const chunks = new Map();
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') data.push(body);
    else chunks.set(type, body);
    at += 12 + length;
  }
  const header = chunks.get('IHDR');
  const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
  const [depth, colourType, interlace] = [header[8], header[9], header[12]];
  const channels = { 2: 3, 3: 1, 6: 4 }[colourType];
  if (!channels || interlace !== 0 || (colourType !== 3 && depth !== 8)) {
    throw new Error(
      `A PNG of colour type ${colourType}, depth ${depth} and interlace ${interlace} is not read.`,
    );
  }
  const rowBytes = Math.ceil((width * channels * depth) / 8);
  const rows = unfilter(
    inflateSync(Buffer.concat(data)),
    rowBytes,
    height,
    Math.max(1, (channels * depth) / 8),
  );
  const palette = chunks.get('PLTE');
  const opacity = chunks.get('tRNS') ?? Buffer.alloc(0);
  const pixels = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 4;
      if (colourType === 3) {
        const bit = x * depth;
        const index = (rows[y * rowBytes + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        pixels[at] = palette[index * 3];
        pixels[at + 1] = palette[index * 3 + 1];
        pixels[at + 2] = palette[index * 3 + 2];
        pixels[at + 3] = index < opacity.length ? opacity[index] : 255;
      } else {
        for (let channel = 0; channel < channels; ++channel)
          pixels[at + channel] = rows[y * rowBytes + x * channels + channel];
        if (channels === 3) pixels[at + 3] = 255;
      }
    }
  }
  return { width, height, pixels };
}

/** For each pixel of a line of `to`, the pixels of a line of `from` that it covers, and by how much. */
function coverage(from, to) {
  const scale = from / to;
  return Array.from({ length: to }, (unused, target) => {
    const [start, end] = [target * scale, (target + 1) * scale];
    const covered = [];
    for (let source = Math.floor(start); source < Math.min(Math.ceil(end), from); ++source) {
      covered.push([source, (Math.min(end, source + 1) - Math.max(start, source)) / scale]);
    }
    return covered;
  });
}

/** The picture at `width` by `height`, each pixel the average of what it covers, weighed by opacity. */
export function scaledPicture(picture, width, height) {
  const columns = coverage(picture.width, width);
  const rows = coverage(picture.height, height);
  const pixels = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const sum = [0, 0, 0, 0];
      for (const [sourceY, weightY] of rows[y]) {
        for (const [sourceX, weightX] of columns[x]) {
          const at = (sourceY * picture.width + sourceX) * 4;
          const weight = weightX * weightY * picture.pixels[at + 3];
          for (let channel = 0; channel < 3; ++channel) sum[channel] += picture.pixels[at + channel] * weight;
          sum[3] += weight;
        }
      }
      const at = (y * width + x) * 4;
      for (let channel = 0; channel < 3; ++channel) {
        pixels[at + channel] = sum[3] > 0 ? Math.round(sum[channel] / sum[3]) : 0;
      }
      pixels[at + 3] = Math.round(sum[3]);
    }
  }
  return { width, height, pixels };
}
