import { defineState } from '../../core/world.js';
import { catalog } from './catalog.js';
import { kinds } from './kinds.js';

/** What one player owns and has chosen. */
class Locker {
  /** Bought items and own backgrounds, by id. */
  owned = new Map();
  /** The chosen item of each slot, by the kind's type. */
  choices = Object.fromEntries(kinds.map((kind) => [kind.type, new Map()]));
}

/** The first demo player owns two items of each shelf and uses one of them on every other shelf. */
function seedLockers(world) {
  const locker = new Locker();
  for (const item of catalog(world).filter(({ id }) => [2, 3].includes(id % 100))) {
    locker.owned.set(item.id, item);
    if (item.id % 200 === 102) locker.choices[item.customizeItemType].set(item.slots[0], item);
  }
  return new Map([[1, locker]]);
}

const lockers = defineState(seedLockers);

export function lockerOf(world, player) {
  if (!lockers(world).has(player.id)) lockers(world).set(player.id, new Locker());
  return lockers(world).get(player.id);
}
