import { readdirSync } from 'node:fs';
import { refuse } from './errors.js';

const folder = new URL('../families/', import.meta.url);

function signedIn(resolver) {
  return (args, context) => (context.account ? resolver(args, context) : refuse('Unauthenticated'));
}

/** The modules of `families/`, wired into the schema. docs/sandbox.md says what one exports. */
export class Families {
  #schema;
  #events = [];
  commands = new Map();

  static async load(schema) {
    const files = readdirSync(folder, { withFileTypes: true })
      .map((entry) => (entry.isDirectory() ? `${entry.name}/index.js` : entry.name))
      .sort();
    const modules = await Promise.all(files.map((file) => import(new URL(file, folder))));
    const members = modules.map((module) => module.default);
    return new Families(schema, members);
  }

  constructor(schema, members) {
    this.#schema = schema;
    members.forEach((family) => this.#add(family));
    for (const field of this.#rootTypes().flatMap((type) => Object.values(type.getFields()))) {
      field.resolve ??= () => refuse('ApiExecuteProhibited', `The sandbox does not serve ${field.name}.`);
    }
  }

  addCommands(commands) {
    for (const [name, command] of Object.entries(commands)) {
      if (this.commands.has(name)) throw new Error(`The control command ${name} is defined twice.`);
      this.commands.set(name, command);
    }
  }

  listeners(event) {
    return this.#events.flatMap((listeners) => listeners[event] ?? []);
  }

  #add({ roots = {}, publicRoots = {}, types = {}, control = {}, events = {} }) {
    Object.entries(roots).forEach(([name, resolver]) => this.#resolveRoot(name, signedIn(resolver)));
    Object.entries(publicRoots).forEach(([name, resolver]) => this.#resolveRoot(name, resolver));
    for (const [type, fields] of Object.entries(types)) {
      Object.entries(fields).forEach(([name, resolver]) => this.#resolve(type, name, resolver));
    }
    this.addCommands(control);
    this.#events.push(events);
  }

  #rootTypes() {
    return [this.#schema.getQueryType(), this.#schema.getMutationType()];
  }

  #resolveRoot(name, resolver) {
    const owners = this.#rootTypes().filter((type) => name in type.getFields());
    if (owners.length === 0) throw new Error(`The schema has no root field ${name}.`);
    owners.forEach((type) =>
      this.#resolve(type.name, name, (root, args, context) => resolver(args, context)),
    );
  }

  #resolve(type, name, resolver) {
    const field = this.#schema.getType(type)?.getFields()[name];
    if (!field) throw new Error(`The schema has no field ${type}.${name}.`);
    if (field.resolve) throw new Error(`Two families resolve ${type}.${name}.`);
    field.resolve = resolver;
  }
}
