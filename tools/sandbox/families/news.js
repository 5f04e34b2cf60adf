import { backdrops, paintDart, paintDartboard } from '../support/artwork.js';
import { lettering } from '../support/lettering.js';
import { everywhere, gradient, Picture, wedges } from '../support/picture.js';
import { ownAccount } from './community/index.js';

const [width, height] = [800, 400];
const white = 0xffffff;

/** Newest first. */
const news = [
  { id: 105, headline: ['World', 'Cup'], description: 'Entries are open', colours: 0, page: 'world-cup' },
  {
    id: 104,
    headline: ['New hit', 'effects'],
    description: 'Now in the shop',
    colours: 4,
    page: 'hit-effects',
  },
  { id: 103, headline: ['Bull', 'week'], description: 'Climb the ranking', colours: 3 },
  { id: 102, headline: ['Doubles', 'night'], description: 'Every Friday', colours: 1, page: 'doubles-night' },
  { id: 101, headline: ['Game', 'on'], description: 'Welcome aboard', colours: 8 },
];

function paintBanner({ headline, description, colours }) {
  const [x, y] = [628, 212];
  const picture = new Picture(width, height, gradient(...backdrops[colours], width, height));
  picture.fill(everywhere, 0x0d0f14, 0.22).fill(wedges(x, y, 28), white, 0.06);
  paintDart(paintDartboard(picture, x, y, 128), x, y, 175, white);
  headline.forEach((text, row) => picture.fill(lettering(text.toUpperCase(), 56, 88 + row * 86, 58), white));
  return picture.fill(lettering(description.toUpperCase(), 54, 290, 22, 0.9), white, 0.9).toPng();
}

export default {
  roots: {
    get_in_app_information_list_by_user({ input }, context) {
      ownAccount(context, input.userId);
      return news.map((entry) => ({
        id: entry.id,
        apps: [input.app],
        content: {
          title: entry.headline.join(' '),
          description: entry.description,
          imageUrl: context.world.files.provide(`news/news-${entry.id}.png`, () => paintBanner(entry)),
          webLinkUrl: entry.page && `https://example.com/news/${entry.page}`,
        },
      }));
    },
  },
};
