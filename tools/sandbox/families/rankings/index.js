import { defineState } from '../../core/world.js';
import { connection } from '../../support/paging.js';
import { day } from '../../support/time.js';
import { community, iconUrl } from '../community/index.js';
import { fieldsOf } from '../play-data/tally.js';
import { scores } from './scores.js';

/** The service's weeks begin on Monday, in UTC. */
function weekOf(world, weeksAgo) {
  const now = world.now();
  const daysSinceMonday = (now.getUTCDay() + 6) % 7;
  const start = (Math.floor(now / day) - daysSinceMonday - 7 * weeksAgo) * day;
  return { weeksAgo, start, end: start + 7 * day };
}

const tables = defineState(() => new Map());

/** The players of deleted accounts: the weeks they scored in still rank them, under a name of nobody's. */
const departed = defineState(() => []);

export const deletedPlayer = 'deleted player';

/** Those who scored in a week, best first. Of two with the same score, the older player leads. */
function tableOf(world, ranking, week) {
  const key = `${ranking}@${week.start}`;
  if (!tables(world).has(key)) {
    const table = [...community(world).players, ...departed(world)]
      .filter((player) => player.hasPlayed)
      .map((player) => ({ player, score: scores[ranking](player, week, world) }))
      .filter(({ score }) => score > 0)
      .sort((first, second) => second.score - first.score);
    tables(world).set(key, table);
  }
  return tables(world).get(key);
}

const passes = (player, filter) =>
  (!filter?.countryCode || filter.countryCode === player.user.country_code) &&
  (!filter?.boardType || filter.boardType === player.board_size);

const rowOf = ({ player, score }, world) => {
  const present = community(world).findPlayer(player.id);
  return {
    id: player.id,
    kemuId: present ? player.kemu_id : deletedPlayer,
    name: present ? player.player_name : deletedPlayer,
    countryCode: player.user.country_code,
    iconUrl: present ? iconUrl(player, world) : null,
    rank80: player.rank,
    rank100: player.rank_100,
    score,
  };
};

/** A ranking's two root fields: a page of it, and one player's place in it. */
function rootsOf(name, ranking, weeksAgo) {
  const standings = (world, filter) =>
    tableOf(world, ranking, weekOf(world, weeksAgo)).filter(({ player }) => passes(player, filter));
  return {
    [name]: ({ input }, { world }) =>
      connection(
        standings(world, input.filter).map((entry) => rowOf(entry, world)),
        input.pagination,
      ),
    [`${name}_player_position_and_score`]({ input }, { world }) {
      const entries = standings(world, input.filter);
      const index = entries.findIndex(({ player }) => player.id === input.playerId);
      return index < 0 ? null : { position: index + 1, score: entries[index].score };
    },
  };
}

export default {
  events: {
    accountDeleted: (account, world) => departed(world).push(...account.player),
  },
  roots: fieldsOf(Object.keys(scores), (ranking) => ({
    ...rootsOf(`current_weekly_${ranking}_ranking`, ranking, 0),
    ...rootsOf(`previous_weekly_${ranking}_ranking`, ranking, 1),
  })),
};
