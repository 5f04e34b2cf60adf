import { Random } from '../../support/random.js';
import { community, knownAccounts } from '../community/index.js';
import { Network } from './network.js';

/** How each kind of relation comes about. */
const kinds = {
  friends(network, player, other) {
    network.follow(player, other);
    network.follow(other, player);
  },
  followers: (network, player, other) => network.follow(other, player),
  followed: (network, player, other) => network.follow(player, other),
  blocked: (network, player, other) => network.block(player, other),
  blockers: (network, player, other) => network.block(other, player),
};

/** For each kind: how many there are, then the public ids of those who are sure to be among them. */
const knownCircles = {
  alex_180: {
    friends: [45, 'jordan_t20', 'sakura88', 'lena_180', 'ollie_oche', 'minjun_k', 'maddie_b', 'big_mike'],
    followers: [24, 'poppy_p'],
    followed: [22, 'tungsten', 'samurai20', 'dart_king'],
    blocked: [3, 'cody_cork'],
    blockers: [1, 'gaz_tops'],
  },
  'night-owl': { friends: [6], followers: [2], followed: [4] },
  alex_132: { friends: [14], followers: [5], followed: [7] },
  'lefty-lex': { friends: [2], followed: [3] },
  mika_t20: { friends: [28], followers: [31], followed: [9] },
  mika_132: { friends: [11], followers: [6], followed: [3] },
};

/** The strong have more followers. Half of one's friends come from the circles of the others. */
const usualCircle = (player, random) => ({
  friends: [random.integer(1, 12)],
  followers: [Math.round(player.rating_80 * random.between(0, 0.6))],
});

export function seedNetwork(world) {
  const directory = community(world);
  const network = new Network();
  const regulars = directory.players.filter((player) => player.hasPlayed);
  // The known accounts are strangers to each other, so that a test can take them through every step.
  const knownEmails = Object.values(knownAccounts).map(({ email }) => email);
  const neighbours = regulars.filter(({ user }) => !knownEmails.includes(user.email));

  for (const player of regulars) {
    const random = new Random('circle', player.kemu_id);
    const circle = Object.entries(knownCircles[player.kemu_id] ?? usualCircle(player, random));
    const reserved = circle.flatMap(([, [, ...kemuIds]]) => kemuIds);
    const strangers = random.sample(neighbours).filter((other) => {
      const isRelated = Object.values(network.stateOf(player, other)).includes(true);
      return other !== player && !isRelated && !reserved.includes(other.kemu_id);
    });
    for (const [kind, [count, ...kemuIds]] of circle) {
      const named = kemuIds.map((kemuId) => directory.findPlayerByKemuId(kemuId)).reverse();
      const others = [...strangers.splice(0, count - named.length), ...named];
      others.forEach((other) => kinds[kind](network, player, other));
    }
  }
  return network;
}
