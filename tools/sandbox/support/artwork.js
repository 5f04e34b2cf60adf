import { circle, gradient, line, overlap, ring, wedges } from './picture.js';

export const backdrops = [
  [0xff8a65, 0xd81b60],
  [0x4dd0e1, 0x1565c0],
  [0xffd54f, 0xf4511e],
  [0x81c784, 0x00796b],
  [0xb39ddb, 0x4527a0],
  [0xf8bbd0, 0x8e24aa],
  [0x90caf9, 0x3949ab],
  [0xdce775, 0x2e7d32],
  [0x90a4ae, 0x37474f],
];

/** A diagonal gradient for a picture of the given size. */
export function backdrop(random, width, height) {
  return gradient(...random.pick(backdrops), width, height);
}

export function paintDartboard(picture, x, y, radius) {
  const [red, green] = [0xe53935, 0x1fa463];
  const dark = wedges(x, y, 20);
  picture
    .fill(circle(x, y, radius), 0x16181d)
    .fill(circle(x, y, radius * 0.86), 0xf3ead3)
    .fill(overlap(circle(x, y, radius * 0.86), dark), 0x23262d);
  for (const band of [ring(x, y, radius * 0.77, radius * 0.86), ring(x, y, radius * 0.45, radius * 0.54)]) {
    picture.fill(band, green).fill(overlap(band, dark), red);
  }
  return picture.fill(circle(x, y, radius * 0.15), green).fill(circle(x, y, radius * 0.07), red);
}

/** A dart with its point at (`x`, `y`) and its flight up to the right. */
export function paintDart(picture, x, y, length, flightColour) {
  const at = (along, across = 0) => [
    x + (along + across) * length * Math.SQRT1_2,
    y - (along - across) * length * Math.SQRT1_2,
  ];
  const stroke = (from, to, width, colour) => picture.fill(line(...from, ...to, width * length), colour);
  for (const side of [-1, 1]) {
    stroke(at(0.72), at(0.83, side * 0.08), 0.08, flightColour);
    stroke(at(0.83, side * 0.065), at(0.96, side * 0.065), 0.12, flightColour);
  }
  stroke(at(0), at(0.95), 0.022, 0xffffff);
  return stroke(at(0.2), at(0.48), 0.07, 0xe3e7ec);
}
