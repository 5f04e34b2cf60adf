import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { loadSchema } from '../codegen/schema.js';
import { community } from './families/community/index.js';
import { historyOf, playedBetween } from './families/play-data/history.js';
import playData from './families/play-data/index.js';
import { mean, sum } from './families/play-data/tally.js';
import { day } from './support/time.js';

// The play data is made up, but every screen must tell the same story about a player.

const now = new Date('2026-03-20T12:00:00Z');
const today = new Date('2026-03-20T00:00:00Z');
const world = { now: () => now };
const { players } = community(world);
const seasoned = players.filter((player) => player.hasPlayed);
const byStrength = [...seasoned].sort((first, second) => first.ppr - second.ppr);
const samples = [byStrength[0], players[0], byStrength.at(-1)];

const ask = (root, player, input) =>
  playData.roots[root]({ input: { playerId: player.id, ...input } }, { world });
const total = (record, pattern) =>
  sum(Object.entries(record), ([name, value]) => (pattern.test(name) ? value : 0));

function assertNear(actual, expected, tolerance) {
  assert.ok(Math.abs(actual - expected) <= tolerance, `${actual} is not within ${tolerance} of ${expected}`);
}

describe('the play data', () => {
  it("gives every player 30 games that average to the player's record and rating", () => {
    for (const player of seasoned) {
      const zeroOne = ask('get_zero_one_stats', player);
      const cricket = ask('get_cricket_stats', player);
      const { ratingOfTheDay } = ask('get_overall_rating_information', player, { date: today });
      assert.deepEqual([zeroOne.length, cricket.length], [30, 30]);
      assertNear(
        mean(zeroOne, (game) => game.ppr80),
        player.ppr,
        0.005,
      );
      assertNear(
        mean(cricket, (game) => game.mpr100),
        player.mpr_100,
        0.005,
      );
      assertNear(ratingOfTheDay.rating80, player.rating_80, 0.005);
    }
  });

  it('has analyses that are as strong as the player, with rates that add up', () => {
    for (const player of samples) {
      const zeroOne = ask('get_zero_one_analysis_result', player, { option: { startScore: 'Z701' } });
      const cricket = ask('get_cricket_analysis_result', player);
      assertNear(zeroOne.ppr80Average, player.ppr, player.ppr / 10);
      const onTheBoard = total(zeroOne, /^hit.*RateAverage$/);
      assert.ok(onTheBoard > 0.5 && onTheBoard <= 1);
      assert.equal(total(zeroOne, /^checkout\d+TryCountTotal$/), zeroOne.checkoutTryCountTotal);
      assertNear(cricket.mpr80Average, player.mpr, 0.005);
      assertNear(total(cricket, /^mark\dRateAverage$/), 1, 1e-9);
    }
  });

  it('gives one count of hits one keep rate, to the bit', () => {
    let shared = 0;
    for (const player of seasoned) {
      for (const root of ['get_half_it_analysis_result', 'get_delta_shoot_analysis_result']) {
        const darts = 3 * 30;
        const byHits = new Map();
        const rates = Object.entries(ask(root, player, { playsCountToBeAnalyzed: 30 }));
        for (const [name, rate] of rates.filter(([field]) => field.endsWith('KeepRate'))) {
          const hits = Math.round(rate * darts);
          shared += byHits.has(hits) ? 1 : 0;
          assert.equal(rate, byHits.get(hits) ?? rate, `${root}.${name} of player ${player.id}`);
          byHits.set(hits, rate);
        }
      }
    }
    assert.ok(shared > 0, 'Some targets share a count of hits.');
  });

  it('adds the awards of two ranges up to those of both', () => {
    const hats = (from, to) =>
      ask('get_award', players[0], { dateRange: { startAt: now - from * day, endAt: now - to * day - 1 } })
        .hat;
    assert.ok(hats(60, 30) > 0);
    assert.equal(hats(60, 30) + hats(30, 0), hats(60, 0));
  });

  it('fills every required figure with a number, also for a player who has never played', () => {
    const fields = loadSchema().getQueryType().getFields();
    for (const player of [...samples, players.find(({ hasPlayed }) => !hasPlayed)]) {
      for (const root of Object.keys(playData.roots).filter((name) => /analysis|award|practice/.test(name))) {
        const answer = ask(root, player);
        for (const { name, type } of Object.values(fields[root].type.getFields())) {
          const value = answer[name] ?? (`${type}`.endsWith('!') ? undefined : 0);
          assert.ok(value >= 0 && value < Infinity, `${root}.${name} of player ${player.id} is ${value}`);
        }
      }
    }
  });
});

describe("the day's games", () => {
  for (const moment of ['2026-03-20T00:00:30Z', '2026-03-20T00:40:00Z', '2026-03-20T23:59:00Z']) {
    it(`are the four to seven of the latest session at ${moment.slice(11, 19)}, however early or late`, () => {
      const at = new Date(moment);
      const midnight = at - (at % day);
      const early = { now: () => at };
      for (const player of community(early).players.filter(({ hasPlayed }) => hasPlayed)) {
        for (const games of Object.values(historyOf(early, player))) {
          const todays = playedBetween(games, midnight, at.getTime() + 1);
          assert.ok(todays.length >= 4 && todays.length <= 7, `${player.id}: ${todays.length} games`);
          assert.ok(games.every(({ at: end }) => end <= at));
        }
      }
    });
  }
});
