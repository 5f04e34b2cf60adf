// The program behind scripts/add-strings.

import { text } from 'node:stream/consumers';

import { checkLocales, exitOnFindings } from './checks.js';
import { addEntries } from './entries.js';
import { readLocales, writeLocales } from './tables.js';

try {
  const locales = readLocales();
  addEntries(locales, JSON.parse(await text(process.stdin)));
  exitOnFindings(checkLocales(locales));
  writeLocales(locales);
} catch (error) {
  exitOnFindings([error.message]);
}
