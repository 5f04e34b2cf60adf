import { GraphQLError, execute, getOperationAST, parse, validate } from 'graphql';
import { jsonReply, readBody, reply, send } from './replies.js';
import { bearerOf } from './tokens.js';

/** Reads a form in the layout of the GraphQL multipart request convention. */
async function readForm(body, contentType) {
  const form = await new Response(body, { headers: { 'Content-Type': contentType } }).formData();
  const files = [];
  for (const [field, part] of form) {
    if (typeof part === 'string') continue;
    const base64 = Buffer.from(await part.arrayBuffer()).toString('base64');
    files.push({ field, name: part.name, contentType: part.type, base64 });
  }
  return { ...JSON.parse(form.get('operations')), map: JSON.parse(form.get('map')), files };
}

async function readCall(request) {
  const body = await readBody(request);
  const contentType = request.headers['content-type'] ?? '';
  if (request.method !== 'POST') throw new Error('Operations are posted.');
  if (contentType.startsWith('multipart/form-data')) return readForm(body, contentType);
  if (contentType.startsWith('application/json')) return { ...JSON.parse(body), body: body.toString() };
  throw new Error('Operations are JSON or a multipart form.');
}

/** An error that no resolver meant is a fault in the caller or in the sandbox: it is also printed. */
function withCode(error) {
  if (error.extensions.code) return error;
  const inResolver = error.path !== undefined;
  console.error(`[sandbox] ${inResolver ? error.stack : error.message}`);
  return { ...error.toJSON(), extensions: { code: inResolver ? 'RDBError' : 'INVALID_INPUT_VALUE' } };
}

/** Returns the handler of the GraphQL endpoint. */
export function createApi(schema) {
  const documents = new Map();

  function prepare(query) {
    if (!documents.has(query)) {
      try {
        const document = parse(query);
        documents.set(query, { document, errors: validate(schema, document) });
      } catch (error) {
        documents.set(query, { errors: [new GraphQLError(error.message)] });
      }
    }
    return documents.get(query);
  }

  return async (request, response, world) => {
    let call;
    try {
      call = await readCall(request);
    } catch (error) {
      return send(response, reply(400, error.message));
    }

    const { query, operationName, variables = null, ...details } = call;
    const { document, errors } = prepare(query);
    const definition = document && getOperationAST(document, operationName);
    const operation = operationName ?? definition?.name?.value ?? '';
    const bearer = bearerOf(request);
    world.received.push({ operation, variables, bearer, headers: request.headers, ...details });

    async function answer() {
      const contextValue = { world, account: world.tokens.accountOfBearer(bearer) };
      const result =
        errors.length > 0
          ? { errors }
          : await execute({ schema, document, operationName, variableValues: variables, contextValue });
      return jsonReply({ errors: result.errors?.map(withCode), data: result.data });
    }

    const root = definition?.selectionSet.selections[0];
    return world.faults.serve({ operation, rootField: (root?.alias ?? root?.name)?.value, answer, response });
  };
}
