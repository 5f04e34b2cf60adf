import { refuse } from '../../core/errors.js';

/** Who points at whom, newest first from either end. */
class Ties {
  #targets = new Map();
  #sources = new Map();

  static #setOf(sets, player) {
    if (!sets.has(player)) sets.set(player, new Set());
    return sets.get(player);
  }

  has(source, target) {
    return Ties.#setOf(this.#targets, source).has(target);
  }

  add(source, target) {
    Ties.#setOf(this.#targets, source).add(target);
    Ties.#setOf(this.#sources, target).add(source);
  }

  /** Whether there was such a tie. */
  remove(source, target) {
    Ties.#setOf(this.#sources, target).delete(source);
    return Ties.#setOf(this.#targets, source).delete(target);
  }

  from(source) {
    return [...Ties.#setOf(this.#targets, source)].reverse();
  }

  to(target) {
    return [...Ties.#setOf(this.#sources, target)].reverse();
  }

  forget(player) {
    this.from(player).forEach((target) => this.remove(player, target));
    this.to(player).forEach((source) => this.remove(source, player));
  }
}

/** Follows and blocks. Friends follow each other, and are listed as neither follower nor followed. */
export class Network {
  #follows = new Ties();
  #blocks = new Ties();

  /** A `FriendshipState`, seen from `player`. */
  stateOf(player, other) {
    return {
      followed: this.#follows.has(other, player),
      following: this.#follows.has(player, other),
      blocked: this.#blocks.has(other, player),
      blocking: this.#blocks.has(player, other),
    };
  }

  /** Those who are online come first. */
  friends(player) {
    const isOnline = (friend) => friend.status === 'Online';
    return this.#follows
      .from(player)
      .filter((other) => this.#follows.has(other, player))
      .sort((first, second) => isOnline(second) - isOnline(first));
  }

  followers(player) {
    return this.#follows.to(player).filter((other) => !this.#follows.has(player, other));
  }

  followed(player) {
    return this.#follows.from(player).filter((other) => !this.#follows.has(other, player));
  }

  blocked(player) {
    return this.#blocks.from(player);
  }

  /** Refuses unless `player` may follow `other` or write to them. */
  checkContact(player, other) {
    if (player === other) refuse('SpecifySelfIsNotAllowed');
    if (this.#blocks.has(other, player)) refuse('BlockedFriendship');
    if (this.#blocks.has(player, other)) refuse('BlockingFriendship');
  }

  follow(player, other) {
    this.checkContact(player, other);
    if (this.#follows.has(player, other)) refuse('AlreadyFollowedPlayer');
    this.#follows.add(player, other);
  }

  unfollow(player, other) {
    if (!this.#follows.remove(player, other)) refuse('NotFollowedPlayer');
  }

  /** Ends the following in both directions. */
  block(player, other) {
    if (player === other) refuse('SpecifySelfIsNotAllowed');
    if (this.#blocks.has(player, other)) refuse('AlreadyBlockedPlayer');
    this.#blocks.add(player, other);
    this.#follows.remove(player, other);
    this.#follows.remove(other, player);
  }

  unblock(player, other) {
    if (!this.#blocks.remove(player, other)) refuse('NotBlockingPlayer');
  }

  forget(player) {
    this.#follows.forget(player);
    this.#blocks.forget(player);
  }
}
