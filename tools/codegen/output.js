import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { GraphQLError } from 'graphql';

export function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(file) : [file];
  });
}

/**
 * Makes a folder hold exactly the given files (a map from relative path to text). A file whose text
 * is unchanged keeps its time stamp, so that nothing built from it is built again.
 */
export function syncFolder(folder, files) {
  mkdirSync(folder, { recursive: true });
  for (const file of filesUnder(folder)) {
    if (!files.has(path.relative(folder, file))) rmSync(file);
  }
  for (const [name, text] of files) {
    const file = path.join(folder, name);
    if (existsSync(file) && readFileSync(file, 'utf8') === text) continue;
    mkdirSync(path.dirname(file), { recursive: true });
    writeFileSync(file, text);
  }
}

/** Throws all the given GraphQL errors at once, if there are any. */
export function failOn(errors) {
  if (errors.length > 0) throw new AggregateError(errors);
}

/** Runs a tool, and reports faults in its `.graphql` input the way a compiler does. */
export function runTool(tool) {
  try {
    tool();
  } catch (failure) {
    for (const error of failure instanceof AggregateError ? failure.errors : [failure]) {
      if (!(error instanceof GraphQLError)) throw error;
      const [at] = error.locations ?? [];
      const place = at ? `${error.source.name}:${at.line}:${at.column}: ` : '';
      console.error(`${place}error: ${error.message}`);
    }
    process.exitCode = 1;
  }
}
