// Reads and writes the names of an OpenType font: its family, its full name and the like.

const family = 1;
const fullName = 4;
const postScriptName = 6;
const typographicFamily = 16;

/** Windows and Unicode names are UTF-16, big-endian; the old Macintosh ones are Roman, of which ASCII. */
function decode(platform, bytes) {
  return platform === 1 ? bytes.toString('latin1') : Buffer.from(bytes).swap16().toString('utf16le');
}

function encode(platform, text) {
  return platform === 1 ? Buffer.from(text, 'latin1') : Buffer.from(text, 'utf16le').swap16();
}

/** The font's names, one a language and platform. */
export function readNames(tables) {
  const name = tables.get('name');
  if (!name || name.readUInt16BE(0) !== 0) throw new Error('The font has no name table of format 0.');
  const storage = name.readUInt16BE(4);
  return Array.from({ length: name.readUInt16BE(2) }, (unused, index) => {
    const at = 6 + index * 12;
    const [platform, encoding, language, id, length, offset] = [0, 2, 4, 6, 8, 10].map((field) =>
      name.readUInt16BE(at + field),
    );
    const text = decode(platform, name.subarray(storage + offset, storage + offset + length));
    return { platform, encoding, language, id, text };
  });
}

/** The family that a font database files the font under. */
export function familyOf(tables) {
  const names = readNames(tables);
  const named = (id) => names.find((each) => each.id === id && each.platform === 3)?.text;
  return named(typographicFamily) ?? named(family);
}

/** A name table in which the family `newFamily` takes the place of the font's own. */
export function renamedTable(tables, newFamily) {
  const oldFamily = familyOf(tables);
  const renamed = readNames(tables).map((each) => {
    let { text } = each;
    if (each.id === family || each.id === typographicFamily || each.id === fullName) {
      text = text.replace(oldFamily, newFamily);
    } else if (each.id === postScriptName) {
      text = text.replace(oldFamily.replaceAll(' ', ''), newFamily.replaceAll(' ', ''));
    }
    return { ...each, bytes: encode(each.platform, text) };
  });
  const header = Buffer.alloc(6 + renamed.length * 12);
  header.writeUInt16BE(renamed.length, 2);
  header.writeUInt16BE(header.length, 4);
  let offset = 0;
  renamed.forEach(({ platform, encoding, language, id, bytes }, index) => {
    const at = 6 + index * 12;
    [platform, encoding, language, id, bytes.length, offset].forEach((value, field) =>
      header.writeUInt16BE(value, at + field * 2),
    );
    offset += bytes.length;
  });
  return Buffer.concat([header, ...renamed.map(({ bytes }) => bytes)]);
}
