import { headerFile, identifier, inNamespaceOf, indent, tableBody } from './cpp.js';

export function enumHeader(type) {
  return headerFile(
    ['graphql/Enumeration.h'],
    inNamespaceOf(type, [
      `enum class ${type.name}`,
      '{',
      ...indent(type.members.map(({ name, number }) => `${identifier(name)} = ${number},`)),
      '};',
      '',
      `std::span<const EnumMember> MembersOf(${type.name});`,
      'using graphql::NameOf;',
    ]),
  );
}

export function enumBody(type) {
  return inNamespaceOf(type, [
    `std::span<const EnumMember> MembersOf(${type.name})`,
    ...tableBody(
      'EnumMember',
      type.members.map(({ name, number }) => `{"${name}", ${number}}`),
    ),
  ]);
}
