import { numbers } from './board.js';

// Every figure of an empty list is 0, which is what a player who has never played is told.

export const sum = (items, value) => items.reduce((total, item) => total + value(item), 0);
export const count = (items, test) => items.filter(test).length;
export const ratio = (part, whole) => (whole === 0 ? 0 : part / whole);
export const mean = (items, value) => ratio(sum(items, value), items.length);
export const rate = (items, test) => ratio(count(items, test), items.length);
export const best = (items, value) => Math.max(0, ...items.map(value));
export const times = (length, make) => Array.from({ length }, (unused, index) => make(index));

/** Merges the fields that each item gives. */
export const fieldsOf = (items, fields) => Object.assign({}, ...items.map(fields));

/** The share of the darts in each of the 82 segments. */
export function hitRates(darts) {
  const segments = [
    ...['InnerSingle', 'OuterSingle', 'Double', 'Triple'].flatMap((ring) =>
      numbers.map((number) => ({ name: ring + number, ring, number })),
    ),
    ...['OuterBull', 'InnerBull'].map((ring) => ({ name: ring, ring, number: 25 })),
  ];
  return fieldsOf(segments, ({ name, ring, number }) => ({
    [`hit${name}RateAverage`]: rate(darts, (dart) => dart.ring === ring && dart.number === number),
  }));
}
