import { disc, group, ink, paper, polar, progress, ring, sector, shape, stroke, times } from './svg.js';

const numbers = [20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5];
const bands = { innerSingle: [14, 50], triple: [50, 60], single: [60, 90], double: [90, 100] };

function bandOf(band, number) {
  const angle = numbers.indexOf(number) * 18;
  const [inner, outer] = bands[band];
  return {
    spot: polar((inner + outer) / 2, angle),
    draw: (fill) => sector(inner + 0.4, outer - 0.4, angle - 8.6, angle + 8.6, fill),
  };
}

// A segment knows the `spot` where a dart lands in it and can `draw` itself.
export const triple = (number) => bandOf('triple', number);
export const single = (number) => bandOf('single', number);
export const outerBull = { spot: [7, -7], draw: (fill) => ring(10, fill, 7) };
export const innerBull = { spot: [0, 0], draw: (fill) => disc(6, fill) };

/** A dark board of radius 108, with the segments `lit` in `colour`. */
export const board = (colour, lit = []) => [
  disc(108, ink),
  ring(108, colour, 1.5),
  numbers.map((number, index) =>
    Object.keys(bands).map((band, depth) =>
      bandOf(band, number).draw(
        [
          ['#1B1F29', '#2E3342'],
          ['#596178', '#3C4356'],
        ][depth % 2][index % 2],
      ),
    ),
  ),
  outerBull.draw('#596178'),
  innerBull.draw('#232733'),
  lit.map((segment) => segment.draw(colour)),
];

/** A dart 80 long, with its point at the origin and its flight straight up. */
export const dart = (colour) => [
  stroke('M0 0V-70', paper, 1.6),
  stroke('M0 -17V-38', paper, 5.5),
  shape('M0 -52L10 -64V-80L0 -75L-10 -80V-64Z', colour),
  stroke('M0 -52V-74', ink, 0.8),
];

/** A dart that flies in along its own axis and sticks in `spot` at the time `landing`. */
export function thrownDart({ spot, turn, colour, scale = 1 }, time, landing) {
  const share = progress(time, landing - 0.15, 0.15);
  const flying = group({ at: [0, -160 * (1 - share)] }, dart(colour));
  return group({ at: spot, turn, scale, opacity: share }, flying);
}

export const rays = (count, colour) =>
  times(count, (index) => sector(0, 640, (index * 360) / count, ((index + 0.45) * 360) / count, colour));
