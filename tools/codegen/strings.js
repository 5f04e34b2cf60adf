// Checks the string tables and the layouts that read them, and generates the C++ key constants.
//
//   node tools/codegen/strings.js <output folder>

import { readFileSync } from 'node:fs';
import path from 'node:path';

import { filesUnder, syncFolder } from './output.js';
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

const locales = readLocales();
const reference = locales.get(referenceLocale);
const layouts = filesUnder(path.join(repositoryRoot, 'src')).filter((file) => file.endsWith('.qml'));

exitOnFindings([
  ...checkLocales(locales),
  ...layouts.flatMap((file) => checkLayout(file, readFileSync(file, 'utf8'), reference)),
]);
const headerOf = (table) => [`foundation/localization/${table}Keys.h`, keysHeader(table, reference[table])];
syncFolder(process.argv[2], new Map(tableNames.map(headerOf)));
