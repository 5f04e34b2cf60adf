import path from 'node:path';
import { GraphQLError, Kind, validate, visit } from 'graphql';
import { failOn } from './output.js';

const definitionsOf = (document, kind) => document.definitions.filter((node) => node.kind === kind);
const sourceText = ({ loc }) => loc.source.body.slice(loc.start, loc.end);

/** The shared fragments that a document spreads, directly or through one another. */
function usedFragments(document, shared) {
  const used = new Map();
  const collect = (root) =>
    visit(root, {
      FragmentSpread({ name: { value: name } }) {
        if (used.has(name) || !shared.has(name)) return;
        used.set(name, shared.get(name));
        collect(shared.get(name));
      },
    });
  collect(document);
  return [...used.values()];
}

function sharedFragments(document) {
  const fragments = new Map();
  for (const node of definitionsOf(document, Kind.FRAGMENT_DEFINITION)) {
    const name = node.name.value;
    if (fragments.has(name)) {
      throw new GraphQLError(`There is another fragment named "${name}".`, { nodes: node });
    }
    fragments.set(name, node);
  }
  return fragments;
}

function namingErrors(document, name, knownNames) {
  const fault = (message) => [new GraphQLError(message, { nodes: document.definitions[0] })];
  const operations = definitionsOf(document, Kind.OPERATION_DEFINITION);
  if (operations.length !== 1 || operations[0].name?.value !== name) {
    return fault(`The file must define one operation, named "${name}".`);
  }
  return knownNames.includes(name) ? [] : fault(`"${name}" is not in api/client/operations.graphql.`);
}

/**
 * Completes each document with the shared fragments that it uses and validates it. Returns a map
 * from operation name to the text that the app posts.
 */
export function completeDocuments({ schema, documents, fragments, knownNames }) {
  const shared = sharedFragments(fragments);
  const texts = new Map();
  const errors = [];
  for (const document of documents) {
    const name = path.basename(document.loc.source.name, '.graphql');
    const definitions = [...document.definitions, ...usedFragments(document, shared)];
    errors.push(
      ...namingErrors(document, name, knownNames),
      ...validate(schema, { kind: Kind.DOCUMENT, definitions }),
    );
    texts.set(name, `${definitions.map(sourceText).join('\n\n')}\n`);
  }
  failOn(errors);
  return texts;
}
