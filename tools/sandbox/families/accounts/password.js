import { community } from '../community/index.js';
import { mailCode, redeemCode } from './mail.js';
import { checkNewPassword } from './rules.js';

export function reset_password({ input }, { world }) {
  mailCode(world, community(world).accountByEmail(input.email), 'password');
  return { isSuccess: true };
}

export function confirm_password({ data }, { world }) {
  const account = community(world).accountByEmail(data.email);
  checkNewPassword(data.newPassword);
  redeemCode(world, account, 'password', data.verificationCode);
  account.password = data.newPassword;
  return { isSuccess: true };
}
