// Usage: node generate-documents.js FOLDER
// Validates api/operations against the schema and writes each document under its operation's name,
// completed with the shared fragments that it uses.
import path from 'node:path';
import { completeDocuments } from './documents.js';
import { operationNames } from './operations.js';
import { runTool, syncFolder } from './output.js';
import { apiFolder, loadSchema, parseFiles, parseFolder } from './schema.js';

runTool(() => {
  const texts = completeDocuments({
    schema: loadSchema(),
    documents: parseFiles(path.join(apiFolder, 'operations')),
    fragments: parseFolder(path.join(apiFolder, 'operations/fragments')),
    knownNames: operationNames(parseFolder(path.join(apiFolder, 'client'))),
  });
  syncFolder(process.argv[2], texts);
});
