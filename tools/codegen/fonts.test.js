import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { readCharacterMap } from './fonts/character-map.js';
import { familyOf, readNames } from './fonts/names.js';
import { readTables } from './fonts/sfnt.js';

const generator = fileURLToPath(new URL('generate-face.js', import.meta.url));
const inter = '/usr/share/fonts/opentype/inter/Inter-SemiBold.otf';
const emoji = '/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf';

function generate(role, font, family) {
  const output = path.join(mkdtempSync(path.join(tmpdir(), 'face-')), path.basename(font));
  execFileSync(process.execPath, [generator, role, font, family, output]);
  return {
    before: readTables(readFileSync(font)),
    after: readTables(readFileSync(output)),
    bytes: readFileSync(output),
  };
}

/** What an OpenType reader checks first: each table's checksum, and the sum of the whole font. */
function checksumsHold(bytes) {
  const sum = (data) => {
    let total = 0;
    for (let at = 0; at + 4 <= data.length; at += 4) total = (total + data.readUInt32BE(at)) >>> 0;
    return total;
  };
  for (let index = 0; index < bytes.readUInt16BE(4); ++index) {
    const record = 12 + index * 16;
    const [tag, checksum, offset, length] = [
      bytes.toString('latin1', record, record + 4),
      bytes.readUInt32BE(record + 4),
      bytes.readUInt32BE(record + 8),
      bytes.readUInt32BE(record + 12),
    ];
    const table = Buffer.from(bytes.subarray(offset, offset + Math.ceil(length / 4) * 4));
    if (tag === 'head') table.writeUInt32BE(0, 8);
    if (offset % 4 !== 0 || sum(table) !== checksum) return false;
  }
  return sum(bytes) === 0xb1b0afba;
}

test('the text face draws every character it drew but the pictographs, under its new name', () => {
  const { before, after, bytes } = generate('text', inter, 'Inter Test');
  const old = readCharacterMap(before);
  const kept = readCharacterMap(after);
  const lost = [...old.keys()].filter((code) => !kept.has(code));
  assert.deepEqual(
    lost.map((code) => String.fromCodePoint(code)),
    ['⏏', 'Ⓜ', '▪', '▶', '◀', '☀', '♥', '⚠', '❤', '⬆', '⬜'],
  );
  for (const [code, glyph] of kept) assert.equal(glyph, old.get(code), `U+${code.toString(16)}`);
  // Signs that prose uses stay letters, as do the digits that a keycap emoji starts with.
  for (const sign of '1#*©®™‼⁉↔↩') assert.ok(kept.has(sign.codePointAt(0)), sign);

  assert.equal(familyOf(after), 'Inter Test');
  const names = Object.fromEntries(
    readNames(after)
      .filter((each) => each.platform === 3)
      .map((each) => [each.id, each.text]),
  );
  assert.equal(names[4], 'Inter Test Semi Bold');
  assert.equal(names[6], 'InterTest-SemiBold');
  assert.equal(names[17], 'Semi Bold');
  assert.ok(checksumsHold(bytes));
  // The whole font's checksum, in its header, changes with the names and the map, and nothing else does.
  const withoutSum = (head) => Buffer.concat([head.subarray(0, 8), head.subarray(12)]);
  assert.deepEqual(withoutSum(after.get('head')), withoutSum(before.get('head')));
  for (const tag of before.keys()) {
    if (!['head', 'cmap', 'name', 'DSIG'].includes(tag))
      assert.deepEqual(after.get(tag), before.get(tag), tag);
  }
});

test('the emoji font keeps every emoji and takes the selector that asks for one, with a glyph that draws nothing', () => {
  const { before, after, bytes } = generate('emoji', emoji, 'Emoji Test');
  const old = readCharacterMap(before);
  const fitted = readCharacterMap(after);
  assert.equal(old.has(0xfe0f), false);
  assert.equal(fitted.get(0xfe0f), old.get(0x20));
  assert.deepEqual(new Map([...fitted].filter(([code]) => code !== 0xfe0f)), old);
  assert.equal(familyOf(after), 'Emoji Test');
  assert.ok(checksumsHold(bytes));
});
