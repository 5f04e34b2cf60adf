// The string tables on disk: one JSON file a locale, as { table: { key: text } }.

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repositoryRoot = fileURLToPath(new URL('../../../', import.meta.url));
export const tableNames = ['Error', 'Label', 'Message'];

/** The locale whose keys and placeholders all others must have. */
export const referenceLocale = 'en-US';

const folder = path.join(repositoryRoot, 'assets/strings');

/** Keys with this prefix serve layouts only. They get no C++ constant, so adding one rebuilds no code. */
export const isLayoutKey = (key) => key.startsWith('ui_');

/** The name of a key in C++ and QML. */
export const identifierOf = (key) => key.replaceAll('.', '_');

/** @returns {Map<string, object>} the tables of every locale, by locale code. */
export function readLocales() {
  const files = readdirSync(folder).filter((file) => file.endsWith('.json'));
  return new Map(files.sort().map((file) => [path.basename(file, '.json'), readTables(file)]));
}

function readTables(file) {
  try {
    return JSON.parse(readFileSync(path.join(folder, file), 'utf8'));
  } catch (error) {
    throw new Error(`${file}: ${error.message}`);
  }
}

export function writeLocales(locales) {
  for (const [code, tables] of locales) {
    const sorted = Object.fromEntries(tableNames.map((table) => [table, sortedByKey(tables[table])]));
    writeFileSync(path.join(folder, `${code}.json`), `${JSON.stringify(sorted, null, 2)}\n`);
  }
}

// Ignoring case keeps the layout keys off a table's last line, where two additions would not merge.
function sortedByKey(entries) {
  const rank = ([key]) => `${key.toLowerCase()} ${key}`;
  return Object.fromEntries(Object.entries(entries).sort((a, b) => (rank(a) < rank(b) ? -1 : 1)));
}
