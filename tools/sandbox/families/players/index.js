import { refuse } from '../../core/errors.js';
import { defineState } from '../../core/world.js';
import { community, ownAccount, ownPlayer } from '../community/index.js';
import { seedProfile } from './profiles.js';

const playersPerBoard = 5;

const profiles = defineState(() => new Map());

function profileOf(world, player) {
  if (!profiles(world).has(player)) profiles(world).set(player, seedProfile(player, world));
  return profiles(world).get(player);
}

const uploaded = (world, key) => (world.files.has(key) ? key : refuse('FailedFileUpload'));

function add_player({ input }, context) {
  const { world } = context;
  const account = ownAccount(context, input.userId);
  const onSameBoard = account.player.filter((player) => player.board_size === input.boardSize);
  if (onSameBoard.length >= playersPerBoard) refuse('PlayerCountLimitReached');
  if (community(world).findPlayerByKemuId(input.kemuId)) refuse('DuplicateKemuId');
  return community(world).addPlayer(account, {
    player_name: input.playerName,
    kemu_id: input.kemuId,
    board_size: input.boardSize,
    iconKey: input.iconImgKey && uploaded(world, input.iconImgKey),
  });
}

function update_player({ input }, context) {
  const player = ownPlayer(context, input.playerId);
  if (input.iconImgKey) player.iconKey = uploaded(context.world, input.iconImgKey);
  player.player_name = input.playerName ?? player.player_name;
  return player;
}

/** Null clears a field, except for the picture, which stays until another replaces it. */
function update_player_profile({ input: { bgImageKey, sns, ...fields } }, context) {
  const { world } = context;
  const profile = profileOf(world, ownPlayer(context, fields.playerId));
  if (bgImageKey) profile.bgImageUrl = world.files.url(uploaded(world, bgImageKey));
  if (sns) profile.sns = sns.filter((link) => link.profileUrl);
  return Object.assign(profile, fields);
}

export default {
  roots: {
    add_player,
    update_player,
    update_player_profile,
    get_player_profile: ({ input }, { world }) => profileOf(world, community(world).player(input.playerId)),
  },
};
