import { community, ownAccount } from '../community/index.js';
import * as address from './address.js';
import { check_if_user_can_be_deleted, delete_user, engagements } from './deletion.js';
import { outbox } from './mail.js';
import * as password from './password.js';
import * as registration from './registration.js';
import { checkLanguage } from './rules.js';
import { kemu_player_login, launch_kemu_player_app, refresh_token } from './sessions.js';

export default {
  publicRoots: { kemu_player_login, refresh_token, ...registration, ...password },
  roots: {
    launch_kemu_player_app,
    check_if_user_can_be_deleted,
    delete_user,
    ...address,
    user: ({ id }, context) => ownAccount(context, id),
    update_user({ data }, context) {
      const account = ownAccount(context, data.user_id);
      checkLanguage(data.language_code);
      return Object.assign(account, { country_code: data.country_code, languageCode: data.language_code });
    },
  },
  control: {
    mails: ({ to }, world) => outbox(world).filter((mail) => !to || mail.to === to),
    expireCodes: (parameters, world) => outbox(world).forEach((mail) => (mail.expiresAt = 0)),
    signIn({ email }, world) {
      const account = community(world).accountByEmail(email);
      const { idToken, refreshToken } = world.tokens.issue(account);
      return { userId: account.id, accessToken: idToken.jwtToken, refreshToken: refreshToken.token };
    },
    expireAccessTokens: (parameters, world) => world.tokens.expireBearers(),
    expireRefreshTokens: (parameters, world) => world.tokens.expireRefreshTokens(),
    secrets: (parameters, world) => [...world.tokens.issued, ...outbox(world).map((mail) => mail.code)],
    engagePlayer({ id, busyWith }, world) {
      engagements(world).set(id, busyWith);
    },
  },
};
