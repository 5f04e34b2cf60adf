import { refuse } from '../../core/errors.js';
import { defineState } from '../../core/world.js';
import { iconUrl } from './icons.js';
import { findLanguage, languages } from './languages.js';
import { seedDirectory } from './seed.js';

export { iconUrl } from './icons.js';
export { findLanguage } from './languages.js';
export { knownAccounts } from './people.js';

/** A world's `Directory` of accounts and players. */
export const community = defineState(seedDirectory);

/** The caller's account, if `id` is its id: nobody acts for another account. */
export function ownAccount({ account }, id) {
  return account.id === id ? account : refuse('NotPermitted');
}

/** One of the caller's own players. */
export function ownPlayer({ world, account }, id) {
  const player = community(world).player(id);
  return player.user === account ? player : refuse('NotPermitted');
}

/** A player as plain JSON, the way live messages carry one. */
export function describePlayer(player, world) {
  const { user, iconKey, hasPlayed, ...fields } = player;
  return {
    ...fields,
    icon_url: iconUrl(player, world),
    user: { id: user.id, country_code: user.country_code },
  };
}

/** Pushes a notification to a player's account. `details` adds `body` or `chat_room_id`. */
export function notify(world, serviceCode, { from, to, ...details }) {
  world.live.send(to.user.id, {
    receive_message: {
      service_code: serviceCode,
      from: describePlayer(from, world),
      to_player_id: to.id,
      ...details,
    },
  });
}

export default {
  roots: {
    player: ({ id }, { world }) => community(world).player(id),
  },
  publicRoots: {
    languages: () => languages,
  },
  types: {
    Player: { icon_url: (player, args, { world }) => iconUrl(player, world) },
    User: { language: (account) => findLanguage(account.languageCode) },
  },
  control: {
    players: (parameters, world) => community(world).players.map((player) => describePlayer(player, world)),
    player: ({ id }, world) => describePlayer(community(world).player(id), world),
    changePlayer({ id, ...fields }, world) {
      Object.assign(community(world).player(id), fields);
    },
    account({ email }, world) {
      const account = community(world).findAccountByEmail(email);
      return account && { ...account, player: account.player.map((player) => describePlayer(player, world)) };
    },
    changeAccount({ email, ...fields }, world) {
      Object.assign(community(world).accountByEmail(email), fields);
    },
    addAccount: (fields, world) =>
      community(world).addAccount({ country_code: 'US', languageCode: 'en', ...fields }).id,
    notify({ serviceCode, from, to, ...details }, world) {
      const directory = community(world);
      notify(world, serviceCode, { from: directory.player(from), to: directory.player(to), ...details });
    },
  },
};
