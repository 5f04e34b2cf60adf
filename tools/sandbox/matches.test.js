import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { unitIdOf, winnerOf } from './families/matches/index.js';
import { legsOf } from './families/matches/legs.js';
import { schedule } from './families/matches/schedule.js';
import { count } from './families/play-data/tally.js';
import { day } from './support/time.js';

// The match history is made up, but a player who adds up a leg's darts must find the score on the board.

const now = new Date('2026-03-20T12:00:00Z');
const matches = schedule({ now: () => now });

/** What a dart of a throw number scores. */
function pointsOf(throwNumber, separatedBull) {
  if (throwNumber === 81) return 50;
  if (throwNumber === 82) return separatedBull ? 25 : 50;
  if (throwNumber > 82) return 0;
  const number = Math.ceil(throwNumber / 4);
  return number * [2, 1, 3, 1][throwNumber % 4];
}

const isDouble = (throwNumber, separatedBull) =>
  (throwNumber <= 80 && throwNumber % 4 === 0) ||
  throwNumber === 81 ||
  (!separatedBull && throwNumber === 82);
const isTriple = (throwNumber) => throwNumber <= 80 && throwNumber % 4 === 2;
const playersOf = (match) => match.sides.flat();

describe('the match history', () => {
  it('holds weeks of every kind of match', () => {
    const span = (matches[0].startAt - matches.at(-1).startAt) / day;
    assert.ok(span > 28, `${span} days`);
    const kinds = {
      zeroOne: count(matches, ({ game }) => game === 'ZeroOne'),
      cricket: count(matches, ({ game }) => game === 'Cricket'),
      medleys: count(matches, ({ game }) => game === 'Medley'),
      doubles: count(matches, ({ sides }) => sides[0].length === 2),
      guests: count(matches, (match) => playersOf(match).some(({ id }) => id < 0)),
      unfinished: count(matches, ({ isFinished }) => !isFinished),
    };
    for (const [kind, number] of Object.entries(kinds)) assert.ok(number > 50, `${number} ${kind}`);
  });

  it('lets the darts of a 01 leg add up to what is left, and ends it on the out condition', () => {
    for (const match of matches) {
      for (const leg of legsOf(match).filter(({ gameCode }) => gameCode === 'ZeroOne')) {
        const { startScore, separatedBull, inCondition, outCondition } = leg.option;
        const start = Number(startScore.slice(1));
        for (const unit of leg.units) {
          const darts = unit.playersAndResults.flatMap(({ result }) => result.actualHitAreaKeys);
          const thrown = darts.reduce((total, dart) => total + pointsOf(dart, separatedBull), 0);
          assert.ok(unit.score >= 0 && unit.score <= start, match.id);
          // Darts of a bust, and before a double in, were thrown but did not count.
          if (inCondition === 'None') assert.ok(thrown >= start - unit.score, match.id);
          if (unit.score > 0 || unit.playersAndResults.length > 1) continue;

          assert.equal(unit.id, leg.winnerUnitId, match.id);
          const last = darts.at(-1);
          if (outCondition === 'DoubleOut') assert.ok(isDouble(last, separatedBull), match.id);
          if (outCondition === 'MasterOut')
            assert.ok(isDouble(last, separatedBull) || isTriple(last), match.id);
        }
        if (leg.isFinished) {
          const winner = leg.units.find(({ id }) => id === leg.winnerUnitId);
          assert.ok(
            leg.units.every(({ score }) => score >= winner.score),
            match.id,
          );
        }
      }
    }
  });

  it('gives a match to whoever took most of its legs, and none to one in progress', () => {
    for (const match of matches) {
      const legs = legsOf(match);
      if (!match.isFinished) {
        assert.equal(winnerOf(match), null, match.id);
        continue;
      }
      const wins = (unitId) => count(legs, ({ winnerUnitId }) => winnerUnitId === unitId);
      assert.equal(wins(winnerOf(match)), match.game === 'Medley' ? 2 : 1, match.id);
      assert.ok(wins(winnerOf(match)) > wins(3 - winnerOf(match)), match.id);
    }
  });

  it('plays guests at the host board, never online', () => {
    for (const match of matches) {
      const guests = playersOf(match).filter(({ id }) => id < 0);
      assert.ok(!match.isOnline || guests.length === 0, match.id);
      assert.ok(
        guests.every((guest) => unitIdOf(match, guest.id) > 0),
        match.id,
      );
    }
  });
});

describe("the day's matches", () => {
  for (const moment of ['2026-03-20T00:00:30Z', '2026-03-20T00:40:00Z', '2026-03-20T23:59:00Z']) {
    it(`stay on today's date at ${moment.slice(11, 19)}, and those of earlier days before it`, () => {
      const at = new Date(moment);
      const midnight = at - (at % day);
      const everyMatch = schedule({ now: () => at });
      const todays = everyMatch.filter(({ id }) => /-0-\d+$/.test(id));
      assert.ok(todays.every(({ startAt }) => startAt >= midnight && startAt <= at));
      assert.ok(everyMatch.every(({ startAt }) => startAt <= at));
      assert.equal(
        count(everyMatch, ({ startAt }) => startAt >= midnight),
        todays.length,
      );
      const demos = todays.filter(({ id }) => id.startsWith(`${matches[0].id.split('-')[0]}-`));
      assert.ok(count(demos, ({ isFinished }) => isFinished) >= 3, `${demos.length} matches`);
    });
  }
});
