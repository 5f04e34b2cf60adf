import { backdrop, paintDart, paintDartboard } from '../../support/artwork.js';
import { Picture, circle } from '../../support/picture.js';
import { Random } from '../../support/random.js';
import { ago, day } from '../../support/time.js';
import { homeOf, introductions, knownIntroductions, makers } from './texts.js';

const [width, height] = [720, 480];

const games = [
  'StandardCricket',
  'StandardCricket',
  'ZeroOne501',
  'ZeroOne501',
  'ZeroOne701',
  'ZeroOne301',
  'CountUp',
  'HalfIt',
  'CutThroatCricket',
];
const targets = ['InBull', 'InBull', 'Triple20', 'Triple20', 'Triple19', 'Triple18', 'Double16', 'Double20'];

const linkPrefixes = {
  Facebook: 'https://www.facebook.com/',
  Twitter: 'https://twitter.com/',
  Instagram: 'https://www.instagram.com/',
  Discord: 'https://discord.com/users/',
  Tumblr: 'https://www.tumblr.com/',
};

/** A board under the lights of a bar, with a round's three darts in it. */
function paintCover(random) {
  const picture = new Picture(width, height, backdrop(random, width, height));
  for (let light = 0; light < 7; light++) {
    picture.fill(
      circle(random.between(0, width), random.between(0, height), random.between(20, 70)),
      0xffffff,
      0.1,
    );
  }
  const [x, y] = [random.between(250, 430), height / 2];
  const flight = random.pick([0xffca28, 0x29b6f6, 0xff7043, 0xffffff]);
  paintDartboard(picture, x, y, 190);
  for (let dart = 0; dart < 3; dart++) {
    paintDart(picture, x + (dart - 1) * 30 + random.between(-8, 8), y + random.between(-30, 30), 190, flight);
  }
  return picture.toPng();
}

/** The known accounts' players have filled in everything; others leave gaps, and newcomers all. */
export function seedProfile(player, world) {
  const profile = { playerId: player.id, sns: [] };
  if (!player.hasPlayed) return profile;

  const random = new Random('profile', player.kemu_id);
  const known = knownIntroductions[player.kemu_id];
  const mostly = (fields) => (known || random.chance(0.8) ? fields : {});
  const { utcOffset, places } = homeOf(player.user.country_code);
  const evening = random.integer(19, 21) - utcOffset + 24;
  const services = random.sample(Object.keys(linkPrefixes), known ? 3 : random.integer(0, 3));
  return {
    ...profile,
    selfIntroduction: known ?? random.pick(introductions[player.user.languageCode] ?? introductions.en),
    bgImageUrl: world.files.provide(`profiles/cover-${player.kemu_id}.png`, () =>
      paintCover(new Random('cover', player.kemu_id)),
    ),
    sns: services.map((serviceName) => ({
      serviceName,
      profileUrl: linkPrefixes[serviceName] + player.kemu_id,
    })),
    ...mostly({ playLocation: random.pick(places) }),
    ...mostly({
      dartsHistory: ago(world, Math.round(400 + player.rating_80 * random.between(40, 220)) * day),
    }),
    ...mostly({ onlineTimeFrom: evening % 24, onlineTimeTo: (evening + random.integer(2, 4)) % 24 }),
    ...mostly({ favoriteMaker: random.pick(makers) }),
    ...mostly({ favoriteGame: random.pick(games) }),
    ...mostly({ favoriteTarget: random.pick(targets) }),
  };
}
