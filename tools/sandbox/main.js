import { parseArgs } from 'node:util';
import { startSandbox } from './core/sandbox.js';
import { writeSettings } from './core/settings.js';
import { knownAccounts } from './families/community/index.js';

const { values: options } = parseArgs({
  options: {
    'api-port': { type: 'string', default: '4000' },
    'live-port': { type: 'string', default: '3002' },
    'control-port': { type: 'string', default: '4001' },
    // A file to write the app's settings to. Since it names the ports, any free ones will do.
    settings: { type: 'string' },
    // A picture file that those settings name as the app's camera.
    'camera-picture': { type: 'string' },
    // For tests: free ports, one line of JSON instead of the console, and the end with the input.
    embedded: { type: 'boolean', default: false },
  },
});

const port = (name) => (options.embedded ? 0 : Number(options[`${name}-port`]));
const print = options.embedded ? () => {} : (line) => console.log(`[sandbox] ${line}`);

let addresses;
try {
  addresses = await startSandbox({
    ports: { api: port('api'), live: port('live'), control: port('control') },
    anyFreePort: options.settings !== undefined,
    print,
  });
} catch (error) {
  if (error.code !== 'EADDRINUSE') throw error;
  console.error(`[sandbox] Port ${error.port} is in use. Is another sandbox running?`);
  process.exit(1);
}

if (options.settings) writeSettings(options.settings, addresses, options['camera-picture']);

if (options.embedded) {
  console.log(JSON.stringify(addresses));
  process.stdin.on('end', () => process.exit()).resume();
} else {
  print(`API ${addresses.api}, live channel ${addresses.live}, control ${addresses.control}`);
  print(`Demo account: ${knownAccounts.demo.email}, password ${knownAccounts.demo.password}`);
}
