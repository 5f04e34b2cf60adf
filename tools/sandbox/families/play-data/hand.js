import { clamp } from '../../support/numbers.js';
import { Random } from '../../support/random.js';
import { bull, marksOf, pointsOf, throwAt, triple } from './board.js';
import { mean, ratio, times } from './tally.js';

const trials = new Map();

/** What three darts at `target` are worth on average, when the hand scatters by `spread`. */
function averageWith(spread, target, worth) {
  const key = `${spread}@${target.number}`;
  if (!trials.has(key)) {
    const random = new Random('calibration');
    const darts = times(2000, () => throwAt(target, spread, random));
    trials.set(key, 3 * mean(darts, worth));
  }
  return trials.get(key);
}

/** The scatter that gives `average`. It is read between coarse trials, which all players share. */
function spreadFor(average, target, worth) {
  let [narrow, wide] = [3, 160];
  while (wide - narrow > 2) {
    const spread = (narrow + wide) / 2;
    if (averageWith(spread, target, worth) > average) narrow = spread;
    else wide = spread;
  }
  const [high, low] = [narrow, wide].map((spread) => averageWith(spread, target, worth));
  return narrow + (wide - narrow) * clamp(ratio(high - average, high - low), 0, 1);
}

/** Throws darts as well as a player's averages say. The same seed gives the same darts. */
export class Hand {
  constructor(spread, ...seed) {
    this.spread = spread;
    this.random = new Random(...seed);
  }

  static forPoints(player, ...seed) {
    return new Hand(spreadFor(player.ppr, bull, pointsOf), player.id, ...seed);
  }

  static forMarks(player, ...seed) {
    const marks = (dart) => (dart.number === 20 ? marksOf(dart) : 0);
    return new Hand(spreadFor(player.mpr, triple(20), marks), player.id, ...seed);
  }

  dart(target) {
    return throwAt(target, this.spread, this.random);
  }

  round(target) {
    return times(3, () => this.dart(target));
  }
}

/** The number of games that the service keeps the darts of, for each game and option. */
export const gamesKept = 30;

/** Plays a player's latest games, newest first: the latest 10 are the first of the latest 30. */
export function latestGames(player, wanted, play) {
  return times(player.hasPlayed ? Math.min(wanted ?? gamesKept, gamesKept) : 0, play);
}
