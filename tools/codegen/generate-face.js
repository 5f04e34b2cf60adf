// Usage: node generate-face.js text|emoji FONT FAMILY OUTPUT
// Writes FONT under the family name FAMILY, fitted to its place among the app's fonts. Qt picks the font of
// each character alone, the first of the list that has it, where a phone picks one for a whole emoji:
// - the text face loses the pictographs that it draws in one colour, such as ❤ and ☀, which then fall to the
//   emoji font, as on a phone, whose text face has none of them. It gains the invisible marks of direction
//   and the word joiner, which the app writes into texts and which would otherwise come from a face of
//   another script whose taller lines would lift a line of Latin letters;
// - the emoji font gains the emoji selector U+FE0F, which it drew through its sequences without having it,
//   so that the selector no longer falls to another font, which would cut "🏳️‍🌈" into a flag and a rainbow.
//   Qt 6.4 loads a colour glyph's picture again each time that it measures the glyph, so its pictures shrink
//   from 109 to 32 pixels to the em, still more than a title's emoji shows, and are kept as plain pixels,
//   which load without the decoding of a PNG.
// The shaper hides an invisible character, whichever glyph it has: the space's is one that draws nothing.
// A name of its own keeps a face that the system has under the same name from taking its place.
import { readFileSync, writeFileSync } from 'node:fs';
import { characterMapTable, readCharacterMap } from './fonts/character-map.js';
import { scaledStrike } from './fonts/colour-bitmaps.js';
import { renamedTable } from './fonts/names.js';
import { isPictograph } from './fonts/pictographs.js';
import { readTables, writeFont } from './fonts/sfnt.js';

const space = 0x20;
const emojiSelector = 0xfe0f;
const emojiPixelsToTheEm = 32;
/** The marks of direction, the embeddings, overrides and isolates, the word joiner and its kin. */
const invisibles = [
  [0x200e, 0x200f],
  [0x202a, 0x202e],
  [0x2060, 0x2064],
  [0x2066, 0x2069],
].flatMap(([first, last]) => Array.from({ length: last - first + 1 }, (unused, index) => first + index));

/** `map` with each of `codes` that it lacks drawn by the space's glyph. */
function withInvisible(map, codes) {
  const added = codes.filter((code) => !map.has(code)).map((code) => [code, map.get(space)]);
  return new Map([...map, ...added].sort(([one], [other]) => one - other));
}

const fitted = {
  text(tables) {
    const map = new Map([...readCharacterMap(tables)].filter(([code]) => !isPictograph(code)));
    tables.set('cmap', characterMapTable(tables.get('cmap'), withInvisible(map, invisibles)));
  },
  emoji(tables) {
    tables.set(
      'cmap',
      characterMapTable(tables.get('cmap'), withInvisible(readCharacterMap(tables), [emojiSelector])),
    );
    for (const [tag, table] of Object.entries(scaledStrike(tables, emojiPixelsToTheEm)))
      tables.set(tag, table);
  },
};

const [role, input, family, output] = process.argv.slice(2);
if (!fitted[role]) throw new Error(`The role "${role}" is neither text nor emoji.`);
const font = readFileSync(input);
const tables = readTables(font);
fitted[role](tables);
tables.set('name', renamedTable(tables, family));
writeFileSync(output, writeFont(font, tables));
