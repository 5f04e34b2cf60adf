import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { readCharacterMap } from './fonts/character-map.js';
import { glyphPicture, readStrike } from './fonts/colour-bitmaps.js';
import { familyOf, readNames } from './fonts/names.js';
import { readTables } from './fonts/sfnt.js';

const generator = fileURLToPath(new URL('generate-face.js', import.meta.url));
const inter = '/usr/share/fonts/opentype/inter/Inter-SemiBold.otf';
const emoji = '/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf';

function generate(role, font, family) {
  const folder = mkdtempSync(path.join(tmpdir(), 'face-'));
  try {
    const output = path.join(folder, path.basename(font));
    execFileSync(process.execPath, [generator, role, font, family, output]);
    return {
      before: readTables(readFileSync(font)),
      after: readTables(readFileSync(output)),
      bytes: readFileSync(output),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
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

test('the text face draws every character it drew but the pictographs, and the invisible marks, under its new name', () => {
  const { before, after, bytes } = generate('text', inter, 'Inter Test');
  const old = readCharacterMap(before);
  const kept = readCharacterMap(after);
  const lost = [...old.keys()].filter((code) => !kept.has(code));
  assert.deepEqual(
    lost.map((code) => String.fromCodePoint(code)),
    ['⏏', 'Ⓜ', '▪', '▶', '◀', '☀', '♥', '⚠', '❤', '⬆', '⬜'],
  );
  // The marks of direction and the word joiner come with the space's glyph, which the shaper hides.
  const added = [...kept.keys()].filter((code) => !old.has(code));
  assert.deepEqual(
    added.map((code) => code.toString(16)),
    [
      '200e',
      '200f',
      '202a',
      '202b',
      '202c',
      '202d',
      '202e',
      '2060',
      '2061',
      '2062',
      '2063',
      '2064',
      '2066',
      '2067',
      '2068',
      '2069',
    ],
  );
  for (const [code, glyph] of kept)
    assert.equal(glyph, old.get(code) ?? old.get(0x20), `U+${code.toString(16)}`);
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

/** The glyph's record in a strike. */
function recordOf(strike, glyph) {
  const run = strike.runs.find(({ first, last }) => glyph >= first && glyph <= last);
  return run?.glyphs[glyph - run.first] ?? null;
}

/** The average colour of a picture, weighed by opacity, and its average opacity. */
function average({ pixels }) {
  const sum = [0, 0, 0, 0];
  for (let at = 0; at < pixels.length; at += 4) {
    for (let channel = 0; channel < 3; ++channel) sum[channel] += pixels[at + channel] * pixels[at + 3];
    sum[3] += pixels[at + 3];
  }
  return [...sum.slice(0, 3).map((each) => each / sum[3]), sum[3] / (pixels.length / 4)];
}

test('the emoji font keeps every emoji, smaller, and takes the selector that asks for one, with a glyph that draws nothing', () => {
  const { before, after, bytes } = generate('emoji', emoji, 'Emoji Test');
  const old = readCharacterMap(before);
  const fitted = readCharacterMap(after);
  assert.equal(old.has(0xfe0f), false);
  assert.equal(fitted.get(0xfe0f), old.get(0x20));
  assert.deepEqual(new Map([...fitted].filter(([code]) => code !== 0xfe0f)), old);
  assert.equal(familyOf(after), 'Emoji Test');
  assert.ok(checksumsHold(bytes));

  const [large, small] = [readStrike(before), readStrike(after)];
  assert.equal(small.ppem, 32);
  // As plain pixels, which load without a PNG's decoding each time that Qt measures an emoji.
  assert.equal(small.imageFormat, 1);
  for (const [code, glyph] of old) {
    assert.equal(recordOf(small, glyph) === null, recordOf(large, glyph) === null, `U+${code.toString(16)}`);
  }
  for (const code of [0x1f3af, 0x1f1f9, 0x2764]) {
    const [original, scaled] = [recordOf(large, old.get(code)), recordOf(small, old.get(code))];
    const picture = glyphPicture(small, scaled);
    // Height, width, bearings and advance, in small metrics.
    assert.deepEqual([picture.height, picture.width], [scaled[0], scaled[1]]);
    const metrics = (record) => [record[0], record[1], record.readInt8(2), record.readInt8(3), record[4]];
    assert.deepEqual(
      metrics(scaled),
      metrics(original).map((each) => Math.round((each * 32) / 109)),
    );
    const [was, is] = [average(glyphPicture(large, original)), average(picture)];
    is.forEach((channel, index) =>
      assert.ok(Math.abs(channel - was[index]) < 3, `${channel} for ${was[index]}`),
    );
  }
});
