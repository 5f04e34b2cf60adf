import { randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const readJson = (file) => JSON.parse(readFileSync(file, 'utf8'));

const freshCipher = () => ({
  key: randomBytes(6).toString('base64'),
  vector: randomBytes(8).toString('hex'),
});

/**
 * Writes the app's settings for this sandbox. An earlier file keeps its cipher, without which the
 * stored session would not read, and any setting that the template lacks, but for the camera picture.
 */
export function writeSettings(file, addresses, cameraPicture) {
  const template = readJson(new URL('../../../config/template.json', import.meta.url));
  const earlier = existsSync(file) ? readJson(file) : {};
  const settings = {
    ...earlier,
    ...template,
    apiUrl: addresses.api,
    webSocketUrl: addresses.live,
    trustedCertificate: addresses.certificate,
    cipher: earlier.cipher ?? freshCipher(),
    store: { ...template.store, local: true },
    cameraPicture: cameraPicture && path.resolve(cameraPicture),
  };
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, `${JSON.stringify(settings, null, 2)}\n`, { mode: 0o600 });
}
