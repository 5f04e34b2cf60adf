import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { FileStore } from './core/files.js';
import { community } from './families/community/index.js';
import playData from './families/play-data/index.js';
import { mean } from './families/play-data/tally.js';
import rankings from './families/rankings/index.js';

const world = { now: () => new Date('2026-03-20T12:00:00Z'), files: new FileStore('https://127.0.0.1') };
const rowsOf = (root, within = world) =>
  rankings.roots[root]({ input: {} }, { world: within }).edges.map(({ node }) => node);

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

  it('keep the weeks of a deleted account, under a name of nobody', () => {
    const deleted = {
      ...world,
      tokens: { revoke() {} },
      announce: (event, account) => rankings.events[event](account, deleted),
    };
    const [first] = rowsOf('previous_weekly_ton_80_count_ranking', deleted);
    const account = community(deleted).player(first.id).user;
    community(deleted).removeAccount(account);

    // One table was counted before the deletion, the other one after it: a ton 80 is three triple 20s.
    for (const root of ['previous_weekly_ton_80_count_ranking', 'previous_weekly_triple_20_count_ranking']) {
      const rows = rowsOf(root, deleted);
      const gone = rows.filter(({ id }) => account.player.some((player) => player.id === id));
      assert.ok(gone.length > 0, root);
      for (const row of gone) {
        assert.equal(row.kemuId, 'deleted player');
        assert.equal(row.name, 'deleted player');
        assert.equal(row.iconUrl, null);
      }
    }
    assert.deepEqual(rowsOf('previous_weekly_ton_80_count_ranking', deleted)[0].id, first.id);
  });

  it('put stronger players higher', () => {
    const strength = (rows) => mean(rows, ({ id }) => community(world).player(id).rating_80);
    for (const game of ['count_up', 'cricket_count_up', 'half_it', 'delta_shoot', 'shoot_force']) {
      const rows = rowsOf(`current_weekly_${game}_score_ranking`);
      assert.ok(strength(rows.slice(0, 25)) > strength(rows.slice(-25)) + 4, game);
    }
  });
});
