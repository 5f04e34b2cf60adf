import { refuse } from '../../core/errors.js';
import { statsOf } from '../../support/ranks.js';

const mainPlayerFields = {
  SoftTip155: 'active_player_155',
  SoftTip132: 'active_player_132',
  SteelTip: 'active_player_steel',
};

const noStats = statsOf({ ppr: 0, ppd_100: 0, mpr: 0, mpr_100: 0 });

const sameText = (first, second) => first.toLowerCase() === second.toLowerCase();

/**
 * The accounts and their players. Both are plain records that carry the schema's field names, so a
 * resolver returns them as they are and changes them in place.
 */
export class Directory {
  #world;
  #nextAccountId = 1001;
  #nextPlayerId = 1;
  accounts = [];
  players = [];

  constructor(world) {
    this.#world = world;
  }

  /** `fields` holds at least `email`, `password`, `country_code` and `languageCode`. */
  addAccount(fields) {
    const account = {
      id: this.#nextAccountId++,
      verified: true,
      disabled: false,
      coin_balance: 0,
      created_at: this.#world.now(),
      ...fields,
      player: [],
    };
    this.accounts.push(account);
    return account;
  }

  /**
   * `fields` holds at least `kemu_id`, `player_name` and `board_size`; `iconKey` names a file of the
   * store. An account's first player on a board becomes its main player there.
   */
  addPlayer(account, fields) {
    const player = {
      id: this.#nextPlayerId++,
      user: account,
      status: 'Local',
      hasPlayed: false,
      onlinematch_total: 0,
      good_total: 0,
      event_point: 0,
      ...noStats,
      ...fields,
    };
    this.players.push(player);
    account.player.push(player);
    account[mainPlayerFields[player.board_size]] ??= player.id;
    return player;
  }

  removeAccount(account) {
    // Announced first, so that a family which seeds itself only now still finds the account.
    this.#world.announce('accountDeleted', account);
    this.accounts = this.accounts.filter((other) => other !== account);
    this.players = this.players.filter((player) => player.user !== account);
    this.#world.tokens.revoke(account);
  }

  findAccountByEmail(email) {
    return this.accounts.find((account) => sameText(account.email, email));
  }

  findPlayer(id) {
    return this.players.find((player) => player.id === id);
  }

  findPlayerByKemuId(kemuId) {
    return this.players.find((player) => sameText(player.kemu_id, kemuId));
  }

  accountByEmail(email) {
    return this.findAccountByEmail(email) ?? refuse('UserNotFound');
  }

  player(id) {
    return this.findPlayer(id) ?? refuse('PlayerNotFound');
  }
}
