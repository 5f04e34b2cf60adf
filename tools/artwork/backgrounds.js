import { board, dart, triple } from './darts.js';
import { group, lettering, paper, ring, shape, stroke, times } from './svg.js';

/** One, two or three Cricket marks. */
export const marks = (count, colour) =>
  [stroke('M-15 15L15 -15', colour, 6), stroke('M-15 -15L15 15', colour, 6), ring(27, colour, 6)].slice(
    0,
    count,
  );

/** The thumbnail shows the `label` in place of the `ornament`. */
function background({ address, colour, label, pattern, ornament = [] }) {
  return {
    address,
    colour,
    frame: () => [pattern(colour), ornament],
    thumbnail: () => [group({ opacity: 0.5 }, pattern(colour)), lettering(label, 0, 170, paper)],
  };
}

export default [
  {
    address: 'bg/default_01',
    colour: '#FF5A6E',
    label: '01',
    pattern: (colour) => [
      times(6, (index) =>
        group(
          { at: [index * 70 - 330, 0], opacity: 0.3 - index * 0.045 },
          shape('M60 -180h40L-20 180h-40Z', colour),
        ),
      ),
      group({ at: [215, 50], scale: 2, turn: 12 }, board(colour, [triple(20), triple(19)])),
    ],
    ornament: group({ at: [-155, -80] }, lettering('501', 0, 110, paper)),
  },
  {
    address: 'bg/default_cr',
    colour: '#3FA9FF',
    label: 'CR',
    pattern: (colour) =>
      group(
        { turn: -12 },
        times(54, (index) => {
          const [column, row] = [index % 9, Math.floor(index / 9)];
          const count = 1 + ((column + row * 2) % 3);
          return group(
            { at: [column * 84 - 336, row * 84 - 210], opacity: count ** 2 / 11 },
            marks(count, colour),
          );
        }),
      ),
  },
  {
    address: 'bg/default_practice',
    colour: '#3DDC97',
    label: 'PR',
    pattern: (colour) =>
      times(9, (index) =>
        group({ at: [-120, 50], opacity: 0.85 * 0.72 ** index }, ring(14 + index * 52, colour, 24)),
      ),
    ornament: [45, 66, 87].map((turn) => group({ at: [-120, 50], turn, scale: 3 }, dart(paper))),
  },
].map(background);
