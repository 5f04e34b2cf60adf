import { refuse } from '../core/errors.js';
import { defineState } from '../core/world.js';
import { community, describePlayer, ownPlayer } from './community/index.js';

// A player's board shows "Guest:<public id>"; a shop's machine shows "ProEntry:<its number>".
const guestCode = /^Guest:(.+)$/;
const machineCodes = ['ProEntry:1', 'ProEntry:2', 'ProEntry:3'];
const seatsPerMachine = 4;

const guests = defineState(() => []);
const entries = defineState(() => new Map(machineCodes.map((code) => [code, new Set()])));

function register_guest({ input }, context) {
  const { world } = context;
  const guest = ownPlayer(context, input.guestPlayerId);
  const host =
    community(world).findPlayerByKemuId(guestCode.exec(input.qrCode)?.[1] ?? '') ?? refuse('PlayerNotFound');
  if (host.user === guest.user) refuse('NotAllowedRegistrationPlayerWithinSameUser');
  if (host.board_size !== guest.board_size) refuse('BoardSizeNotMatch');
  if (guests(world).some((known) => known.player === host && known.guest_player === guest))
    refuse('GuestExist');

  const registration = { id: guests(world).length + 1, status: 'ENABLE', player: host, guest_player: guest };
  guests(world).push(registration);
  world.live.send(host.user.id, {
    guest_registered: {
      ...registration,
      player: describePlayer(host, world),
      guest_player: describePlayer(guest, world),
    },
  });
  return registration;
}

function make_pro_entry_by_qr_code({ input }, context) {
  const player = ownPlayer(context, input.entryPlayerId);
  const seated = entries(context.world).get(input.qrCode) ?? refuse('ShopProKitNotFound');
  if (seated.has(player)) refuse('PlayerAlreadyEntered');
  if (seated.size >= seatsPerMachine) refuse('ProKitPlayersExceeded');
  seated.add(player);
  return 'success';
}

export default { roots: { register_guest, make_pro_entry_by_qr_code } };
