import { round } from './numbers.js';

const ranks = ['C', 'CC', 'B', 'BB', 'A', 'AA', 'S', 'SS', 'Master', 'KemuMaster'];

/**
 * For each scale: the lowest rating of each rank, and the lowest 01 and Cricket average of the
 * ratings 1, 2, 3 and so on. The 01 average is per round on the 80 scale and per dart on the other.
 */
const scales = {
  80: {
    rankRatings: [1, 4, 6, 8, 10, 12, 14, 16, 18, 20],
    zeroOne: [0, 35, 40, 45, 51, 57, 63, 69.5, 75.5, 82, 89, 96, 103, 110, 116, 122, 127, 132, 137, 142],
    cricket: [0, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.45, 2.7, 3, 3.25, 3.5, 3.75, 4, 4.25, 4.5, 4.8, 5.1, 5.4, 5.7],
  },
  100: {
    rankRatings: [1, 4, 7, 10, 13, 16, 19, 22, 25, 28],
    zeroOne: [
      0, 10.65, 11.9, 13.15, 14.4, 15.65, 16.9, 18.15, 19.45, 20.75, 22.05, 23.35, 24.65, 25.95, 27.3, 28.65,
      30, 31.35, 32.7, 34.05, 35.4, 36.8, 38.2, 39.6, 41, 42.4, 43.8, 45.2, 46.6, 48,
    ],
    cricket: [
      0, 1.1, 1.2, 1.31, 1.46, 1.61, 1.76, 1.91, 2.06, 2.21, 2.36, 2.51, 2.66, 2.81, 2.96, 3.11, 3.26, 3.41,
      3.56, 3.71, 3.86, 4.07, 4.28, 4.49, 4.7, 4.96, 5.22, 5.48, 5.74, 6,
    ],
  },
};

/** The rating that an average earns. `scale` is 80 or 100, `game` "zeroOne" or "cricket". */
export function ratingOf(scale, game, average) {
  const floors = scales[scale][game];
  const index = floors.findLastIndex((floor) => floor <= average);
  if (index === floors.length - 1) return floors.length;
  const progress = (average - floors[index]) / (floors[index + 1] - floors[index]);
  return round(index + 1 + Math.min(progress, 0.99));
}

/** The average that earns a rating: the reverse of `ratingOf`. */
export function averageOf(scale, game, rating) {
  const floors = scales[scale][game];
  const index = Math.floor(rating) - 1;
  if (index >= floors.length - 1) return floors.at(-1);
  return round(floors[index] + (rating % 1) * (floors[index + 1] - floors[index]));
}

/** A rating's rank, the rank above it, and the rating at which that one begins. */
export function rankOf(scale, rating) {
  const { rankRatings } = scales[scale];
  const index = rankRatings.findLastIndex((floor) => floor <= rating);
  const next = Math.min(index + 1, ranks.length - 1);
  return { rank: ranks[index], nextRank: ranks[next], nextRating: rankRatings[next] };
}

function fieldsOnScale(scale, zeroOne, cricket) {
  const suffix = scale === 100 ? '_100' : '';
  const fields = (prefix, rating, distanceTo) => {
    const { rank, nextRank, nextRating } = rankOf(scale, rating);
    return {
      [`${prefix}rating_${scale}`]: rating,
      [`${prefix}rank${suffix}`]: rank,
      [`${prefix}next_rank${suffix}`]: nextRank,
      [`${prefix}up_to_next_rank${suffix}`]: Math.max(0, round(distanceTo(nextRating))),
    };
  };
  const zeroOneRating = ratingOf(scale, 'zeroOne', zeroOne);
  const cricketRating = ratingOf(scale, 'cricket', cricket);
  const overall = round((zeroOneRating + cricketRating) / 2);
  return {
    ...fields('zero_one_', zeroOneRating, (next) => averageOf(scale, 'zeroOne', next) - zeroOne),
    ...fields('cricket_', cricketRating, (next) => averageOf(scale, 'cricket', next) - cricket),
    ...fields('', overall, (next) => next - overall),
  };
}

/** The four averages with every rating and rank that follows from them, named as in `Player`. */
export function statsOf({ ppr, ppd_100, mpr, mpr_100 }) {
  return {
    ppr,
    ppd_100,
    mpr,
    mpr_100,
    ...fieldsOnScale(80, ppr, mpr),
    ...fieldsOnScale(100, ppd_100, mpr_100),
  };
}
