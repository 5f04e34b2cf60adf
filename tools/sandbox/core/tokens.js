import { randomBytes } from 'node:crypto';

const lifetimeSeconds = 3600;

const opaque = () => randomBytes(24).toString('base64url');
const jwt = (claims) =>
  [{ alg: 'HS256', typ: 'JWT' }, claims]
    .map((part) => Buffer.from(JSON.stringify(part)).toString('base64url'))
    .concat(opaque())
    .join('.');

/** The bearer token of a request, or null. */
export function bearerOf(request) {
  return /^Bearer (.+)$/.exec(request.headers.authorization ?? '')?.[1] ?? null;
}

/** The tokens handed out so far. Only the id token of a session is accepted as a bearer. */
export class Tokens {
  #world;
  #bearers = new Map();
  #refreshTokens = new Map();
  /** Every token ever handed out, for tests that look for leaks. */
  issued = [];

  constructor(world) {
    this.#world = world;
  }

  /** Opens a session, in the shape of the schema's `UserSession`. Earlier sessions stay valid. */
  issue(account) {
    const exp = Math.floor(this.#world.now() / 1000) + lifetimeSeconds;
    const token = (use) => ({ jwtToken: jwt({ sub: account.id, token_use: use, exp }), payload: { exp } });
    const session = {
      idToken: token('id'),
      accessToken: token('access'),
      refreshToken: { token: opaque() },
      clockDrift: 0,
    };
    this.#bearers.set(session.idToken.jwtToken, { account, exp });
    this.#refreshTokens.set(session.refreshToken.token, { account });
    this.issued.push(session.idToken.jwtToken, session.refreshToken.token);
    return session;
  }

  accountOfBearer(token) {
    const grant = this.#bearers.get(token);
    return grant && this.#world.now() < grant.exp * 1000 ? grant.account : undefined;
  }

  accountOfRefreshToken(token) {
    return this.#refreshTokens.get(token)?.account;
  }

  expireBearers() {
    this.#bearers.clear();
  }

  expireRefreshTokens() {
    this.#refreshTokens.clear();
  }

  revoke(account) {
    for (const grants of [this.#bearers, this.#refreshTokens]) {
      grants.forEach((grant, token) => grant.account === account && grants.delete(token));
    }
  }
}
