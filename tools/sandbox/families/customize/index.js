import { refuse } from '../../core/errors.js';
import { connection } from '../../support/paging.js';
import { ownPlayer } from '../community/index.js';
import { catalog, storeItem, suits } from './catalog.js';
import { kinds, slotsOf } from './kinds.js';
import { lockerOf } from './lockers.js';
import * as ownBackgrounds from './own-backgrounds.js';

const ownLocker = (context, { playerId }) => lockerOf(context.world, ownPlayer(context, playerId));

function list(kind, input, context) {
  const { owned } = ownLocker(context, input);
  const [slot] = slotsOf(kind, input);
  const items = catalog(context.world)
    .filter((item) => suits(item, kind, slot) && (owned.has(item.id) || !input.onlyPurchased))
    .map((item) => ({ ...item, isPurchased: owned.has(item.id) }));
  return connection(items, input.pagination);
}

/** Without an item's id, the slots return to their default and the answer is null. */
function choose(kind, input, context) {
  const { owned, choices } = ownLocker(context, input);
  const slots = slotsOf(kind, input);
  const id = input[`${kind.member}ItemId`] ?? null;
  if (id === null) {
    slots.forEach((slot) => choices[kind.type].delete(slot));
    return null;
  }
  const item = owned.get(id);
  if (!item || !slots.every((slot) => suits(item, kind, slot))) refuse('CustomizeItemNotFound');
  slots.forEach((slot) => choices[kind.type].set(slot, item));
  return item;
}

function player_customize_setting({ input }, context) {
  const { choices } = ownLocker(context, input);
  const setting = { playerId: input.playerId };
  for (const { type, slotField, member } of kinds) {
    const chosen = [...choices[type]].filter(([slot]) => input[`${slotField}List`]?.includes(slot) ?? true);
    setting[member] = slotField
      ? chosen.map(([slot, item]) => ({ [slotField]: slot, [`${member}Item`]: item }))
      : chosen[0]?.[1];
  }
  return setting;
}

function purchase_store_customize_item({ input }, context) {
  const { world, account } = context;
  const { owned } = ownLocker(context, input);
  const item = storeItem(world, input.customizeItemId);
  if (owned.has(item.id)) refuse('ItemAlreadyPurchased');
  if (account.coin_balance < item.price) refuse('InsufficientCoinError');

  account.coin_balance -= item.price;
  owned.set(item.id, item);
  return { ...item, isPurchased: true };
}

const rootsOf = (kind) => [
  [`get_store_${kind.root}_item_list`, ({ input }, context) => list(kind, input, context)],
  [`set_${kind.root}_item`, ({ input }, context) => choose(kind, input, context)],
];

export default {
  roots: {
    ...Object.fromEntries(kinds.flatMap(rootsOf)),
    ...ownBackgrounds,
    player_customize_setting,
    purchase_store_customize_item,
  },
  control: {
    changeItem({ id, ...fields }, world) {
      Object.assign(storeItem(world, id), fields);
    },
  },
};
