// An item has an `address`, a `colour`, and draws its `thumbnail` and its `frame` at a time in seconds.
// One that can be heard also gives its `sample` at a time.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import awards from './awards.js';
import backgrounds from './backgrounds.js';
import hitEffects from './hit-effects.js';
import sounds from './sounds.js';
import { picture, times } from './svg.js';

const target = fileURLToPath(new URL('../../assets/customize', import.meta.url));
const scratch = mkdtempSync(path.join(tmpdir(), 'kemu-artwork-'));

const wide = { width: 640, height: 360 };
const square = { width: 240, height: 240 };
const seconds = 2;
const stillAt = 1.35;
const framesPerSecond = 24;
const samplesPerSecond = 22050;

function scratchFile(name, content) {
  writeFileSync(path.join(scratch, name), content);
  return name;
}

function encode(options, file) {
  const output = path.join(target, file);
  mkdirSync(path.dirname(output), { recursive: true });
  // Without version stamps, an unchanged drawing gives an unchanged file.
  const all = `-loglevel error ${options} -bitexact`.split(/\s+/);
  execFileSync('ffmpeg', [...all, output], { cwd: scratch, stdio: 'inherit' });
}

function writeStill(file, svg) {
  encode(`-i ${scratchFile('still.svg', svg)} -pix_fmt yuvj444p -q:v 4`, `${file}.jpg`);
}

function soundtrack({ sample }) {
  if (!sample) return '';
  const samples = Float32Array.from(times(seconds * samplesPerSecond, (n) => sample(n / samplesPerSecond)));
  return `-f f32le -ar ${samplesPerSecond} -i ${scratchFile('sound.raw', samples)} -c:a aac -b:a 48k`;
}

function writeVideo(file, item) {
  times(seconds * framesPerSecond, (index) =>
    scratchFile(`${index}.svg`, picture(wide, item.colour, item.frame(index / framesPerSecond))),
  );
  encode(
    `-framerate ${framesPerSecond} -i %d.svg ${soundtrack(item)}
     -c:v libx264 -preset slow -crf 27 -threads 1 -pix_fmt yuv420p -movflags +faststart`,
    `${file}.mp4`,
  );
}

try {
  rmSync(target, { recursive: true, force: true });
  for (const item of [...backgrounds, ...awards, ...hitEffects, ...sounds]) {
    const still = picture(wide, item.colour, item.frame(stillAt));
    writeStill(`thumbnail/${item.address}`, picture(square, item.colour, item.thumbnail()));
    if (backgrounds.includes(item)) {
      writeStill(`preview/${item.address}`, still);
    } else {
      writeStill(`preview/thumbnail/${item.address}`, still);
      writeVideo(`preview/${item.address}`, item);
    }
  }
} finally {
  rmSync(scratch, { recursive: true });
}
