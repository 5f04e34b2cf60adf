import { setTimeout as sleep } from 'node:timers/promises';
import { bytesOf, jsonReply, reply, send, writeHead } from './replies.js';

/** Promises a whole body and sends half of it. */
function sendHalf(response, answer) {
  const half = answer.body.subarray(0, answer.body.length / 2);
  writeHead(response, answer).flushHeaders();
  response.socket?.end(half);
}

/** What each fault does in place of the plain answer. Each is a control command of its name. */
const behaviours = {
  async delay({ milliseconds }, { answer, response }) {
    await sleep(milliseconds);
    send(response, await answer());
  },
  async hold({ afterExecuting }, { operation, answer, response }, faults) {
    const early = afterExecuting && (await answer());
    await faults.untilReleased(operation);
    send(response, early || (await answer()));
  },
  drop(rule, { response }) {
    response.destroy();
  },
  cut(rule, { response }) {
    sendHalf(response, jsonReply({ data: { cut: 'This answer never arrives whole.' } }));
  },
  async dropAnswer(rule, { answer, response }) {
    sendHalf(response, await answer());
  },
  fail({ code, message = code }, { rootField, response }) {
    const error = { message, path: [rootField], extensions: { code } };
    send(response, jsonReply({ errors: [error], data: null }));
  },
  answer(rule, { response }) {
    send(response, reply(rule.status ?? 200, bytesOf(rule), rule.contentType ?? 'application/json'));
  },
};

const concerns = (wanted, operation) => !wanted || wanted === operation;

/** The faults that tests have ordered. The oldest one that concerns an operation applies. */
export class Faults {
  #rules = [];
  #held = [];

  /** Without `operation` a rule concerns all; `times` is 1 unless given, and 0 means always. */
  add(kind, { times = 1, ...rule }) {
    this.#rules.push({ ...rule, kind, left: times || Infinity });
  }

  clear(operation) {
    this.#rules = this.#rules.filter((rule) => !concerns(operation, rule.operation));
  }

  async serve(exchange) {
    const rule = this.#rules.find(
      ({ left, operation }) => left > 0 && concerns(operation, exchange.operation),
    );
    if (!rule) return send(exchange.response, await exchange.answer());
    rule.left -= 1;
    return behaviours[rule.kind](rule, exchange, this);
  }

  /**
   * What a push waits for before it goes out: a hold or a delay whose operation is `operation`, and only one
   * that names it. Nothing when there is none, so that it goes out at once.
   */
  deferral(operation) {
    const rule = this.#rules.find(
      (rule) => rule.left > 0 && rule.operation === operation && ['hold', 'delay'].includes(rule.kind),
    );
    if (!rule) return undefined;
    rule.left -= 1;
    return rule.kind === 'hold' ? this.untilReleased(operation) : sleep(rule.milliseconds);
  }

  untilReleased(operation) {
    return new Promise((resume) => this.#held.push({ operation, resume }));
  }

  /** Lets the held requests go on and holds no further ones. */
  release(operation) {
    this.#rules = this.#rules.filter((rule) => rule.kind !== 'hold' || !concerns(operation, rule.operation));
    const released = this.#held.filter((request) => concerns(operation, request.operation));
    this.#held = this.#held.filter((request) => !released.includes(request));
    released.forEach((request) => request.resume());
  }
}

export const faultCommands = {
  ...Object.fromEntries(
    Object.keys(behaviours).map((kind) => [kind, (rule, world) => world.faults.add(kind, rule)]),
  ),
  release: ({ operation }, world) => world.faults.release(operation),
  clearFaults: ({ operation }, world) => world.faults.clear(operation),
};
