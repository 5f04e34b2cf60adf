import { refuse } from '../../core/errors.js';
import { ownPlayer } from '../community/index.js';
import { backgrounds } from './kinds.js';
import { lockerOf } from './lockers.js';

const pictures = ['Icon', 'Preview', 'Content'];

/** A player's own background keeps its id when a new photo replaces it, and so stays chosen. */
function locate({ playerId, gameCode }, context) {
  const locker = lockerOf(context.world, ownPlayer(context, playerId));
  const slot = Object.keys(backgrounds.slots).indexOf(gameCode);
  return slot < 0 ? refuse('InvalidGameCode') : { locker, id: 100_000 + playerId * 10 + slot };
}

export function get_presigned_url_for_player_upload_game_background({ input }, context) {
  const answer = { customizeItemId: locate(input, context).id };
  for (const picture of pictures) {
    const { key, url } = context.world.files.presign('backgrounds');
    answer[`keyFor${picture}Image`] = key;
    answer[`presignedUrlFor${picture}Image`] = url;
  }
  return answer;
}

export function upload_game_background_item({ input }, context) {
  const { files } = context.world;
  const { locker, id } = locate(input, context);
  if (input.customizeItemId !== id) refuse('CustomizeItemNotFound');

  const address = (key) => (files.has(key) ? files.url(key) : refuse('FailedFileUpload'));
  const item = Object.assign(locker.owned.get(id) ?? {}, {
    id,
    customizeItemType: backgrounds.type,
    managementType: 'UploadedByPlayer',
    slots: [input.gameCode],
    gameCodeUploadedFor: input.gameCode,
    uploadedPlayerId: input.playerId,
    iconImageUrl: address(input.iconImageKey),
    previewImageUrl: address(input.previewImageKey),
    contentImageUrl: address(input.contentImageKey),
  });
  locker.owned.set(id, item);
  return item;
}

export function get_user_uploaded_game_background_item_of_game_code({ input }, context) {
  const { locker, id } = locate(input, context);
  return locker.owned.get(id);
}
