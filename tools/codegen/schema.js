import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Source, buildASTSchema, concatAST, parse } from 'graphql';

export const apiFolder = fileURLToPath(new URL('../../api', import.meta.url));

/** The `.graphql` files directly inside a folder, in name order. */
export function graphqlFiles(folder) {
  return readdirSync(folder)
    .filter((name) => name.endsWith('.graphql'))
    .sort()
    .map((name) => path.join(folder, name));
}

/** Parses a file so that errors about its nodes name the file and the line. */
export function parseFile(file) {
  return parse(new Source(readFileSync(file, 'utf8'), file));
}

/**
 * Builds the schema from every file of `api/schema`.
 *
 * Types that are known by name alone have no fields, which graphql-js accepts only with
 * `assumeValid`. The generator checks the definitions themselves.
 */
export function loadSchema(folder = path.join(apiFolder, 'schema')) {
  return buildASTSchema(concatAST(graphqlFiles(folder).map(parseFile)), { assumeValid: true });
}
