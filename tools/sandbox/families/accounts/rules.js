import { refuse } from '../../core/errors.js';
import { community, findLanguage } from '../community/index.js';

export function checkNewAddress(world, email) {
  if (!/^[\w.+-]+@([a-z\d][a-z\d-]*\.)+[a-z]{2,}$/i.test(email)) refuse('InvalidMailAddressError');
  if (community(world).findAccountByEmail(email)) refuse('UserAlreadyExistError');
}

export function checkNewPassword(password) {
  if (password.length < 6 || password !== password.trim()) refuse('InvalidPasswordRulesError');
}

export function checkPassword(account, password) {
  if (account.password !== password) refuse('NotAuthorizedException', 'Incorrect username or password.');
}

export function checkLanguage(code) {
  if (!findLanguage(code)) refuse('InvalidLanguageCode');
}
