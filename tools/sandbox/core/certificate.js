import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const folder = fileURLToPath(new URL('../../../build/sandbox/tls', import.meta.url));

const request = `req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650
  -subj /CN=kemuplayer-sandbox -addext subjectAltName=IP:127.0.0.1,DNS:localhost
  -keyout key.pem -out certificate.pem`.split(/\s+/);

/** Key and certificate appear together by one rename, so of several starts at once one wins. */
function create() {
  mkdirSync(path.dirname(folder), { recursive: true });
  const draft = mkdtempSync(`${folder}-`);
  try {
    execFileSync('openssl', request, { cwd: draft, stdio: 'pipe' });
    renameSync(draft, folder);
  } catch (error) {
    rmSync(draft, { recursive: true });
    if (!existsSync(folder)) throw error;
  }
}

/** The self-signed certificate for loopback, made at the first start. */
export function loadCertificate() {
  if (!existsSync(folder)) create();
  const file = path.join(folder, 'certificate.pem');
  return { file, cert: readFileSync(file), key: readFileSync(path.join(folder, 'key.pem')) };
}
