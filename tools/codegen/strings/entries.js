import { tableNames } from './tables.js';

/**
 * Adds or replaces entries given as { "Label.Key": { en: text, ja: text, ... } }.
 * A language is named by its locale code or by the code's first part, as long as that is unambiguous.
 */
export function addEntries(locales, entries) {
  for (const [name, texts] of Object.entries(entries)) {
    const [, table, key] = name.match(/^(\w+)\.(.+)$/) ?? [];
    if (!tableNames.includes(table)) {
      throw new Error(`${name}: the name must start with one of ${tableNames.join('., ')}.`);
    }
    for (const [language, text] of Object.entries(texts)) {
      tablesOf(locales, language)[table][key] = text;
    }
  }
}

function tablesOf(locales, language) {
  const codes = [...locales.keys()];
  const matches = codes.filter((code) => code === language || code.startsWith(`${language}-`));
  if (matches.length !== 1) {
    throw new Error(`"${language}" does not name one of ${codes.join(', ')}`);
  }
  return locales.get(matches[0]);
}
