import { refuse } from '../../core/errors.js';
import { day } from '../../support/time.js';
import { community, iconUrl } from '../community/index.js';
import { count } from '../play-data/tally.js';
import { legsOf } from './legs.js';
import { schedule } from './schedule.js';

export const unitIdOf = (match, playerId) =>
  match.sides.findIndex((side) => side.some(({ id }) => id === playerId)) + 1;
export const winnerOf = (match) => legsOf(match).at(-1).winnerUnitId;
const dayOf = (moment) => Math.floor(new Date(moment) / day);

function matchesOf(world, { playerId, opponentPlayerId, game }) {
  community(world).player(playerId);
  return schedule(world).filter((match) => {
    const own = unitIdOf(match, playerId);
    const isAgainst = !opponentPlayerId || ![0, own].includes(unitIdOf(match, opponentPlayerId));
    return own > 0 && isAgainst && (!game || match.game === game);
  });
}

function record(matches, playerId) {
  const finished = matches.filter((match) => match.isFinished);
  const win = count(finished, (match) => winnerOf(match) === unitIdOf(match, playerId));
  return { win, lose: finished.length - win };
}

const findMatch = (world, id) =>
  schedule(world).find((match) => match.id === id) ?? refuse('MatchHistoryNotFound');

export default {
  roots: {
    match: ({ input }, { world }) => findMatch(world, input.id),
    matches: ({ input }, { world }) => input.ids.map((id) => findMatch(world, id)),

    // The service's days are those of UTC.
    matches_of_day({ input }, { world }) {
      const all = matchesOf(world, input);
      const matches = all.filter(({ startAt }) => dayOf(startAt) === dayOf(input.date));
      const { win, lose } = record(matches, input.playerId);
      const previousDate = all.find(({ startAt }) => dayOf(startAt) < dayOf(input.date))?.startAt;
      return { matches, winMatchesCount: win, loseMatchesCount: lose, previousDate };
    },

    win_and_lose_count({ input }, { world }) {
      const recordIn = (game) => record(matchesOf(world, { ...input, game }), input.playerId);
      return { zeroOne: recordIn('ZeroOne'), cricket: recordIn('Cricket') };
    },
  },
  types: {
    MatchPlaySet: { legs: legsOf, winnerUnitId: winnerOf },
    MatchUnitPlayerAndResult: {
      id: ({ player }) => player.id,
      name: ({ player }) => player.player_name,
      kemuId: ({ player }) => player.kemu_id,
      countryCode: ({ player }) => player.user?.country_code,
      iconUrl: ({ player }, args, { world }) => player.user && iconUrl(player, world),
    },
  },
};
