import { refuse } from '../../core/errors.js';
import { community } from '../community/index.js';
import { mailCode, redeemCode } from './mail.js';
import { checkLanguage, checkNewAddress, checkNewPassword } from './rules.js';

function unverifiedAccount(world, email) {
  const account = community(world).accountByEmail(email);
  return account.verified ? refuse('UserAlreadyConfirmError') : account;
}

export function register_by_email({ input }, { world }) {
  const { email, password, country_code, language_code: languageCode } = input;
  checkNewAddress(world, email);
  checkNewPassword(password);
  checkLanguage(languageCode);
  const account = community(world).addAccount({
    email,
    password,
    country_code,
    languageCode,
    verified: false,
  });
  mailCode(world, account, 'sign-up');
  return account;
}

export function verify_email({ input }, { world }) {
  const account = unverifiedAccount(world, input.email);
  redeemCode(world, account, 'sign-up', input.verificationCode);
  account.verified = true;
  return 'success';
}

export function resend_activation_email({ input }, { world }) {
  mailCode(world, unverifiedAccount(world, input.email), 'sign-up');
  return { isSuccess: true };
}

export function check_kemu_id_duplication({ input }, { world }) {
  return community(world).findPlayerByKemuId(input.kemu_id) ? refuse('DuplicateKemuId') : 'success';
}
