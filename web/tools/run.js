// Runs a program of the page under node, the same WebAssembly with the same host as in the
// page's worker, in the current folder: for the build (each program's --hilfe) and for
// measuring the page's programs beside the native ones.
//
//   node run.js SITE PROGRAM [ARGUMENT]...
//
// Standard input is read whole before the program starts (a file or a pipe, not a
// terminal); standard output and error are written when it ends; the files it wrote or
// changed in its folder are written back to the current folder. The exit status is the
// program's; 134 when it was aborted.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [site, name, ...args] = process.argv.slice(2);
if (!name) {
  console.error('Aufruf: node run.js SITE PROGRAM [ARGUMENT]...');
  process.exit(2);
}

const page = path.join(site, 'page');
const AlgodemosFolder = require(path.join(page, 'folder.js'));
const algodemosHost = require(path.join(page, 'host.js'));

vm.runInThisContext(fs.readFileSync(path.join(site, 'programs', `${name}.js`), 'utf8'));
const program = globalThis.algodemosPrograms[name];
const factory = new Function('require', '__filename', '__dirname',
                             `${program.factory}\nreturn algodemosProgram;`)(
    require, path.join(site, 'programs', `${name}.js`), path.join(site, 'programs'));
const compiled = new WebAssembly.Module(Buffer.from(program.wasm, 'base64'));

// The current folder as the program's folder.
function entries(directory, prefix) {
  return fs.readdirSync(directory, {withFileTypes: true}).flatMap((entry) => {
    const relative = prefix ? `${prefix}/${entry.name}` : entry.name;
    const full = path.join(directory, entry.name);
    if (entry.isDirectory()) {
      return [{path: relative, directory: true}, ...entries(full, relative)];
    }
    return entry.isFile() ? [{path: relative, bytes: new Uint8Array(fs.readFileSync(full))}] : [];
  });
}

const input = '/eingabe', output = '/ausgabe', errors = '/fehler';
const folder = new AlgodemosFolder(true);
const start = entries('.', '');
start.forEach((entry) => {
  if (entry.directory) {
    folder.makeDirectory(entry.path);
  } else {
    folder.put(entry.path, entry.bytes);
  }
});
const before = new Map(start.map((entry) => [entry.path, entry.bytes]));
const changed = new Set();
folder.onChange((paths) => paths.forEach((p) => changed.add(p)));

function writeBack() {
  for (const p of changed) {
    if (p.charAt(0) === '/') {
      continue;
    }
    if (!folder.has(p)) {
      fs.rmSync(p, {recursive: true, force: true});
    } else if (folder.isDirectory(p)) {
      fs.mkdirSync(p, {recursive: true});
    } else if (before.get(p) !== folder.bytes(p)) {
      fs.mkdirSync(path.dirname(p), {recursive: true});
      fs.writeFileSync(p, folder.bytes(p));
    }
  }
  process.stdout.write(folder.bytes(output) || new Uint8Array(0));
  process.stderr.write(folder.bytes(errors) || new Uint8Array(0));
}

let run = null;
const ended = (status) => {
  writeBack();
  process.exitCode = status;
};
process.on('unhandledRejection', (error) => run.ended(error));
run = algodemosHost({
  factory, module: compiled, name, args,
  // The settings a user gives the programs, as the native ones read them.
  environment: Object.fromEntries(['NO_COLOR', 'CLICOLOR_FORCE', 'ALGODEMOS_AUFRUF']
                                      .filter((variable) => variable in process.env)
                                      .map((variable) => [variable, process.env[variable]])),
  folder: [...start, {path: input, bytes: new Uint8Array(fs.readFileSync(0))}],
  streams: [{path: input}, {path: output}, {path: errors}],
  window: {columns: 80, rows: 24},
  send(message) {
    if (message.type === 'file') {
      folder.apply(message);
    } else if (message.type === 'exit') {
      ended(message.status);
    } else if (message.type === 'refused') {
      console.error(message.text);
      process.exitCode = 1;
    } else if (message.type === 'crash') {
      writeBack();
      console.error(message.text);
      process.exitCode = 134;
    }
  },
});
