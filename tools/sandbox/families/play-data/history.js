import { defineState } from '../../core/world.js';
import { round } from '../../support/numbers.js';
import { Random } from '../../support/random.js';
import { statsOf } from '../../support/ranks.js';
import { day, hour, minute, todaysSession } from '../../support/time.js';
import { gamesKept } from './hand.js';
import { fieldsOf, mean, times } from './tally.js';

const daysOfHistory = 200;

/** For each game: the figures of one game, and the average of `Player` that each adds up to. */
const averages = {
  zeroOne: { ppr80: 'ppr', ppd100: 'ppd_100' },
  cricket: { mpr80: 'mpr', mpr100: 'mpr_100' },
};

/** When a player's games ended, newest first. The latest session is just over, so today has games. */
function gameTimes(player, game, now) {
  const sessions = new Random('sessions', player.id);
  const lengths = new Random('session lengths', player.id, game);
  return times(daysOfHistory, (daysAgo) => {
    if (daysAgo > 0 && !sessions.chance(0.45)) return [];
    const count = lengths.integer(daysAgo > 0 ? 1 : 4, 7);
    if (daysAgo === 0) return todaysSession(now, count, 11 * minute, minute);
    // An evening session of an earlier day ends before midnight, however late it is now.
    const end = Math.min(
      now - daysAgo * day - sessions.between(-hour, hour),
      now - (now % day) - (daysAgo - 1) * day - minute,
    );
    return times(count, (index) => end - index * 11 * minute);
  }).flat();
}

/** Form swings from game to game and was weaker long ago. The latest games give the player's averages. */
function seedGames(player, game, now) {
  const random = new Random('form', player.id, game);
  const played = gameTimes(player, game, now).map((at) => ({
    at,
    form: (1 - (0.12 * (now - at)) / (daysOfHistory * day)) * random.between(0.8, 1.2),
  }));
  const presentForm = mean(played.slice(0, gamesKept), ({ form }) => form);
  return played.map(({ at, form }) => ({
    at,
    ...fieldsOf(Object.entries(averages[game]), ([figure, average]) => ({
      [figure]: round((player[average] * form) / presentForm),
    })),
  }));
}

const histories = defineState(() => new WeakMap());

/** A player's `zeroOne` and `cricket` games, newest first: when each ended (`at`) and its figures. */
export function historyOf(world, player) {
  if (!histories(world).has(player)) {
    const now = world.now().getTime();
    const seed = (game) => ({ [game]: player.hasPlayed ? seedGames(player, game, now) : [] });
    histories(world).set(player, fieldsOf(Object.keys(averages), seed));
  }
  return histories(world).get(player);
}

export const playedBetween = (games, start, end) => games.filter(({ at }) => start <= at && at < end);

function averagesAt(history, game, moment) {
  const latest = playedBetween(history[game], -Infinity, moment).slice(0, gamesKept);
  return fieldsOf(Object.keys(averages[game]), (figure) => ({
    [figure]: round(mean(latest, (played) => played[figure])),
  }));
}

function ratingAt(history, moment) {
  const { ppr80, ppd100 } = averagesAt(history, 'zeroOne', moment);
  const { mpr80, mpr100 } = averagesAt(history, 'cricket', moment);
  if (ppr80 === 0 && mpr80 === 0) return { rating80: 0, rating100: 0 };
  const stats = statsOf({ ppr: ppr80, ppd_100: ppd100, mpr: mpr80, mpr_100: mpr100 });
  return { rating80: stats.rating_80, rating100: stats.rating_100 };
}

/** The games of the day that begins at `start`, in the order played, and the averages before them. */
export function activityOn(history, game, start) {
  return {
    playedGamesStatsList: playedBetween(history[game], start, start + day).reverse(),
    statsOfPreviousDay: averagesAt(history, game, start),
  };
}

export function ratingOn(history, start) {
  const played = Object.values(history).some((games) => playedBetween(games, start, start + day).length > 0);
  return {
    ratingOfTheDay: played ? ratingAt(history, start + day) : null,
    ratingOfThePreviousDay: ratingAt(history, start),
  };
}
