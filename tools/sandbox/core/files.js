import { randomUUID } from 'node:crypto';
import { bytesOf, readBody, reply } from './replies.js';

export const filesPath = '/files/';

/**
 * The storage service. A key is a path such as `icons/player-7.png`. The app caches a picture
 * under the last segment of its address, so that segment must differ between pictures.
 */
export class FileStore {
  #origin;
  #files = new Map();
  #signatures = new Map();

  constructor(origin) {
    this.#origin = origin;
  }

  url(key) {
    return new URL(filesPath + key, this.#origin).href;
  }

  has(key) {
    return this.#files.has(key);
  }

  /** Returns the address of a file whose bytes `make` gives when it is first downloaded. */
  provide(key, make, contentType = 'image/png') {
    if (!this.has(key)) this.#files.set(key, { make, contentType });
    return this.url(key);
  }

  put(key, body, contentType) {
    this.#files.set(key, { body, contentType });
    return this.url(key);
  }

  /** Returns a new key in `folder`, and an address that accepts one PUT of that file. */
  presign(folder, extension = '.png') {
    const key = `${folder}/${randomUUID()}${extension}`;
    const signature = randomUUID();
    this.#signatures.set(key, signature);
    return { key, url: `${this.url(key)}?signature=${signature}` };
  }

  upload(key, signature, body, contentType = 'application/octet-stream') {
    if (this.#signatures.get(key) !== signature) return reply(403, 'The signature does not match.');
    this.#signatures.delete(key);
    this.put(key, body, contentType);
    return reply(200);
  }

  async download(key) {
    const file = this.#files.get(key);
    if (!file) return reply(404, 'No such file.');
    file.body ??= await file.make();
    return reply(200, file.body, file.contentType);
  }
}

/** Serves the store. To faults and to `received`, its operations are FileUpload and FileDownload. */
export async function serveFile(request, response, world) {
  const url = new URL(request.url, 'https://sandbox');
  const key = decodeURIComponent(url.pathname.slice(filesPath.length));
  const body = await readBody(request);
  const contentType = request.headers['content-type'];
  const [operation, answer] =
    request.method === 'PUT'
      ? ['FileUpload', () => world.files.upload(key, url.searchParams.get('signature'), body, contentType)]
      : ['FileDownload', () => world.files.download(key)];
  world.received.push({ operation, key, size: body.length, headers: request.headers });
  return world.faults.serve({ operation, answer, response });
}

export const fileCommands = {
  putFile: (file, world) => world.files.put(file.key, bytesOf(file), file.contentType ?? 'image/png'),
  presign: ({ folder = 'uploads', extension }, world) => world.files.presign(folder, extension),
  async getFile({ key }, world) {
    const { status, contentType, body } = await world.files.download(key);
    return status === 200 ? { contentType, base64: body.toString('base64') } : null;
  },
};
