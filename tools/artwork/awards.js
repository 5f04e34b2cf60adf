import { board, innerBull, outerBull, rays, single, thrownDart, triple } from './darts.js';
import { easeOut, group, lettering, paper, progress } from './svg.js';

const landing = (index) => 0.25 + index * 0.25;

/** Three darts land one by one; the board then makes way for the award's name. */
function award(address, colour, label, [small, large], segments) {
  const scene = (time) => [
    board(
      colour,
      segments.filter((segment, index) => time >= landing(index)),
    ),
    segments.map(({ spot: [x, y] }, index) =>
      thrownDart({ spot: [x + (index - 1) * 3, y], turn: 125 + index * 26, colour }, time, landing(index)),
    ),
  ];
  return {
    address,
    colour,
    frame(time) {
      const shown = easeOut(progress(time, 0.95, 0.35));
      return [
        group({ at: [140, 0], opacity: 0.13 * shown }, rays(14, colour)),
        group({ at: [-165 * shown, 0], scale: 1.5 - 0.25 * shown }, scene(time)),
        group(
          { at: [142, 0], scale: 1.8 - 0.8 * shown, opacity: shown },
          lettering(small, -52, 44, colour),
          lettering(large, 22, Math.min(120, 400 / large.length), paper),
        ),
      ];
    },
    thumbnail: () => [group({ opacity: 0.3 }, rays(12, colour)), lettering(label, 0, 124, paper)],
  };
}

const thrice = (segment) => [segment, segment, segment];

export default [
  award('award/default_ton80', '#FFD84D', '180', ['TON 80', '180'], thrice(triple(20))),
  award('award/default_hat', '#FF5A6E', 'HAT', ['HAT', 'TRICK'], thrice(outerBull)),
  award('award/default_hton', '#FF9F43', 'HTN', ['HIGH', 'TON'], [triple(20), triple(20), triple(18)]),
  award('award/default_lton', '#3DDC97', 'LTN', ['LOW', 'TON'], [single(20), triple(20), single(20)]),
  award('award/default_horse', '#C9D2E3', 'WHS', ['WHITE', 'HORSE'], [triple(20), triple(18), triple(19)]),
  award('award/default_bed', '#3FA9FF', 'BED', ['3 IN THE', 'BED'], thrice(triple(19))),
  award('award/default_black', '#B48CFF', 'BLK', ['3 IN THE', 'BLACK'], thrice(innerBull)),
];
