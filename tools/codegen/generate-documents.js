// Usage: node generate-documents.js FOLDER
// Validates api/operations against the schema and writes each document, completed with the shared
// fragments that it uses, together with a Qt resource list of them all.
import path from 'node:path';
import { completeDocuments } from './documents.js';
import { operationNames } from './operations.js';
import { runTool, syncFolder } from './output.js';
import { apiFolder, loadSchema, parseFiles, parseFolder } from './schema.js';

const resourcePrefix = '/assets/GraphQL/Query';

function resourceList(names) {
  const entries = names.map((name) => `    <file>${name}</file>\n`).join('');
  return `<RCC>\n  <qresource prefix="${resourcePrefix}">\n${entries}  </qresource>\n</RCC>\n`;
}

runTool(() => {
  const texts = completeDocuments({
    schema: loadSchema(),
    documents: parseFiles(path.join(apiFolder, 'operations')),
    fragments: parseFolder(path.join(apiFolder, 'operations/fragments')),
    knownNames: operationNames(parseFolder(path.join(apiFolder, 'client'))),
  });
  syncFolder(process.argv[2], new Map([...texts, ['documents.qrc', resourceList([...texts.keys()])]]));
});
