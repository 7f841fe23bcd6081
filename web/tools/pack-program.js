// Makes a program's script for the page from what emscripten built: its JavaScript (the
// factory) as text, for the page to hand to a worker, and its WebAssembly, as base64, since a
// page opened from a folder cannot read the files beside it.
//
//   node pack-program.js NAME PROGRAM.js PROGRAM.wasm OUTPUT.js
'use strict';
const fs = require('fs');

const [name, glue, wasm, output] = process.argv.slice(2);
if (!output) {
  console.error('Aufruf: node pack-program.js NAME PROGRAM.js PROGRAM.wasm OUTPUT.js');
  process.exit(2);
}
const text =
  `// ${name}, built from the sources of algodemos.\n` +
  'var algodemosPrograms = globalThis.algodemosPrograms = globalThis.algodemosPrograms || {};\n' +
  `algodemosPrograms[${JSON.stringify(name)}] = {\n` +
  `  factory: ${JSON.stringify(fs.readFileSync(glue, 'utf8'))},\n` +
  `  wasm: ${JSON.stringify(fs.readFileSync(wasm).toString('base64'))}\n};\n`;
fs.writeFileSync(output, text);
