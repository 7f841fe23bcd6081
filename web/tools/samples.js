// Makes the page's script with the sample files, since a page opened from a folder cannot
// read the files beside it: every file below the folder, by its path relative to it.
//
//   node samples.js EXAMPLES OUTPUT.js
'use strict';
const fs = require('fs');
const path = require('path');

const [examples, output] = process.argv.slice(2);
if (!output) {
  console.error('Aufruf: node samples.js EXAMPLES OUTPUT.js');
  process.exit(2);
}
const files = [];
const visit = (dir, prefix) => {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true}).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const relative = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) {
      visit(path.join(dir, entry.name), relative);
    } else {
      files.push({path: relative, base64: fs.readFileSync(path.join(dir, entry.name)).toString('base64')});
    }
  }
};
visit(examples, '');
fs.writeFileSync(output, '// The sample files of examples/, made by the build.\n' +
                 `var algodemosSamples = ${JSON.stringify(files, null, 1)};\n`);
