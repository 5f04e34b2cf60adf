// Each check returns its findings as lines of text; none means that all is well.

import { identifierOf, referenceLocale, tableNames } from './tables.js';

const validKey = /^[A-Za-z_][\w.]*$/;

const placeholdersOf = (text) => [...new Set(text.match(/\{\d+\}/g))].sort().join(' ') || 'none';

/** Every locale holds exactly the keys of the reference locale, with the same placeholders. */
export function checkLocales(locales) {
  const reference = locales.get(referenceLocale);
  return tableNames.flatMap((table) => [
    ...Object.keys(reference[table])
      .filter((key) => !validKey.test(key))
      .map((key) => `${table}.${key} is not a valid key`),
    ...[...locales].flatMap(([code, tables]) =>
      checkTable(tables[table] ?? {}, reference[table]).map((finding) => `${code}.json: ${table}.${finding}`),
    ),
  ]);
}

function checkTable(entries, reference) {
  const isText = (value) => typeof value === 'string' && value !== '';
  const keys = new Set([...Object.keys(reference), ...Object.keys(entries)]);
  return [...keys].flatMap((key) => {
    if (!isText(entries[key])) {
      return `${key} is missing`;
    }
    if (!isText(reference[key])) {
      return `${key} is not in ${referenceLocale}.json`;
    }
    const [found, expected] = [entries[key], reference[key]].map(placeholdersOf);
    return found === expected ? [] : `${key} has the placeholders ${found} instead of ${expected}`;
  });
}

/** Every `Strings.<table>.<Key>` in a QML file names an entry of `tables`. */
export function checkLayout(file, source, tables) {
  const references = new RegExp(`\\bStrings\\.(${tableNames.join('|').toLowerCase()})\\s*\\.(\\w+)`, 'g');
  return [...source.matchAll(references)]
    .filter(([, property, name]) => {
      const table = tableNames.find((candidate) => candidate.toLowerCase() === property);
      return !Object.keys(tables[table]).some((key) => identifierOf(key) === name);
    })
    .map(({ 1: property, 2: name, index }) => {
      const line = source.slice(0, index).split('\n').length;
      return `${file}:${line}: error: Strings.${property}.${name} does not exist`;
    });
}

/** Prints the findings and fails the process, if there are any. */
export function exitOnFindings(findings) {
  if (findings.length > 0) {
    console.error(findings.join('\n'));
    process.exit(1);
  }
}
