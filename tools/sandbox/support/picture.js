import { deflateSync } from 'node:zlib';
import { clamp } from './numbers.js';

// A shape gives the signed distance of a point from its outline, negative inside. A paint is a
// colour 0xRRGGBB, or a function that gives one for a point. Both measure in pixels.

export const everywhere = () => -Infinity;

export const circle = (centerX, centerY, radius) => (x, y) =>
  Math.sqrt((x - centerX) ** 2 + (y - centerY) ** 2) - radius;

export const ring = (centerX, centerY, inner, outer) =>
  without(circle(centerX, centerY, outer), circle(centerX, centerY, inner));

export const box =
  (left, top, width, height, radius = 0) =>
  (x, y) => {
    const dx = Math.abs(x - left - width / 2) - width / 2 + radius;
    const dy = Math.abs(y - top - height / 2) - height / 2 + radius;
    return Math.sqrt(Math.max(dx, 0) ** 2 + Math.max(dy, 0) ** 2) + Math.min(Math.max(dx, dy), 0) - radius;
  };

export const line = (fromX, fromY, toX, toY, width) => (x, y) => {
  const [dx, dy] = [toX - fromX, toY - fromY];
  const along = clamp(((x - fromX) * dx + (y - fromY) * dy) / (dx * dx + dy * dy), 0, 1);
  return Math.sqrt((x - fromX - along * dx) ** 2 + (y - fromY - along * dy) ** 2) - width / 2;
};

/** Every other one of `count` wedges around a centre, as on a dartboard. */
export const wedges = (centerX, centerY, count) => (x, y) =>
  (-Math.cos((Math.atan2(x - centerX, centerY - y) * count) / 2) * circle(centerX, centerY, 0)(x, y) * 2) /
  count;

export const overlap = (first, second) => (x, y) => Math.max(first(x, y), second(x, y));

export const without = (shape, hole) => (x, y) => Math.max(shape(x, y), -hole(x, y));

export function mix(from, to, share) {
  const channel = (shift) =>
    Math.round(((from >> shift) & 255) * (1 - share) + ((to >> shift) & 255) * share) << shift;
  return channel(16) | channel(8) | channel(0);
}

/** From one colour at the top left corner to another at the point (`toX`, `toY`). */
export const gradient = (from, to, toX, toY) => (x, y) =>
  mix(from, to, clamp((x * toX + y * toY) / (toX * toX + toY * toY), 0, 1));

const crcTable = Array.from({ length: 256 }, (unused, value) => {
  for (let bit = 0; bit < 8; bit += 1) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value;
});

function chunk(type, data) {
  const bytes = Buffer.concat([Buffer.alloc(4), Buffer.from(type), data, Buffer.alloc(4)]);
  const crc = bytes.subarray(4, -4).reduce((sum, byte) => crcTable[(sum ^ byte) & 255] ^ (sum >>> 8), -1);
  bytes.writeUInt32BE(data.length);
  bytes.writeInt32BE(~crc, bytes.length - 4);
  return bytes;
}

/** An opaque picture, painted shape over shape with smooth edges. */
export class Picture {
  #pixels;

  constructor(width, height, background = 0) {
    this.width = width;
    this.height = height;
    this.#pixels = new Uint32Array(width * height);
    this.fill(everywhere, background);
  }

  fill(shape, paint, opacity = 1) {
    for (let y = 0; y < this.height; y += 1) {
      for (let x = 0; x < this.width; x += 1) {
        const cover = clamp(0.5 - shape(x + 0.5, y + 0.5), 0, 1) * opacity;
        if (cover === 0) continue;
        const index = y * this.width + x;
        this.#pixels[index] = mix(
          this.#pixels[index],
          typeof paint === 'function' ? paint(x, y) : paint,
          cover,
        );
      }
    }
    return this;
  }

  toPng() {
    // Each row begins with its filter type, 0 for none.
    const rows = Buffer.alloc((this.width * 3 + 1) * this.height);
    this.#pixels.forEach((pixel, index) =>
      rows.writeUIntBE(pixel, index * 3 + Math.floor(index / this.width) + 1, 3),
    );
    const header = Buffer.from([0, 0, 0, 0, 0, 0, 0, 0, 8, 2, 0, 0, 0]);
    header.writeUInt32BE(this.width, 0);
    header.writeUInt32BE(this.height, 4);
    return Buffer.concat([
      Buffer.from('89504e470d0a1a0a', 'hex'),
      chunk('IHDR', header),
      chunk('IDAT', deflateSync(rows)),
      chunk('IEND', Buffer.alloc(0)),
    ]);
  }
}
