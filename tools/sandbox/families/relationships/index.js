import { defineState } from '../../core/world.js';
import { connection } from '../../support/paging.js';
import { community, notify, ownAccount, ownPlayer } from '../community/index.js';
import { seedNetwork } from './seed.js';

/** A world's `Network` of follows and blocks. */
export const relationships = defineState(seedNetwork);

/** A search text is part of a nick name or of a public id, in any case. */
function matching(players, searchString) {
  const wanted = (searchString ?? '').trim().toLowerCase();
  return players.filter(({ player_name, kemu_id }) =>
    [player_name, kemu_id].some((text) => text.toLowerCase().includes(wanted)),
  );
}

const anyPlayer = ({ world }, id) => community(world).player(id);

const list =
  (kind, findPlayer) =>
  ({ input }, context) => {
    const players = relationships(context.world)[kind](findPlayer(context, input.playerId));
    return connection(matching(players, input.searchString), input.args);
  };

const total =
  (kind) =>
  (player, args, { world }) =>
    relationships(world)[kind](player).length;

const actions = {
  follow(world, from, to) {
    relationships(world).follow(from, to);
    notify(world, relationships(world).stateOf(from, to).followed ? 'newFriend' : 'newFollower', {
      from,
      to,
    });
  },
  unfollow: (world, from, to) => relationships(world).unfollow(from, to),
  block: (world, from, to) => relationships(world).block(from, to),
  unblock: (world, from, to) => relationships(world).unblock(from, to),
};

const change =
  (action) =>
  ({ input }, context) => {
    const target = anyPlayer(context, input.targetPlayerId);
    action(context.world, ownPlayer(context, input.ownPlayerId), target);
    return target;
  };

const command =
  (action) =>
  ({ from, to }, world) =>
    action(world, community(world).player(from), community(world).player(to));

export default {
  roots: {
    follow: change(actions.follow),
    unfollow: change(actions.unfollow),
    block_follow: change(actions.block),
    unblock_follow: change(actions.unblock),

    friend_list: list('friends', anyPlayer),
    follower_list: list('followers', anyPlayer),
    follow_list: list('followed', anyPlayer),
    block_list: list('blocked', ownPlayer),

    check_friendship({ input }, context) {
      const player = ownPlayer(context, input.playerId);
      return input.targetPlayerIds.map((id) =>
        relationships(context.world).stateOf(player, anyPlayer(context, id)),
      );
    },

    players({ input: { ownUserId, searchString, countryCode, rank, args } }, context) {
      const account = ownAccount(context, ownUserId);
      const found = matching(community(context.world).players, searchString)
        .filter(({ user }) => user !== account && (!countryCode || user.country_code === countryCode))
        .filter((player) => !rank || rank.includes(player.rank))
        .sort((first, second) => first.kemu_id.localeCompare(second.kemu_id, 'en'));
      return connection(found, args);
    },
  },
  types: {
    Player: {
      friends_total: total('friends'),
      follower_total: total('followers'),
      follow_total: total('followed'),
    },
  },
  control: Object.fromEntries(Object.entries(actions).map(([name, action]) => [name, command(action)])),
  events: {
    accountDeleted: (account, world) =>
      account.player.forEach((player) => relationships(world).forget(player)),
  },
};
