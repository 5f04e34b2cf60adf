import assert from 'node:assert/strict';
import { test } from 'node:test';
import { checkLayout, checkLocales } from './strings/checks.js';
import { addEntries } from './strings/entries.js';

const tables = (Label) => ({ Error: {}, Label, Message: { 'explanation.Keep': 'Keep' } });

const localesOf = (labelsByCode) =>
  new Map(Object.entries(labelsByCode).map(([code, labels]) => [code, tables(labels)]));

test('a locale must have the keys and placeholders of the English one, in any order', () => {
  const english = { Range: '{0} to {1}', Next: 'Next' };
  const cases = [
    [{ Range: '{1} ab {0}', Next: 'Weiter' }, []],
    [{ Range: '{0} bis {1}' }, ['Next is missing']],
    [{ Range: '{0} bis {1}', Next: '' }, ['Next is missing']],
    [{ Range: 'ab {0}', Next: 'Weiter' }, ['Range has the placeholders {0} instead of {0} {1}']],
    [{ Range: '{0} bis {1}', Next: 'Weiter', Old: 'Alt' }, ['Old is not in en-US.json']],
  ];
  for (const [german, findings] of cases) {
    assert.deepEqual(
      checkLocales(localesOf({ 'en-US': english, 'de-DE': german })),
      findings.map((finding) => `de-DE.json: Label.${finding}`),
    );
  }
});

test('a layout may name only entries that its table has', () => {
  const source = `Text {
    text: Strings.label.Next + Strings.message.explanation_Keep
    Accessible.name: Strings.Format(Strings.error.Next, Strings.locale.name)
  }`;
  assert.deepEqual(checkLayout('A.qml', source, tables({ Next: 'Next' })), [
    'A.qml:3: error: Strings.error.Next does not exist',
  ]);
});

test('an entry is added by language or locale code, but not by an ambiguous one', () => {
  const locales = localesOf({ 'en-US': {}, 'zh-Hans': {}, 'zh-Hant': {} });
  addEntries(locales, { 'Label.ui_Save': { en: 'Save', 'zh-Hans': '保存', 'zh-Hant': '儲存' } });

  assert.deepEqual(
    [...locales.values()].map(({ Label }) => Label.ui_Save),
    ['Save', '保存', '儲存'],
  );
  assert.throws(() => addEntries(locales, { 'Label.ui_Save': { zh: '保存' } }), /"zh" does not name one/);
  assert.throws(() => addEntries(locales, { 'Labels.ui_Save': { en: 'Save' } }), /must start with/);
});
