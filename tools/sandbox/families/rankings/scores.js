import { Random } from '../../support/random.js';
import { unitIdOf, winnerOf } from '../matches/index.js';
import { schedule } from '../matches/schedule.js';
import { awardsOf } from '../play-data/awards.js';
import { countUpGames, cricketCountUpGames } from '../play-data/count-up.js';
import { deltaShoot, halfIt, halvingGames } from '../play-data/halving.js';
import { historyOf } from '../play-data/history.js';
import { best, count, times } from '../play-data/tally.js';

const practiceGamesPerWeek = 5;

const award = (countOf) => (player, week, world) =>
  countOf(awardsOf(player, historyOf(world, player), { startAt: week.start, endAt: week.end - 1 }));

/** Practice games have no dates: the latest few are this week's, those before them last week's. */
const bestOf = (play) => (player, week) => {
  const games = play(player, (week.weeksAgo + 1) * practiceGamesPerWeek).slice(-practiceGamesPerWeek);
  return best(games, ({ score }) => score);
};

/** Only the ranking shows this game, so its scores simply follow the player's strength. */
function shootForceGames(player, wanted) {
  const random = new Random('shootForce', player.id);
  return times(wanted, () => ({ score: Math.round(player.ppr * random.between(4, 7)) }));
}

const tookPart = (match, player) => unitIdOf(match, player.id) > 0;
const won = (match, player) => tookPart(match, player) && winnerOf(match) === unitIdOf(match, player.id);

const onlineMatches = (game, counts) => (player, week, world) =>
  count(
    schedule(world),
    (match) =>
      match.game === game &&
      match.isOnline &&
      match.isFinished &&
      week.start <= match.startAt &&
      match.startAt < week.end &&
      counts(match, player),
  );

/** For each ranking, by the name in its root fields: a player's score in a week. */
export const scores = {
  online_zero_one_match_count: onlineMatches('ZeroOne', tookPart),
  online_cricket_match_count: onlineMatches('Cricket', tookPart),
  online_zero_one_match_win_count: onlineMatches('ZeroOne', won),
  online_cricket_match_win_count: onlineMatches('Cricket', won),
  bull_count: award(({ singleBull, doubleBull }) => singleBull + doubleBull),
  triple_20_count: award(({ triple20 }) => triple20),
  hat_trick_count: award(({ hat }) => hat),
  three_in_the_black_count: award(({ black }) => black),
  ton_80_count: award(({ ton80 }) => ton80),
  three_in_a_bed_count: award(({ bed }) => bed),
  white_horse_count: award(({ whitehorse }) => whitehorse),
  count_up_score: bestOf((player, wanted) => countUpGames(player, false, wanted)),
  cricket_count_up_score: bestOf(cricketCountUpGames),
  half_it_score: bestOf((player, wanted) => halvingGames(player, halfIt, wanted)),
  delta_shoot_score: bestOf((player, wanted) => halvingGames(player, deltaShoot, wanted)),
  shoot_force_score: bestOf(shootForceGames),
};
