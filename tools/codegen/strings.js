// Checks the string tables and the layouts that read them, and generates the C++ key constants.
//
//   node tools/codegen/strings.js <output folder>

import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { checkLayout, checkLocales, exitOnFindings } from './strings/checks.js';
import {
  identifierOf,
  isLayoutKey,
  readLocales,
  referenceLocale,
  repositoryRoot,
  tableNames,
} from './strings/tables.js';

function keysHeader(table, entries) {
  const constants = Object.keys(entries)
    .filter((key) => !isLayoutKey(key))
    .sort()
    .map((key) => `inline constexpr QLatin1StringView ${identifierOf(key)}{"${key}"};`);
  return `// Generated from assets/strings by tools/codegen/strings.js. Do not edit.
#pragma once

#include <QString>

namespace kemu::LocalizeKey::${table} {

${constants.join('\n')}

} // namespace kemu::LocalizeKey::${table}
`;
}

function layoutsIn(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? layoutsIn(file) : file.endsWith('.qml') ? [file] : [];
  });
}

function writeIfChanged(file, content) {
  if (!existsSync(file) || readFileSync(file, 'utf8') !== content) {
    mkdirSync(path.dirname(file), { recursive: true });
    writeFileSync(file, content);
  }
}

const locales = readLocales();
const reference = locales.get(referenceLocale);
const layouts = layoutsIn(path.join(repositoryRoot, 'src'));

exitOnFindings([
  ...checkLocales(locales),
  ...layouts.flatMap((file) => checkLayout(file, readFileSync(file, 'utf8'), reference)),
]);
for (const table of tableNames) {
  const header = path.join(process.argv[2], 'foundation/localization', `${table}Keys.h`);
  writeIfChanged(header, keysHeader(table, reference[table]));
}
