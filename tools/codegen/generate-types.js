// Usage: node generate-types.js FOLDER
// Writes the C++ records, enumerations and operation names for api/schema and api/client.
import path from 'node:path';
import { runTool, syncFolder } from './output.js';
import { apiFolder, parseFolder } from './schema.js';
import { generateSources } from './sources.js';

runTool(() => {
  const parse = (name) => parseFolder(path.join(apiFolder, name));
  syncFolder(process.argv[2], generateSources(parse('schema'), parse('client')));
});
