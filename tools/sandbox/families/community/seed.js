import { clamp, round } from '../../support/numbers.js';
import { Random } from '../../support/random.js';
import { averageOf, statsOf } from '../../support/ranks.js';
import { ago, day } from '../../support/time.js';
import { Directory } from './directory.js';
import { commonPassword, knownAccounts, neighbours } from './people.js';

/** Most players are of middling strength; these few make sure that both ends are there too. */
const fixedRatings = { samurai20: 20, tungsten: 19.2, dart_king: 18.4, baibu100: 16.9, koharu_33: 2.4 };

const statuses = ['Online', 'Online', 'Local', 'Inactive', 'Inactive', 'Inactive'];

/** The 100 scale counts whole legs, finishes included, which lowers the averages a little. */
function statsAround(rating, random) {
  const lean = rating < 20 ? random.between(-0.7, 0.7) : 0;
  const ppr = averageOf(80, 'zeroOne', rating + lean);
  const mpr = averageOf(80, 'cricket', rating - lean);
  return statsOf({
    ppr,
    mpr,
    ppd_100: round((ppr / 3) * random.between(0.92, 0.97)),
    mpr_100: round(mpr * random.between(0.92, 0.97)),
  });
}

function addPlayer(directory, account, [player_name, kemu_id, board_size, rating]) {
  const player = directory.addPlayer(account, { player_name, kemu_id, board_size });
  if (rating === undefined) return player;

  const random = new Random('record', kemu_id);
  const matches = Math.round(rating * random.between(8, 45));
  return Object.assign(player, statsAround(rating, random), {
    hasPlayed: true,
    onlinematch_total: matches,
    good_total: Math.round(matches * random.between(0.15, 0.6)),
  });
}

function addNeighbour(directory, world, { name, kemuId, ...origin }) {
  const random = new Random('neighbour', kemuId);
  const account = directory.addAccount({
    ...origin,
    email: `${kemuId}@example.com`,
    password: commonPassword,
    created_at: ago(world, random.integer(400, 1200) * day),
  });
  const board = random.chance(0.65) ? 'SoftTip155' : 'SoftTip132';
  const rating = fixedRatings[kemuId] ?? clamp(random.normal(9.5, 3.6), 2.5, 17.5);
  addPlayer(directory, account, [name, kemuId, board, rating]).status = random.pick(statuses);
}

export function seedDirectory(world) {
  const directory = new Directory(world);
  for (const { players, ...fields } of Object.values(knownAccounts)) {
    const account = directory.addAccount({ ...fields, created_at: ago(world, 500 * day) });
    players.forEach((player) => addPlayer(directory, account, player));
  }
  neighbours.forEach((neighbour) => addNeighbour(directory, world, neighbour));
  return directory;
}
