import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { FileStore } from './core/files.js';
import { community } from './families/community/index.js';
import playData from './families/play-data/index.js';
import { mean } from './families/play-data/tally.js';
import rankings from './families/rankings/index.js';

const world = { now: () => new Date('2026-03-20T12:00:00Z'), files: new FileStore('https://127.0.0.1') };
const rowsOf = (root) => rankings.roots[root]({ input: {} }, { world }).edges.map(({ node }) => node);

describe('the weekly rankings', () => {
  it("count the awards that the player's own screens show for that week", () => {
    const rows = rowsOf('previous_weekly_bull_count_ranking');
    const dateRange = { startAt: '2026-03-09T00:00:00Z', endAt: '2026-03-15T23:59:59.999Z' };
    assert.ok(rows.length > 100);
    for (const { id, score } of rows) {
      const awards = playData.roots.get_award({ input: { playerId: id, dateRange } }, { world });
      assert.equal(score, awards.singleBull + awards.doubleBull);
    }
  });

  it('put stronger players higher', () => {
    const strength = (rows) => mean(rows, ({ id }) => community(world).player(id).rating_80);
    for (const game of ['count_up', 'cricket_count_up', 'half_it', 'delta_shoot', 'shoot_force']) {
      const rows = rowsOf(`current_weekly_${game}_score_ranking`);
      assert.ok(strength(rows.slice(0, 25)) > strength(rows.slice(-25)) + 4, game);
    }
  });
});
