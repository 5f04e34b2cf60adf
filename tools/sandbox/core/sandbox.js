import { once } from 'node:events';
import http from 'node:http';
import https from 'node:https';
import { loadSchema } from '../../codegen/schema.js';
import { createApi } from './api.js';
import { loadCertificate } from './certificate.js';
import { serveControl } from './control.js';
import { Families } from './families.js';
import { faultCommands } from './faults.js';
import { fileCommands, filesPath, serveFile } from './files.js';
import { liveCommands } from './live.js';
import { World } from './world.js';

const host = '127.0.0.1';

async function listen(server, scheme, port, anyFreePort) {
  try {
    await once(server.listen(port, host), 'listening');
  } catch (error) {
    if (error.code !== 'EADDRINUSE' || !anyFreePort) throw error;
    return listen(server, scheme, 0, false);
  }
  return `${scheme}://${host}:${server.address().port}/`;
}

/** Answers a request with a handler, and survives clients that leave halfway through. */
function guarded(handler) {
  return (request, response) =>
    handler(request, response).catch((error) => {
      if (error.code !== 'ECONNRESET') console.error(error);
      response.destroy();
    });
}

/** Dates an answer by the service's clock, as it is written, in place of the machine's, or as a test chose. */
function stampWithServiceTime(response, world) {
  const writeHead = response.writeHead;
  response.sendDate = false;
  response.writeHead = function (...parameters) {
    const date = world.dateHeader();
    if (date === null) this.removeHeader('Date');
    else this.setHeader('Date', date);
    return writeHead.apply(this, parameters);
  };
}

/** Starts the three servers and returns their addresses, with the path of the certificate. */
export async function startSandbox({ ports, anyFreePort, print }) {
  const schema = loadSchema();
  const families = await Families.load(schema);
  const serveApi = createApi(schema);
  const { file: certificate, ...tls } = loadCertificate();

  // Idle connections and held requests stay open: when to give up is the client's decision.
  const apiServer = https.createServer({ ...tls, keepAliveTimeout: 0 });
  const liveServer = https.createServer(tls, (request, response) => response.writeHead(426).end());
  const controlServer = http.createServer();
  const addresses = {
    api: await listen(apiServer, 'https', ports.api, anyFreePort),
    live: await listen(liveServer, 'wss', ports.live, anyFreePort),
    control: await listen(controlServer, 'http', ports.control, anyFreePort),
    certificate,
  };

  const newWorld = () => new World({ origin: addresses.api, families, print });
  let world = newWorld();

  const sockets = new Set();
  for (const server of [apiServer, liveServer]) {
    server.on('connection', (socket) => {
      sockets.add(socket);
      socket.on('close', () => sockets.delete(socket));
    });
  }

  families.addCommands({
    ...faultCommands,
    ...fileCommands,
    ...liveCommands,
    received: ({ operation }) =>
      world.received.filter((entry) => !operation || entry.operation === operation),
    connections: () => world.tlsConnections,
    setClock: ({ now, ahead }) =>
      ahead === undefined ? world.setClock(new Date(now)) : world.setClockAhead(ahead),
    setDateHeader: (parameters) => world.setDateHeader(parameters),
    reset() {
      // A request still on its way belongs to the world that ends here.
      sockets.forEach((socket) => socket.destroy());
      world = newWorld();
    },
  });

  apiServer.on('secureConnection', () => (world.tlsConnections += 1));
  apiServer.on(
    'request',
    guarded((request, response) => {
      stampWithServiceTime(response, world);
      return (request.url.startsWith(filesPath) ? serveFile : serveApi)(request, response, world);
    }),
  );
  liveServer.on('upgrade', (request, socket, head) => world.live.upgrade(request, socket, head));
  controlServer.on(
    'request',
    guarded((request, response) => serveControl(request, response, families.commands, world)),
  );
  return addresses;
}
