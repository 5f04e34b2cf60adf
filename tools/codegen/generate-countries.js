// Usage: node generate-countries.js ISO_3166_JSON RSVG_CONVERT FOLDER
// Writes the countries list and the atlas of their flags. The flags are drawn here because Qt's own
// SVG renderer lacks the clipping that many of them use.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [isoFile, rsvgConvert, folder] = process.argv.slice(2);
const flagIcons = path.dirname(createRequire(import.meta.url).resolve('flag-icons/package.json'));
const grid = { width: 64, height: 48, columns: 16 };
const readJson = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));

// The everyday names, not the standard's "Korea, Republic of".
const names = new Map(readJson(path.join(flagIcons, 'country.json')).map(({ code, name }) => [code, name]));
const countries = readJson(isoFile)
  ['3166-1'].map((country) => ({
    code: 1000 + Number(country.numeric),
    // The list has no quoting, so a name cannot hold a comma.
    name: (names.get(country.alpha_2.toLowerCase()) ?? country.name).replaceAll(', ', ' / '),
    alpha3: country.alpha_3,
    alpha2: country.alpha_2,
  }))
  .sort((a, b) => a.name.localeCompare(b.name, 'en'));

function cell({ alpha2 }, index) {
  const flag = fs.readFileSync(path.join(flagIcons, 'flags/4x3', `${alpha2.toLowerCase()}.svg`), 'base64');
  const x = (index % grid.columns) * grid.width;
  const y = Math.floor(index / grid.columns) * grid.height;
  return `<image x="${x}" y="${y}" width="${grid.width}" height="${grid.height}" href="data:image/svg+xml;base64,${flag}"/>`;
}

const width = grid.columns * grid.width;
const height = Math.ceil(countries.length / grid.columns) * grid.height;
const atlas = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${countries.map(cell).join('')}</svg>`;

const write = (name, content) => fs.writeFileSync(path.join(folder, name), content);
fs.mkdirSync(folder, { recursive: true });
write('country-code', countries.map((c) => [c.code, c.name, c.alpha3, c.alpha2].join(',')).join('\n'));
write('CountryFlags', JSON.stringify({ ...grid, names: countries.map((country) => country.alpha2) }));
write('CountryFlags.png', execFileSync(rsvgConvert, { input: atlas, maxBuffer: 1 << 24 }));
