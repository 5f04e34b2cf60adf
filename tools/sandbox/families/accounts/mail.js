import { randomInt } from 'node:crypto';
import { refuse } from '../../core/errors.js';
import { defineState } from '../../core/world.js';
import { hour } from '../../support/time.js';

/** Every mail sent, oldest first. Its purpose is "sign-up", "password" or "e-mail change". */
export const outbox = defineState(() => []);

export function mailCode(world, account, purpose, to = account.email) {
  const code = String(randomInt(100_000, 1_000_000));
  outbox(world).push({ to, purpose, code, userId: account.id, expiresAt: +world.now() + hour, used: false });
  world.print(`Mail to ${to}: your ${purpose} code is ${code}`);
}

/** The mail whose code counts: a newer one for the same purpose replaces the older. */
export function pendingMail(world, account, purpose) {
  const mail = outbox(world).findLast((sent) => sent.userId === account.id && sent.purpose === purpose);
  return mail?.used ? undefined : mail;
}

/** Accepts a code once. */
export function redeemCode(world, account, purpose, code, to = account.email) {
  const mail = pendingMail(world, account, purpose);
  if (mail?.code !== code || mail.to !== to) refuse('InvalidVerificationCodeError');
  if (world.now() >= mail.expiresAt) refuse('ExpiredCode');
  mail.used = true;
}
