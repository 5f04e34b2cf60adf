import { refuse } from '../../core/errors.js';
import { defineState } from '../../core/world.js';
import { community, ownAccount } from '../community/index.js';

/** By player: what it is busy with on a board, some of "onlineMatch", "hosting" and "entered". */
export const engagements = defineState(() => new Map());

function blockersOf(world, account) {
  const blockers = { onlineMatch: [], tournament: [] };
  for (const { id: playerId } of account.player) {
    const busyWith = engagements(world).get(playerId) ?? [];
    const idsOf = (engagement) => (busyWith.includes(engagement) ? [playerId] : []);
    if (busyWith.includes('onlineMatch')) blockers.onlineMatch.push({ playerId, onlineUnitId: playerId });
    if (busyWith.includes('hosting') || busyWith.includes('entered')) {
      blockers.tournament.push({
        playerId,
        organizingTournamentBaseIds: idsOf('hosting'),
        notFinishedEntryTournamentBaseIds: idsOf('entered'),
      });
    }
  }
  return blockers;
}

export function check_if_user_can_be_deleted({ userId }, context) {
  const blockingResources = blockersOf(context.world, ownAccount(context, userId));
  return { blockingResources, canBeDeleted: Object.values(blockingResources).flat().length === 0 };
}

export function delete_user({ input }, context) {
  if (!check_if_user_can_be_deleted(input, context).canBeDeleted) refuse('NotPermitted');
  community(context.world).removeAccount(context.account);
  return { isSuccess: true };
}
