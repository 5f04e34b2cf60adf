import { backdrop, paintDart, paintDartboard } from '../../support/artwork.js';
import { Picture, box, circle, mix, overlap, ring, without } from '../../support/picture.js';
import { Random } from '../../support/random.js';

const size = 192;
const ink = 0x2a2320;
const skins = [0xffe0c4, 0xf6cda7, 0xe8b48a, 0xc98c5e, 0x96603d];
const hairColours = [0x1f1b1a, 0x1f1b1a, 0x3f2a1e, 0x6d4426, 0xb5651d, 0xe0b858, 0xcfd3d8];
const shirts = [0xffffff, 0x1c2230, 0xe53935, 0xffca28, 0x26a69a, 0x283593];

const head = box(58, 42, 76, 92, 36);
const crown = circle(96, 76, 44);

/** The hair behind the head and in front of it. */
const hairStyles = [
  [circle(96, 70, 41), overlap(crown, box(0, 0, size, 62))],
  [circle(96, 72, 43), without(crown, circle(108, 112, 56))],
  [box(46, 30, 100, 124, 46), without(crown, circle(84, 114, 56))],
  [box(48, 32, 96, 98, 42), overlap(crown, box(0, 0, size, 72))],
  [circle(96, 28, 19), without(crown, circle(96, 104, 46))],
  [circle(96, 68, 52), overlap(crown, box(0, 0, size, 58))],
];

function paintPortrait(picture, random) {
  const [skin, hair] = [random.pick(skins), random.pick(hairColours)];
  const [behind, fringe] = random.pick(hairStyles);
  picture
    .fill(behind, hair)
    .fill(box(30, 144, 132, 120, 50), random.pick(shirts))
    .fill(box(81, 110, 30, 50, 15), mix(skin, ink, 0.14))
    .fill(head, skin)
    .fill(fringe, hair)
    .fill(overlap(ring(96, 102, 11, 15), box(0, 109, size, 20)), mix(skin, 0x8c2f2f, 0.75));
  const wearsGlasses = random.chance(0.25);
  for (const x of [81, 111]) {
    picture.fill(circle(x, 90, 4), ink);
    if (wearsGlasses) picture.fill(ring(x, 90, 12, 15), ink);
  }
}

const motifs = [
  ...Array(5).fill(paintPortrait),
  (picture) => paintDartboard(picture, 96, 96, 76),
  (picture, random) =>
    paintDart(picture.fill(ring(72, 120, 22, 34), 0xffffff, 0.3), 72, 120, 104, random.pick(shirts)),
];

/** The address of a player's icon: the uploaded one, or one painted from the public id. */
export function iconUrl(player, world) {
  if (player.iconKey) return world.files.url(player.iconKey);
  return world.files.provide(`icons/icon-${player.kemu_id}.png`, () => {
    const random = new Random('icon', player.kemu_id);
    const picture = new Picture(size, size, backdrop(random, size, size));
    random.pick(motifs)(picture, random);
    return picture.toPng();
  });
}
