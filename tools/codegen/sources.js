import { createHash } from 'node:crypto';
import { sourceFile } from './cpp.js';
import { enumBody, enumHeader } from './enums.js';
import { buildModel } from './model.js';
import { operationTable, operationsHeader } from './operations.js';
import { failOn } from './output.js';
import { foreignReaders, recordBody, recordHeader } from './records.js';
import { schemaErrors } from './schema.js';

const chunkCount = 12;

/** Chosen by name alone, so that adding or removing a type moves no other to another chunk. */
function chunkOf(type) {
  return createHash('sha1').update(type.name).digest().readUInt32BE() % chunkCount;
}

function chunkSource(types) {
  return sourceFile(
    types.map((type) => type.header),
    [
      ...foreignReaders(types),
      ...types.flatMap((type) => ['', ...(type.kind === 'enum' ? enumBody(type) : recordBody(type))]),
    ],
  );
}

/** The C++ for a schema and the client's own definitions, as a map from path to text. */
export function generateSources(schemaDocument, clientDocument) {
  failOn(schemaErrors(schemaDocument));
  const model = buildModel(schemaDocument, clientDocument);
  const table = model.find((type) => type.name === operationTable);
  const types = model.filter((type) => type !== table).sort((a, b) => (a.header < b.header ? -1 : 1));

  const files = new Map([[table.header, operationsHeader(table)]]);
  for (const type of types) {
    files.set(type.header, type.kind === 'enum' ? enumHeader(type) : recordHeader(type));
  }
  for (let chunk = 0; chunk < chunkCount; chunk += 1) {
    files.set(`GraphQLTypes${chunk}.cpp`, chunkSource(types.filter((type) => chunkOf(type) === chunk)));
  }
  return files;
}
