// The programs' transcript cases (docs/testing.md), found and compared as
// cmake/RunTranscript.cmake does, for the runs in the page: each case's folder laid out, and
// its run's standard output and error, exit status and files checked against its results.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');

const programs = ['assocmem', 'setdemo', 'queens', 'maze', 'listdemo', 'numgen', 'sorttimer',
                  'sortcounter'];

// Results that differ by platform are in expected.<platform>/; the page's are those of POSIX.
const platform = 'posix';

// Every case of every program: a folder below some <dir>/tests/cases/ with results. Its
// program is named by its results (expected-<program>/, cases shared by several programs), or
// else by the nearest folder above it that has a program's name.
function findCases(source) {
  const cases = [];
  const visit = (dir, owner) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      if (!entry.isDirectory()) {
        continue;
      }
      const caseDir = path.join(dir, entry.name);
      const names = fs.readdirSync(caseDir);
      const shared = names.filter((n) => /^expected-[a-z]+$/.test(n)).map((n) => n.slice(9));
      if (names.includes('expected')) {
        cases.push({program: owner, name: entry.name, dir: caseDir, results: 'expected'});
      } else if (shared.length > 0) {
        for (const program of shared) {
          cases.push({program, name: entry.name, dir: caseDir, results: `expected-${program}`});
        }
      } else {
        visit(caseDir, programs.includes(entry.name) ? entry.name : owner);
      }
    }
  };
  for (const top of fs.readdirSync(source)) {
    const dir = path.join(source, top, 'tests', 'cases');
    if (fs.existsSync(dir)) {
      visit(dir, top);
    }
  }
  return cases.filter((c) => programs.includes(c.program))
      .sort((a, b) => (a.program + a.name < b.program + b.name ? -1 : 1));
}

function expectedDir(testCase) {
  const forPlatform = path.join(testCase.dir, `${testCase.results}.${platform}`);
  return fs.existsSync(forPlatform) ? forPlatform : path.join(testCase.dir, testCase.results);
}

// The case's arguments, environment and keyboard input.
function inputsOf(testCase) {
  const read = (name) => {
    const file = path.join(testCase.dir, name);
    return fs.existsSync(file) ? fs.readFileSync(file) : null;
  };
  const lines = (buffer) => (buffer ? buffer.toString('utf8').split('\n') : []);
  const args = lines(read('args'));
  if (args.length > 0 && args[args.length - 1] === '') {
    args.pop();
  }
  const environment = {};
  for (const line of lines(read('env'))) {
    const match = /^([A-Za-z_][A-Za-z0-9_]*)=(.*)$/.exec(line);
    if (match) {
      environment[match[1]] = match[2];
    }
  }
  const together = fs.existsSync(path.join(expectedDir(testCase), 'output'));
  return {args, environment, stdin: read('stdin') || Buffer.alloc(0), together};
}

// The folder a case starts in: its files/ and what its setup.cmake makes, in a fresh
// scratch folder, as {path: bytes or null for a folder}.
function layOut(testCase) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'algodemos-case-'));
  try {
    const files = path.join(testCase.dir, 'files');
    if (fs.existsSync(files)) {
      fs.cpSync(files, work, {recursive: true});
    }
    const setup = path.join(testCase.dir, 'setup.cmake');
    if (fs.existsSync(setup)) {
      execFileSync('cmake', [`-DWORK=${work}`, '-P', setup]);
    }
    return readTree(work);
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

function readTree(root) {
  const tree = new Map();
  const visit = (dir, prefix) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const relative = prefix ? `${prefix}/${entry.name}` : entry.name;
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) {
        tree.set(relative, null);
        visit(full, relative);
      } else {
        tree.set(relative, fs.readFileSync(full));
      }
    }
  };
  visit(root, '');
  return tree;
}

// Control characters made visible, as the native runner shows a difference.
function visible(bytes) {
  return Buffer.from(bytes).toString('latin1').replace(/\\/g, '\\\\').replace(/\t/g, '\\t')
      .replace(/\r/g, '\\r').replace(/\x1b/g, '\\e');
}

// A CMake regular expression's first match must be the whole text.
function matchesWhole(pattern, bytes) {
  const text = Buffer.from(bytes).toString('latin1');
  const match = new RegExp(pattern, 's').exec(text);
  return match !== null && match.index === 0 && match[0] === text;
}

// What differs between the run and the case's results; empty when nothing does.
// run: {stdout, stderr} or {output}, status, files (path -> bytes; folders left out).
function differences(testCase, before, run) {
  const expected = expectedDir(testCase);
  const failures = [];
  const compare = (what, want, got) => {
    if (!Buffer.from(want).equals(Buffer.from(got))) {
      failures.push(`=== ${what} differs\n--- expected\n${visible(want)}\n--- actual\n${visible(got)}`);
    }
  };
  const stream = (name, got) => {
    const regex = path.join(expected, `${name}.regex`);
    if (fs.existsSync(regex)) {
      const pattern = fs.readFileSync(regex, 'latin1');
      if (!matchesWhole(pattern, got)) {
        failures.push(`=== ${name} (against ${name}.regex) differs\n--- expected\n${pattern}\n` +
                      `--- actual\n${visible(got)}`);
      }
      return;
    }
    const file = path.join(expected, name);
    compare(name, fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0), got);
  };
  if (fs.existsSync(path.join(expected, 'output'))) {
    stream('output', run.output);
  } else {
    stream('stdout', run.stdout);
    stream('stderr', run.stderr);
  }
  const statusFile = path.join(expected, 'status');
  const status = fs.existsSync(statusFile) ?
    Number(fs.readFileSync(statusFile, 'utf8').split('\n')[0]) : 0;
  if (run.status !== status) {
    failures.push(`=== exit status: expected ${status}, got ${run.status}`);
  }
  const wanted = new Map();
  const patterns = new Map();
  const expectedFiles = path.join(expected, 'files');
  if (fs.existsSync(expectedFiles)) {
    for (const [name, bytes] of readTree(expectedFiles)) {
      if (bytes === null) {
        continue;
      }
      if (name.endsWith('.regex')) {
        patterns.set(name.slice(0, -6), bytes.toString('latin1'));
      } else {
        wanted.set(name, bytes);
      }
    }
  }
  for (const [name, bytes] of run.files) {
    if (wanted.has(name) || patterns.has(name)) {
      continue;
    }
    if (before.has(name) && before.get(name) !== null && Buffer.from(bytes).equals(before.get(name))) {
      continue;
    }
    failures.push(before.has(name) ? `=== input file ${name} was changed` :
                                      `=== unexpected file ${name} was written`);
  }
  for (const [name, bytes] of wanted) {
    if (!run.files.has(name)) {
      failures.push(`=== file ${name} was not written`);
    } else {
      compare(`file ${name}`, bytes, run.files.get(name));
    }
  }
  for (const [name, pattern] of patterns) {
    if (!run.files.has(name)) {
      failures.push(`=== file ${name} was not written`);
    } else if (!matchesWhole(pattern, run.files.get(name))) {
      failures.push(`=== file ${name} (against ${name}.regex) differs\n--- expected\n${pattern}\n` +
                    `--- actual\n${visible(run.files.get(name))}`);
    }
  }
  return failures;
}

module.exports = {programs, findCases, inputsOf, layOut, differences};
