import {
  headerFile,
  identifier,
  inNamespaceOf,
  indent,
  memberType,
  sortedUnique,
  tableBody,
  typeName,
} from './cpp.js';
import { namedType } from './model.js';

const fieldTypes = (type) => type.fields.map((field) => namedType(field.use)).filter(Boolean);
const readerSignature = (type) => `Ref<${typeName(type)}> ReadRecord<${typeName(type)}>(const Json&)`;

/**
 * A header only declares the records that it refers to, so that a change to one record rebuilds
 * little. A response or a connection is of no use without what it holds, and brings that along.
 */
function needsDefinition(type, used) {
  return (
    type.isResponse ||
    used.kind === 'enum' ||
    used.kind === 'interface' ||
    /(Connection|Edge)$/.test(type.name)
  );
}

function forwardDeclarations(types) {
  return sortedUnique(types.map((type) => inNamespaceOf(type, [`struct ${type.name};`]).join(' ')));
}

function functionDeclarations(type) {
  if (type.kind === 'interface') {
    return ['static std::span<const Field> Fields();', '', `protected: ${type.name}() = default;`];
  }
  if (type.kind === 'input') {
    return ['static std::span<const InputField> Fields();', 'InputObject GetInputObject() const;'];
  }
  // An aggregate could not reach the protected constructor of its interface.
  const constructor = type.interfaces.length > 0 ? [`${type.name}() = default;`] : [];
  return [...constructor, 'static std::span<const Field> Fields();'];
}

export function recordHeader(type) {
  const included = [...type.interfaces, ...fieldTypes(type).filter((used) => needsDefinition(type, used))];
  const inherited = new Set(type.interfaces.flatMap((base) => base.fields.map((field) => field.name)));
  const members = type.fields
    .filter((field) => !inherited.has(field.name))
    .map((field) => `${memberType(field.use, type)} ${identifier(field.name)}{};`);
  const bases = type.isResponse ? 'IGraphQLResponse' : type.interfaces.map((base) => base.name).join(', ');

  return headerFile(
    [
      type.kind === 'input' ? 'graphql/InputObject.h' : 'graphql/Read.h',
      ...(type.isResponse ? ['graphql/IGraphQLResponse.h'] : []),
      ...included.map((t) => t.header),
    ],
    [
      ...forwardDeclarations(fieldTypes(type).filter((used) => used.kind !== 'enum')),
      ...inNamespaceOf(type, [
        `struct ${type.name}${bases && ` : ${bases}`}`,
        '{',
        ...indent([...members, '', ...functionDeclarations(type)]),
        '};',
      ]),
      ...(type.kind === 'input' ? [] : [`extern template ${readerSignature(type)};`]),
    ],
  );
}

function inputBody(type) {
  const name = typeName(type);
  const row = ({ name: key, use }) =>
    `InputField::Of<&${name}::${identifier(key)}>("${key}", ${use.required})`;
  return [
    `std::span<const InputField> ${name}::Fields()`,
    ...tableBody('InputField', type.fields.map(row)),
    `InputObject ${name}::GetInputObject() const { return InputObject(this, Fields()); }`,
  ];
}

function outputBody(type) {
  const row = ({ name, key }) => `Field::Of<&${type.name}::${identifier(name)}, ${type.name}>("${key}")`;
  return [
    `std::span<const Field> ${typeName(type)}::Fields()`,
    ...tableBody('Field', type.fields.map(row)),
    `template ${readerSignature(type)};`,
  ];
}

export function recordBody(type) {
  return type.kind === 'input' ? inputBody(type) : outputBody(type);
}

/** Declares the readers that the bodies of `types` call but do not define. */
export function foreignReaders(types) {
  const used = types
    .filter((type) => type.kind !== 'input')
    .flatMap(fieldTypes)
    .filter((type) => type.kind !== 'enum');
  return sortedUnique(used.map((type) => `extern template ${readerSignature(type)};`));
}
