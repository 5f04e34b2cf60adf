/** Random numbers that depend on the seed alone: `new Random('matches', player.id)`. */
export class Random {
  #state = 0x811c9dc5;

  constructor(...seed) {
    for (const character of seed.join('/')) {
      this.#state = Math.imul(this.#state ^ character.codePointAt(0), 0x01000193);
    }
  }

  /** From 0 up to, but not including, 1. */
  next() {
    this.#state = (this.#state + 0x6d2b79f5) | 0;
    let mixed = Math.imul(this.#state ^ (this.#state >>> 15), this.#state | 1);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), mixed | 61);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32;
  }

  between(min, max) {
    return min + this.next() * (max - min);
  }

  /** Both bounds included. */
  integer(min, max) {
    return Math.floor(this.between(min, max + 1));
  }

  chance(probability) {
    return this.next() < probability;
  }

  normal(mean, deviation) {
    const radius = Math.sqrt(-2 * Math.log(1 - this.next()));
    return mean + deviation * radius * Math.cos(2 * Math.PI * this.next());
  }

  pick(items) {
    return items[this.integer(0, items.length - 1)];
  }

  /** Up to `count` different items, in random order. */
  sample(items, count = items.length) {
    const left = [...items];
    const length = Math.min(count, left.length);
    return Array.from({ length }, () => left.splice(this.integer(0, left.length - 1), 1)[0]);
  }
}
