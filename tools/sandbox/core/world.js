import { Faults } from './faults.js';
import { FileStore } from './files.js';
import { LiveChannel } from './live.js';
import { Tokens } from './tokens.js';

/** Everything the sandbox knows. A reset replaces it whole. */
export class World {
  #families;
  #clockOffset = 0;
  #dateHeader = () => this.now().toUTCString();

  constructor({ origin, families, print }) {
    this.#families = families;
    this.print = print;
    this.tokens = new Tokens(this);
    this.files = new FileStore(origin);
    this.live = new LiveChannel(this);
    this.faults = new Faults();
    this.received = [];
    this.tlsConnections = 0;
  }

  /** The service's time. Families ask here, never `Date`, so that a test can choose the day. */
  now() {
    return new Date(Date.now() + this.#clockOffset);
  }

  setClock(now) {
    if (Number.isNaN(now.getTime())) throw new Error('Not a date.');
    this.#clockOffset = now - Date.now();
  }

  /** Runs the service's clock this far ahead of the machine's, or behind when negative. */
  setClockAhead(milliseconds) {
    if (!Number.isFinite(milliseconds)) throw new Error('Not a number of milliseconds.');
    this.#clockOffset = milliseconds;
  }

  /** The Date header of an answer written now, or null for none. */
  dateHeader() {
    return this.#dateHeader();
  }

  /**
   * Dates answers apart from the service's clock: this far ahead of it, behind when negative, with a fixed
   * text, or not at all when the text is null. With neither, answers carry the service's clock again.
   */
  setDateHeader({ ahead, text }) {
    if (text !== undefined) {
      if (text !== null && typeof text !== 'string') throw new Error('Not a text.');
      this.#dateHeader = () => text;
    } else if (ahead !== undefined) {
      if (!Number.isFinite(ahead)) throw new Error('Not a number of milliseconds.');
      this.#dateHeader = () => new Date(this.now().getTime() + ahead).toUTCString();
    } else {
      this.#dateHeader = () => this.now().toUTCString();
    }
  }

  /** Tells every family that listens for `event`. */
  announce(event, subject) {
    this.#families.listeners(event).forEach((listener) => listener(subject, this));
  }
}

/**
 * Declares a family's state: returns a function that gives a world's copy, seeded on first use.
 * A test pays only for the families it touches, and one seed may ask for another in any order.
 */
export function defineState(seed) {
  const states = new WeakMap();
  return (world) => {
    if (!states.has(world)) states.set(world, seed(world));
    return states.get(world);
  };
}
