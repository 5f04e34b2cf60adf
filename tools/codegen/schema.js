import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Source, buildASTSchema, concatAST, parse, validateSchema } from 'graphql';
import { validateSDL } from 'graphql/validation/validate.js';

export const apiFolder = fileURLToPath(new URL('../../api', import.meta.url));

/** Parses each `.graphql` file directly inside a folder, in name order. */
export function parseFiles(folder) {
  return readdirSync(folder)
    .filter((name) => name.endsWith('.graphql'))
    .sort()
    .map((name) => path.join(folder, name))
    .map((file) => parse(new Source(readFileSync(file, 'utf8'), file)));
}

/** Parses the files of a folder as one document. */
export function parseFolder(folder) {
  return concatAST(parseFiles(folder));
}

/**
 * Builds the schema from every file of `api/schema`.
 *
 * Types that are known by name alone have no fields, which graphql-js accepts only with
 * `assumeValid`. The build checks everything else with `schemaErrors`.
 */
export function loadSchema(folder = path.join(apiFolder, 'schema')) {
  return buildASTSchema(parseFolder(folder), { assumeValid: true });
}

/** What is wrong with a schema's definitions, apart from types that are left empty. */
export function schemaErrors(document) {
  const errors = validateSDL(document);
  if (errors.length > 0) return errors;
  return validateSchema(buildASTSchema(document, { assumeValidSDL: true })).filter(
    (error) => !/must define one or more/.test(error.message),
  );
}
