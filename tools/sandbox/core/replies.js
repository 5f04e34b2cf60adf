/** A reply is `{ status, contentType, body }`, the body a Buffer. */
export function reply(status, body = '', contentType = 'text/plain') {
  return { status, contentType, body: Buffer.from(body) };
}

export function jsonReply(value, status = 200) {
  return reply(status, JSON.stringify(value), 'application/json');
}

export function writeHead(response, { status, contentType, body }) {
  return response.writeHead(status, { 'Content-Type': contentType, 'Content-Length': body.length });
}

export function send(response, answer) {
  writeHead(response, answer).end(answer.body);
}

export async function readBody(request) {
  const chunks = [];
  for await (const chunk of request) chunks.push(chunk);
  return Buffer.concat(chunks);
}

/** The bytes that a control command gives as `body` (text) or `base64`. */
export function bytesOf({ body = '', base64 }) {
  return base64 === undefined ? Buffer.from(body) : Buffer.from(base64, 'base64');
}
