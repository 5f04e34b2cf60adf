// A soft-tip board, in millimetres. A segment is a `number` (25 for the bull, 0 off the board) and a `ring`.

const wedge = Math.PI / 10;
const wedgeNumbers = [20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5];

const rings = {
  InnerBull: { edge: 8, aim: 0, marks: 2 },
  OuterBull: { edge: 22, aim: 0, marks: 1 },
  InnerSingle: { edge: 105, aim: 80, marks: 1 },
  Triple: { edge: 125, aim: 115, marks: 3 },
  OuterSingle: { edge: 177, aim: 151, marks: 1 },
  Double: { edge: 197, aim: 187, marks: 2 },
};
const ringsOutwards = Object.keys(rings);

export const numbers = wedgeNumbers.map((number, index) => index + 1);
export const bull = { number: 25, ring: 'InnerBull' };
export const single = (number) => (number === 25 ? bull : { number, ring: 'OuterSingle' });
export const double = (number) => (number === 25 ? bull : { number, ring: 'Double' });
export const triple = (number) => (number === 25 ? bull : { number, ring: 'Triple' });

export const isBull = (dart) => dart.number === 25;
export const isInnerBull = (dart) => dart.ring === 'InnerBull';
export const isDouble = (dart) => dart.ring === 'Double';
export const isTriple = (dart) => dart.ring === 'Triple';
export const isTwenty = (dart) => dart.number === 20;
export const isTriple20 = (dart) => isTwenty(dart) && isTriple(dart);

/** Three darts in one double or triple. */
export const isBed = (darts) =>
  darts.length === 3 &&
  (darts.every(isDouble) || darts.every(isTriple)) &&
  darts.every((dart) => dart.number === darts[0].number);

export const marksOf = (dart) => rings[dart.ring]?.marks ?? 0;

/** A fat bull counts 50 all over. */
export const pointsOf = (dart, separatedBull) =>
  isBull(dart) && !separatedBull ? 50 : dart.number * marksOf(dart);

/** How field names spell a number. */
export const nameOf = (number) => (number === 25 ? 'Bull' : `${number}`);

/** The segment that a dart aimed at `target` lands in, when the hand scatters by `spread`. */
export function throwAt(target, spread, random) {
  const angle = wedgeNumbers.indexOf(target.number) * wedge;
  const x = random.normal(rings[target.ring].aim * Math.sin(angle), spread);
  const y = random.normal(rings[target.ring].aim * Math.cos(angle), spread);
  const distance = Math.hypot(x, y);
  const ring = ringsOutwards.find((name) => distance < rings[name].edge);
  if (!ring) return { number: 0, ring: 'Miss' };
  return { number: ring.endsWith('Bull') ? 25 : wedgeNumbers.at(Math.round(Math.atan2(x, y) / wedge)), ring };
}
