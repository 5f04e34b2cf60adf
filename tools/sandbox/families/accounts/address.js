import { refuse } from '../../core/errors.js';
import { community, ownAccount } from '../community/index.js';
import { mailCode, pendingMail, redeemCode } from './mail.js';
import { checkLanguage, checkNewAddress, checkPassword } from './rules.js';
import { openSession } from './sessions.js';

const purpose = 'e-mail change';

export function request_change_email({ input }, { world, account }) {
  checkPassword(account, input.password);
  checkNewAddress(world, input.newEmail);
  checkLanguage(input.language_code);
  mailCode(world, account, purpose, input.newEmail);
  return 'success';
}

export function resend_change_email({ input }, { world, account }) {
  if (pendingMail(world, account, purpose)?.to !== input.newEmail) refuse('InvalidMailAddressError');
  mailCode(world, account, purpose, input.newEmail);
  return 'success';
}

export function verify_change_email({ input }, context) {
  const { world } = context;
  const account = ownAccount(context, community(world).accountByEmail(input.oldEmail).id);
  checkPassword(account, input.password);
  checkNewAddress(world, input.newEmail);
  redeemCode(world, account, purpose, input.verificationCode, input.newEmail);
  account.email = input.newEmail;
  return openSession(world, account);
}
