import { headerFile } from './cpp.js';
import { directiveValue } from './model.js';

export const operationTable = 'APIName';

const operationName = (node) => directiveValue(node, 'operation') ?? node.name.value;

/** The names under which the operations of the client's table are posted. */
export function operationNames(clientDocument) {
  return clientDocument.definitions
    .find((node) => node.name.value === operationTable)
    .values.map(operationName);
}

export function operationsHeader(table) {
  const declare = ({ name, node }) => [
    `struct API_${name} : API { constexpr API_${name}() : API("${operationName(node)}") {} };`,
    `inline constexpr API_${name} ${name};`,
  ];
  return headerFile(['graphql/API.h'], [`namespace ${table.name} {`, ...table.members.flatMap(declare), '}']);
}
