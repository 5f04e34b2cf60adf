import { board, innerBull, outerBull, thrownDart, triple } from './darts.js';
import { easeOut, group, paper, polar, progress, ring, shape, stroke, times } from './svg.js';

const landing = 0.4;

/** A close view of one segment, from which `burst` spreads when the dart lands. */
function hitEffect(address, colour, segment, burst) {
  const frame = (time) => {
    const hit = time >= landing;
    const [x, y] = segment.spot;
    const spread = easeOut(progress(time, landing, 0.9));
    return [
      group({ at: [-x * 3.4, -y * 3.4], scale: 3.4, opacity: 0.85 }, board(colour, hit ? [segment] : [])),
      group({ opacity: hit ? 1 - progress(time, 1.4, 0.4) : 0 }, burst(spread, colour)),
      thrownDart({ spot: [0, 0], turn: 130, colour: paper, scale: 2 }, time, landing),
    ];
  };
  return { address, colour, frame, thumbnail: () => frame(1.4) };
}

export default [
  hitEffect('hiteffect/default_hit_sbull', '#38D6E0', outerBull, (spread, colour) =>
    times(4, (index) =>
      group({ opacity: 1 - index * 0.22 }, ring(spread * (75 + index * 40), colour, 9 - index * 2)),
    ),
  ),
  hitEffect('hiteffect/default_hit_dbull', '#FF7A59', innerBull, (spread, colour) =>
    times(20, (index) =>
      group(
        { turn: index * 18, scale: spread * (index % 2 ? 0.7 : 1) },
        shape('M0 -40L9 -80L0 -190L-9 -80Z', index % 2 ? '#FFD84D' : colour),
      ),
    ),
  ),
  hitEffect('hiteffect/default_hit_t20', '#F078D0', triple(20), (spread, colour) =>
    times(6, (index) => {
      const bolt = times(5, (step) => polar(spread * (45 + step * 38), index * 60 + 40 + (step % 2) * 14));
      return [stroke(`M${bolt.join('L')}`, colour, 10), stroke(`M${bolt.join('L')}`, paper, 3)];
    }),
  ),
];
