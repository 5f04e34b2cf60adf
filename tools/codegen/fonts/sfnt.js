// Reads and writes the tables of an OpenType font.

const headerSize = 12;
const recordSize = 16;

/** The font's tables by tag, each a view of its bytes. */
export function readTables(font) {
  const tables = new Map();
  for (let index = 0; index < font.readUInt16BE(4); ++index) {
    const record = headerSize + index * recordSize;
    const offset = font.readUInt32BE(record + 8);
    const length = font.readUInt32BE(record + 12);
    if (offset + length > font.length) throw new Error('A table reaches beyond the end of the font.');
    tables.set(font.toString('latin1', record, record + 4), font.subarray(offset, offset + length));
  }
  return tables;
}

function checksum(data) {
  const padded = Buffer.concat([data, Buffer.alloc((4 - (data.length % 4)) % 4)]);
  let sum = 0;
  for (let at = 0; at < padded.length; at += 4) sum = (sum + padded.readUInt32BE(at)) >>> 0;
  return sum;
}

/**
 * The font with `tables` in place of its own, which `readTables` gave. Its signature, which no longer holds
 * for the changed font, is left out.
 */
export function writeFont(font, tables) {
  tables.delete('DSIG');
  const tags = [...tables.keys()].sort();
  const count = tags.length;
  const header = Buffer.alloc(headerSize + count * recordSize);
  font.copy(header, 0, 0, 4);
  const searchRange = 2 ** Math.floor(Math.log2(count)) * 16;
  header.writeUInt16BE(count, 4);
  header.writeUInt16BE(searchRange, 6);
  header.writeUInt16BE(Math.log2(searchRange / 16), 8);
  header.writeUInt16BE(count * 16 - searchRange, 10);

  const bodies = [];
  let offset = header.length;
  let headOffset = 0;
  tags.forEach((tag, index) => {
    const body = Buffer.from(tables.get(tag));
    if (tag === 'head') {
      body.writeUInt32BE(0, 8);
      headOffset = offset;
    }
    const record = headerSize + index * recordSize;
    header.write(tag, record, 'latin1');
    header.writeUInt32BE(checksum(body), record + 4);
    header.writeUInt32BE(offset, record + 8);
    header.writeUInt32BE(body.length, record + 12);
    const padding = Buffer.alloc((4 - (body.length % 4)) % 4);
    bodies.push(body, padding);
    offset += body.length + padding.length;
  });
  const result = Buffer.concat([header, ...bodies]);
  if (headOffset) result.writeUInt32BE((0xb1b0afba - checksum(result)) >>> 0, headOffset + 8);
  return result;
}
