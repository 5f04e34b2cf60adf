// Usage: node generate-face.js text|emoji FONT FAMILY OUTPUT
// Writes FONT under the family name FAMILY, fitted to its place among the app's fonts. Qt picks the font of
// each character alone, the first of the list that has it, where a phone picks one for a whole emoji:
// - the text face loses the pictographs that it draws in one colour, such as ❤ and ☀, which then fall to the
//   emoji font, as on a phone, whose text face has none of them;
// - the emoji font gains the emoji selector U+FE0F, which it drew through its sequences without having it,
//   so that the selector no longer falls to another font, which would cut "🏳️‍🌈" into a flag and a rainbow.
// A name of its own keeps a face that the system has under the same name from taking its place.
import { readFileSync, writeFileSync } from 'node:fs';
import { characterMapTable, readCharacterMap } from './fonts/character-map.js';
import { renamedTable } from './fonts/names.js';
import { isPictograph } from './fonts/pictographs.js';
import { readTables, writeFont } from './fonts/sfnt.js';

const emojiSelector = 0xfe0f;
const space = 0x20;

const fitted = {
  text: (map) => new Map([...map].filter(([code]) => !isPictograph(code))),
  // The shaper hides the selector, whichever glyph it has: the space's is one that draws nothing.
  emoji: (map) => new Map([...map, [emojiSelector, map.get(space)]].sort(([one], [other]) => one - other)),
};

const [role, input, family, output] = process.argv.slice(2);
if (!fitted[role]) throw new Error(`The role "${role}" is neither text nor emoji.`);
const font = readFileSync(input);
const tables = readTables(font);
tables.set('cmap', characterMapTable(tables.get('cmap'), fitted[role](readCharacterMap(tables))));
tables.set('name', renamedTable(tables, family));
writeFileSync(output, writeFont(font, tables));
