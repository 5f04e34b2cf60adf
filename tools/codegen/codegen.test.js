import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync, statSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { Source, buildSchema, parse } from 'graphql';
import { completeDocuments } from './documents.js';
import { syncFolder } from './output.js';
import { generateSources } from './sources.js';

const generate = (schema) => generateSources(parse(schema), parse('enum APIName { Me }'));

const failsWith = (pattern) => (failure) =>
  (failure.errors ?? [failure]).some((error) => pattern.test(error.message));

function complete(file, text) {
  return completeDocuments({
    schema: buildSchema('type Query { me: Player } type Player { id: Int!, rival: Player }'),
    documents: [parse(new Source(text, file))],
    fragments: parse(`
      fragment Id on Player { id }
      fragment Rival on Player { rival { ...Id } }
      fragment Unused on Player { id }`),
    knownNames: ['Me'],
  });
}

test('a document gains each fragment that it reaches, once', () => {
  assert.equal(
    complete('Me.graphql', '# A comment.\nquery Me { me { ...Rival ...Id } }').get('Me'),
    'query Me { me { ...Rival ...Id } }\n\n' +
      'fragment Rival on Player { rival { ...Id } }\n\n' +
      'fragment Id on Player { id }\n',
  );
});

test('a faulty document is refused', () => {
  for (const [file, text, message] of [
    ['Me.graphql', 'query Me { me { name } }', /Cannot query field "name"/],
    ['Me.graphql', 'query Me { me { ...Missing } }', /Unknown fragment/],
    ['Me.graphql', 'query You { me { id } }', /named "Me"/],
    ['You.graphql', 'query You { me { id } }', /not in api\/client/],
  ]) {
    assert.throws(() => complete(file, text), failsWith(message), text);
  }
});

test('a faulty schema is refused, and an empty type is not a fault', () => {
  generate('type Query { a: A } type A');
  for (const [schema, message] of [
    ['type Query { a: Missing }', /Unknown type "Missing"/],
    ['type Query { a: In } input In { a: Int }', /must be Output Type/],
    ['type Query { a: Money } scalar Money', /has no C\+\+ type/],
    ['type Query { a: U } union U = Query', /has no record/],
  ]) {
    assert.throws(() => generate(schema), failsWith(message), schema);
  }
});

test('a new field changes the header of its record and one chunk', () => {
  const schema = (extra) => `type Query { a: A } type A { b: B } type B { id: Int! ${extra} }`;
  const before = generate(schema(''));
  const changed = [...generate(schema('name: String'))].filter(([file, text]) => before.get(file) !== text);
  assert.match(changed.map(([file]) => file).join(), /^graphql\/types\/B\.h,GraphQLTypes\d+\.cpp$/);
  assert.doesNotMatch(before.get('graphql/types/A.h'), /B\.h/);
});

test('writing a folder touches only what changed and removes what is gone', (t) => {
  const folder = mkdtempSync(path.join(tmpdir(), 'codegen-'));
  t.after(() => rmSync(folder, { recursive: true }));
  const write = (files) => syncFolder(folder, new Map(Object.entries(files)));
  const [same, edited, gone] = ['a/same', 'a/edited', 'gone'].map((name) => path.join(folder, name));

  write({ 'a/same': '1', 'a/edited': '1', gone: '1' });
  for (const file of [same, edited]) utimesSync(file, 0, 0);
  write({ 'a/same': '1', 'a/edited': '2' });

  assert.equal(statSync(same).mtimeMs, 0);
  assert.notEqual(statSync(edited).mtimeMs, 0);
  assert.ok(!existsSync(gone));
});

test('a root that several files extend lists its fields in the service order', () => {
  const query = generate(
    'type Query { z_100: Int! } extend type Query { z_20: Int! a: Int! } extend type Query { Z: Int! }',
  ).get('graphql/types/Query.h');
  const members = [...query.matchAll(/^ +int (\w+)\{\};$/gm)].map(([, name]) => name);
  assert.deepEqual(members, ['Z', 'a', 'z_20', 'z_100']);
});
