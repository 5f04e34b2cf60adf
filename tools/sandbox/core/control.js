import { jsonReply, readBody, send } from './replies.js';

/** `POST /<command>` with a JSON object answers `{ result }`, or `{ error }` with status 400. */
export async function serveControl(request, response, commands, world) {
  const body = await readBody(request);
  try {
    const command = commands.get(request.url.slice(1));
    if (!command) throw new Error(`Unknown command. There are: ${[...commands.keys()].join(', ')}.`);
    const parameters = (body.length > 0 && JSON.parse(body)) || {};
    send(response, jsonReply({ result: (await command(parameters, world)) ?? null }));
  } catch (error) {
    send(response, jsonReply({ error: error.message }, 400));
  }
}
