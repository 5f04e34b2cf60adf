import { defineState } from '../../core/world.js';
import { Random } from '../../support/random.js';
import { day, minute, todaysSession } from '../../support/time.js';
import { community } from '../community/index.js';
import { times } from '../play-data/tally.js';

const daysOfMatches = 42;
const games = ['ZeroOne', 'Cricket', 'Medley'];

/** The demo and rival accounts play most evenings, everybody else now and then. */
const isRegular = (player) => player.user.id <= 1002;

/** Guests at the board have no account: numbered ones, and those that play as an animal. */
const guest = (random, host) => ({
  id: random.pick([-1, -2, -1001, -1002, -1003]),
  ppr: host.ppr,
  mpr: host.mpr,
});

function pickSides(random, host, circle) {
  const [opponent, partner, opponentsPartner] = random.sample(circle, 3);
  const sides = random.chance(0.15)
    ? [
        [host, partner],
        [opponent, opponentsPartner],
      ]
    : [[host], [random.chance(0.12) ? guest(random, host) : opponent]];
  return random.chance(0.5) ? sides : sides.reverse();
}

function hostedBy(host, players, now) {
  const random = new Random('matches', host.id);
  // People keep meeting the same few opponents.
  const circle = players
    .filter((other) => other.board_size === host.board_size && other.user !== host.user)
    .slice(0, isRegular(host) ? 8 : undefined);
  if (circle.length < 3) return [];

  return times(daysOfMatches, (daysAgo) => {
    const plays = isRegular(host) ? daysAgo === 0 || random.chance(0.6) : random.chance(0.1);
    const count = plays ? random.integer(4, 7) : 0;
    const today = todaysSession(now, count, 14 * minute);
    return times(count, (index) => {
      const sides = pickSides(random, host, circle);
      return {
        id: `${host.id}-${daysAgo}-${index}`,
        game: games[index % games.length],
        sides,
        startAt: new Date(daysAgo === 0 ? today[index] : now - daysAgo * day - index * 14 * minute),
        // A guest has no account to play online with: they share the host's board.
        isOnline: random.chance(0.4) && sides.flat().every(({ id }) => id > 0),
        isFinished: daysAgo === 0 ? index > 0 : !random.chance(0.04),
      };
    });
  }).flat();
}

/** Who met whom and when, newest first. The darts are thrown only when somebody asks. */
export const schedule = defineState((world) => {
  const players = community(world).players.filter((player) => player.hasPlayed);
  const now = world.now().getTime();
  return players.flatMap((host) => hostedBy(host, players, now)).sort((a, b) => b.startAt - a.startAt);
});
