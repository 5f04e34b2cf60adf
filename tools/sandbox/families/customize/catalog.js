import { readFile } from 'node:fs/promises';
import { refuse } from '../../core/errors.js';
import { defineState } from '../../core/world.js';
import { paintCover } from './covers.js';
import { kinds } from './kinds.js';

const clips = new URL('../../../../assets/customize/preview/', import.meta.url);

function withFiles(item, clip, { files }) {
  const key = (role, extension) => `items/item-${item.id}-${role}.${extension}`;
  const readClip = () => readFile(new URL(`${clip}.mp4`, clips));
  return {
    ...item,
    iconImageUrl: files.provide(key('icon', 'png'), () => paintCover(item, 160, 160)),
    previewImageUrl: files.provide(key('preview', 'png'), () => paintCover(item, 428, 241)),
    previewMovieUrl: clip && files.provide(key('movie', 'mp4'), readClip, 'video/mp4'),
  };
}

/** A shelf is the items that suit the same slots. */
function shelvesOf(kind) {
  const slots = Object.keys(kind.slots);
  return (kind.sharesItems ? [slots] : slots.map((slot) => [slot])).map((shelf) => ({ kind, slots: shelf }));
}

/** The store's items. Ids run from 101 on the first shelf, from 201 on the second, and so on. */
export const catalog = defineState((world) =>
  kinds.flatMap(shelvesOf).flatMap(({ kind, slots }, shelf) =>
    kind.prices.map((price, place) => {
      const item = {
        id: (shelf + 1) * 100 + place + 1,
        customizeItemType: kind.type,
        managementType: 'Store',
        slots,
        [kind.slotField ?? 'slot']: slots[0],
        price,
        isNew: place % 4 === 3,
      };
      return withFiles(item, kind.slots[slots[0]], world);
    }),
  ),
);

export const storeItem = (world, id) =>
  catalog(world).find((item) => item.id === id) ?? refuse('CustomizeItemNotFound');

export const suits = (item, kind, slot) => item.customizeItemType === kind.type && item.slots.includes(slot);
