import { Random } from '../../support/random.js';
import { bull, marksOf, pointsOf, throwAt, triple } from './board.js';
import { mean, times } from './tally.js';

/** The scatter with which three darts at `target` are worth `average`. */
function calibrate(average, target, worth) {
  let [narrow, wide] = [3, 160];
  while (wide - narrow > 0.1) {
    const spread = (narrow + wide) / 2;
    const random = new Random('calibration');
    const darts = times(2000, () => throwAt(target, spread, random));
    if (3 * mean(darts, worth) > average) narrow = spread;
    else wide = spread;
  }
  return wide;
}

const spreads = new Map();

function spreadFor(average, target, worth) {
  const key = `${average}@${target.number}`;
  if (!spreads.has(key)) spreads.set(key, calibrate(average, target, worth));
  return spreads.get(key);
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
