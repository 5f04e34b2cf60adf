import { refuse } from '../../core/errors.js';
import { community, ownAccount } from '../community/index.js';
import { checkPassword } from './rules.js';

/** A `UserWithSession` record. */
export function openSession(world, account) {
  return { user: account, session: world.tokens.issue(account) };
}

function admit(world, account, { deviceId }) {
  if (account.disabled) refuse('UserDisabled');
  if (!account.verified) refuse('UserNotConfirmedException');
  return Object.assign(account, { deviceId, last_login_at: world.now() });
}

export function kemu_player_login({ input }, { world }) {
  const account = community(world).accountByEmail(input.email);
  checkPassword(account, input.password);
  return openSession(world, admit(world, account, input));
}

export function launch_kemu_player_app({ input }, context) {
  return admit(context.world, ownAccount(context, input.userId), input);
}

export function refresh_token({ input }, { world }) {
  const account = world.tokens.accountOfRefreshToken(input.refresh_token);
  return account
    ? openSession(world, account)
    : refuse('NotAuthorizedException', 'Refresh Token has expired');
}
