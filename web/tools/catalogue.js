// Makes the page's catalogue of the programs from what the programs and their manuals say, so
// that the page follows them: for each program the line of its manual page that names it
// (packaging/man/<program>.h2m), its --hilfe (run under node, as the page runs it), the first
// paragraph of that as its description, and its options.
//
//   node catalogue.js SOURCE SITE VERSION OUTPUT.js PROGRAM...
'use strict';
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');

const [source, site, version, output, ...programs] = process.argv.slice(2);
if (programs.length === 0) {
  console.error('Aufruf: node catalogue.js SOURCE SITE VERSION OUTPUT.js PROGRAM...');
  process.exit(2);
}

// The NAME line of a help2man include file, its groff escapes resolved.
function summary(program) {
  const lines = fs.readFileSync(path.join(source, 'packaging', 'man', `${program}.h2m`), 'utf8')
      .split('\n');
  const name = lines[lines.indexOf('[NAME]') + 1];
  return name.replace(/^.*?\\- /, '').replace(/\\-/g, '-').replace(/\\\(mu/g, 'x')
      .replace(/\\(.)/g, '$1');
}

function help(program) {
  return execFileSync(process.execPath, [path.join(__dirname, 'run.js'), site, program, '--hilfe'],
                      {input: '', encoding: 'utf8', cwd: fs.mkdtempSync(path.join(require('os').tmpdir(), 'hilfe-'))});
}

// The options of the "Optionen:" section: "      --reihe=VON..BIS   ..." names --reihe with
// the value VON..BIS, "      --raten[=N]   ..." --raten with the value N, which it may leave out.
function options(text) {
  const section = text.split('\n\n').find((part) => part.startsWith('Optionen:')) || '';
  const found = [];
  for (const line of section.split('\n')) {
    const match = /^\s+(?:-\w, )?(--[a-z-]+)(?:, --[a-z-]+)*(?:\[?=([^\s\]]+)\]?)?\s/.exec(line);
    if (match) {
      found.push({name: match[1], value: match[2] || null});
    }
  }
  return found;
}

const catalogue = {
  version,
  programs: programs.map((program) => {
    const text = help(program);
    const paragraphs = text.split('\n\n');
    return {
      name: program,
      summary: summary(program),
      description: paragraphs[0].split('\n').slice(1).join(' '),
      help: text,
      options: options(text),
    };
  }),
};
fs.writeFileSync(output, '// The programs as their manuals and --hilfe describe them; made by the build.\n' +
                 `var algodemosCatalogue = ${JSON.stringify(catalogue, null, 1)};\n`);
