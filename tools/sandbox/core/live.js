import { STATUS_CODES } from 'node:http';
import { WebSocket, WebSocketServer } from 'ws';
import { bytesOf } from './replies.js';
import { bearerOf } from './tokens.js';

const handshakes = new WebSocketServer({ noServer: true, clientTracking: false });

function refuseUpgrade(socket, status) {
  socket.end(`HTTP/1.1 ${status} ${STATUS_CODES[status]}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
}

function isHeartBeat(text) {
  try {
    return Number.isInteger(JSON.parse(text).loginPlayerId);
  } catch {
    return false;
  }
}

/** The WebSocket end of the service. */
export class LiveChannel {
  #world;
  #clients = [];
  #obstacle = { left: 0 };
  /** Every attempt to connect, oldest first, with what became of it. */
  attempts = [];

  constructor(world) {
    this.#world = world;
  }

  /**
   * Sends a message, as JSON, to every open socket of an account. A hold or a delay of the operation
   * `LivePush` keeps it back; the sockets are those open when it goes out.
   */
  send(accountId, message) {
    const deliver = () =>
      this.openSockets(accountId).forEach((socket) => socket.send(JSON.stringify(message)));
    const deferral = this.#world.faults.deferral('LivePush');
    if (deferral) deferral.then(deliver);
    else deliver();
  }

  /** The open sockets of an account, or of all. */
  openSockets(accountId) {
    return this.#clients
      .filter((client) => accountId === undefined || client.accountId === accountId)
      .map((client) => client.socket)
      .filter((socket) => socket.readyState === WebSocket.OPEN);
  }

  /** Meets the next `times` attempts (0: all) with `outcome`, "refused" or "hung". */
  obstruct(outcome, { times = 0, status = 503 }) {
    this.#obstacle = { outcome, status, left: times || Infinity };
  }

  clearObstacle() {
    this.#obstacle = { left: 0 };
  }

  upgrade(request, socket, head) {
    const bearer = bearerOf(request);
    const account = this.#world.tokens.accountOfBearer(bearer);
    const attempt = { bearer, userId: account?.id ?? null, messages: [], pings: 0 };
    this.attempts.push(attempt);
    // A client may vanish at any point of the handshake.
    socket.on('error', () => {});

    if (this.#obstacle.left > 0) {
      this.#obstacle.left -= 1;
      attempt.state = this.#obstacle.outcome;
      if (attempt.state === 'refused') refuseUpgrade(socket, this.#obstacle.status);
    } else if (!account) {
      attempt.state = 'unauthorized';
      refuseUpgrade(socket, 401);
    } else {
      handshakes.handleUpgrade(request, socket, head, (webSocket) => this.#accept(webSocket, attempt));
    }
  }

  #accept(socket, attempt) {
    attempt.state = 'open';
    this.#clients.push({ socket, accountId: attempt.userId });
    socket.on('ping', () => (attempt.pings += 1));
    socket.on('error', (error) => (attempt.error = error.message));
    socket.on('close', (closeCode, reason) =>
      Object.assign(attempt, { state: 'closed', closeCode, closeReason: reason.toString() }),
    );
    socket.on('message', (data) => {
      const text = data.toString();
      attempt.messages.push(text);
      if (!isHeartBeat(text)) return;
      socket.send(this.#world.tokens.accountOfBearer(attempt.bearer) ? 'ok' : 'Unauthenticated');
    });
  }
}

/** Sends one message as `fragments` frames. */
function sendFragments(socket, bytes, { binary = false, fragments = 1 }) {
  const size = Math.ceil(bytes.length / fragments);
  for (let index = 0; index < fragments; index += 1) {
    socket.send(bytes.subarray(index * size, (index + 1) * size), { binary, fin: index === fragments - 1 });
  }
}

export const liveCommands = {
  liveAttempts: (parameters, world) => world.live.attempts,
  refuseLive: (parameters, world) => world.live.obstruct('refused', parameters),
  hangLive: (parameters, world) => world.live.obstruct('hung', parameters),
  acceptLive: (parameters, world) => world.live.clearObstacle(),
  push(frame, world) {
    const sockets = world.live.openSockets(frame.userId);
    sockets.forEach((socket) => sendFragments(socket, bytesOf(frame), frame));
    return sockets.length;
  },
  closeLive({ userId, code = 1000, reason }, world) {
    world.live.openSockets(userId).forEach((socket) => socket.close(code, reason));
  },
  cutLive({ userId }, world) {
    world.live.openSockets(userId).forEach((socket) => socket.terminate());
  },
};
