import { backdrops, paintDart, paintDartboard } from '../../support/artwork.js';
import { circle, gradient, line, overlap, Picture, ring, wedges } from '../../support/picture.js';
import { Random } from '../../support/random.js';

const white = 0xffffff;

// A motif paints around the middle (`x`, `y`) of a picture, in multiples of its height `size`.

function scenery(picture, random, x, y, size) {
  picture.fill(circle(x + random.between(-0.3, 0.3) * size, y * 0.7, size * 0.18), white, 0.85);
  for (const level of [0.58, 0.7, 0.82]) {
    const [phase, pitch] = [random.between(0, 6), random.between(3, 8)];
    const crest = (across) => size * (level + 0.06 * Math.sin(phase + ((across - x) * pitch) / size));
    picture.fill((across, down) => crest(across) - down, 0x0d0f14, 0.3);
  }
}

function trophy(picture, random, x, y, size) {
  picture.fill(wedges(x, y, 2 * random.integer(6, 14)), white, 0.2);
  paintDartboard(picture, x, y, size * 0.32);
  paintDart(picture, x, y, size * 0.52, white);
}

function levels(picture, random, x, y, size) {
  for (let bar = -3; bar <= 3; bar += 1) {
    const [across, reach] = [x + bar * size * 0.11, random.between(0.03, 0.28) * size];
    picture.fill(line(across, y - reach, across, y + reach, size * 0.06), white, 0.9);
  }
}

function burst(picture, random, x, y, size) {
  const sparks = wedges(x, y, 4 * random.integer(3, 8));
  picture
    .fill(overlap(ring(x, y, size * 0.24, size * random.between(0.36, 0.44)), sparks), white, 0.65)
    .fill(ring(x, y, size * 0.14, size * 0.18), white)
    .fill(circle(x, y, size * 0.07), white);
}

const motifs = { GameBackground: scenery, AwardMovie: trophy, HitEffect: burst };

/** An item's picture as PNG. All sizes of one item show the same scene. */
export function paintCover(item, width, height) {
  const random = new Random('cover', item.id);
  // Neighbours on a shelf never share their colours.
  const colours = backdrops[item.id % backdrops.length];
  const picture = new Picture(width, height, gradient(...colours, width, height));
  (motifs[item.customizeItemType] ?? levels)(picture, random, width / 2, height / 2, height);
  return picture.toPng();
}
