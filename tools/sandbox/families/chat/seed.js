import { Random } from '../../support/random.js';
import { ago, day, hour, minute } from '../../support/time.js';
import { community } from '../community/index.js';
import { relationships } from '../relationships/index.js';
import { knownConversations, smallTalk } from './conversations.js';
import { Rooms } from './rooms.js';

/** How many rooms these players have, by public id. */
const roomCounts = { alex_180: 26, alex_132: 4, 'night-owl': 1, mika_t20: 8 };

/** In this many of a player's latest rooms, the partner's last words are still unread. */
const roomsWithUnread = 3;

/** Posts the sittings so that the last one ends `age` milliseconds ago. */
function play(world, room, sittings, age) {
  const [player, partner] = room.players;
  sittings.forEach((lines, sitting) => {
    const end = age + (sittings.length - 1 - sitting) * (2 * day + hour);
    lines.forEach((text, index) => {
      const postedAt = ago(world, end + (lines.length - 1 - index) * 1.7 * minute);
      room.post(text.startsWith('> ') ? player : partner, text.replace(/^> /, ''), postedAt);
    });
  });
}

export function seedRooms(world) {
  const directory = community(world);
  const rooms = new Rooms();
  for (const [kemuId, count] of Object.entries(roomCounts)) {
    const player = directory.findPlayerByKemuId(kemuId);
    const known = kemuId === 'alex_180' ? knownConversations : {};
    const named = Object.keys(known).map((partnerId) => directory.findPlayerByKemuId(partnerId));
    const partners = [...new Set([...named, ...relationships(world).friends(player)])].slice(0, count);
    const topics = new Random('small talk', kemuId).sample(smallTalk);
    partners.forEach((partner, index) => {
      const room = rooms.create(player, partner, world.now());
      const sittings = known[partner.kemu_id] ?? [topics[index % topics.length]];
      play(world, room, sittings, 12 * minute + index ** 2 * 1.3 * hour);
      if (index >= roomsWithUnread) room.markRead(player);
    });
  }
  return rooms;
}
