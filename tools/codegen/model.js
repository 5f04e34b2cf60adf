import { GraphQLError, Kind } from 'graphql';

const kinds = {
  [Kind.OBJECT_TYPE_DEFINITION]: 'record',
  [Kind.OBJECT_TYPE_EXTENSION]: 'record',
  [Kind.INTERFACE_TYPE_DEFINITION]: 'interface',
  [Kind.INTERFACE_TYPE_EXTENSION]: 'interface',
  [Kind.INPUT_OBJECT_TYPE_DEFINITION]: 'input',
  [Kind.INPUT_OBJECT_TYPE_EXTENSION]: 'input',
  [Kind.ENUM_TYPE_DEFINITION]: 'enum',
  [Kind.ENUM_TYPE_EXTENSION]: 'enum',
};

const schemaScope = { namespace: 'GraphQLTypes', folder: 'graphql/types' };
const clientScope = { namespace: '', folder: 'graphql' };
const responseFolder = 'graphql/responses';

/** The value of the only argument of a node's directive, if the node has that directive. */
export function directiveValue(node, name) {
  return node.directives?.find((directive) => directive.name.value === name)?.arguments[0].value.value;
}

function collectTypes(document, scope) {
  const types = new Map();
  for (const node of document.definitions.filter((definition) => definition.kind in kinds)) {
    const name = node.name.value;
    if (!types.has(name)) {
      const isResponse = node.directives.some((directive) => directive.name.value === 'response');
      const header = `${isResponse ? responseFolder : scope.folder}/${name}.h`;
      types.set(name, {
        kind: kinds[node.kind],
        name,
        namespace: scope.namespace,
        header,
        isResponse,
        nodes: [],
      });
    }
    types.get(name).nodes.push(node);
  }
  return types;
}

function numberedMembers(valueNodes) {
  let next = 0;
  return valueNodes.map((node) => {
    const number = Number(directiveValue(node, 'number') ?? next);
    next = number + 1;
    return { name: node.name.value, number, node };
  });
}

/** A use of a type: `{ required }` with one of `element` (a list), `type` (generated) and `scalar`. */
function typeUse(node, findType) {
  if (node.kind === Kind.NON_NULL_TYPE) return { ...typeUse(node.type, findType), required: true };
  if (node.kind === Kind.LIST_TYPE) return { element: typeUse(node.type, findType), required: false };
  const type = findType(node.name.value);
  return type ? { type, required: false } : { scalar: node.name.value, node, required: false };
}

/** The service's order of names: character by character, and a run of digits by its value. */
function compareNames(a, b) {
  const spelled = (name) => name.replace(/\d+/g, (digits) => digits.padStart(12, '0'));
  const [x, y] = [spelled(a), spelled(b)];
  return x < y ? -1 : x > y ? 1 : 0;
}

function resolve(type, findType) {
  const parts = (key) => type.nodes.flatMap((node) => node[key] ?? []);
  type.members = numberedMembers(parts('values'));
  type.fields = parts('fields').map((node) => ({
    name: node.name.value,
    key: directiveValue(node, 'key') ?? node.name.value,
    use: typeUse(node.type, findType),
  }));
  // A record that several files extend, as each subject does the roots, keeps no file's order.
  if (type.kind === 'record' && type.nodes.length > 1) {
    type.fields.sort((a, b) => compareNames(a.name, b.name));
  }
  type.interfaces = parts('interfaces').map((node) => findType(node.name.value));
}

/**
 * The types to generate: those of the schema, and those that only the client has. A union of the
 * schema stands for the client's flat record of the same name.
 */
export function buildModel(schemaDocument, clientDocument) {
  const schemaTypes = collectTypes(schemaDocument, schemaScope);
  const clientTypes = collectTypes(clientDocument, clientScope);
  for (const node of schemaDocument.definitions) {
    if (node.kind === Kind.UNION_TYPE_DEFINITION && !clientTypes.has(node.name.value)) {
      throw new GraphQLError(`The union "${node.name.value}" has no record in api/client.`, { nodes: node });
    }
  }

  const types = [...schemaTypes.values(), ...clientTypes.values()];
  for (const type of types) resolve(type, (name) => schemaTypes.get(name) ?? clientTypes.get(name));
  return types;
}

/** The generated type that a field is, or is a list of. */
export function namedType(use) {
  return use.element ? namedType(use.element) : use.type;
}
