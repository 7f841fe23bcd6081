// Every program's transcript cases run through the page, in each browser installed: the
// case's files put into the programs' folder, its arguments, environment and redirections
// typed into the options field as a shell user types them, the program started with the
// page's button; its output, status and files must be those the native program gives.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {browsers, launch, fileAddress, openPage, start, end, folder, setFolder, source} =
  require('./page.js');
const {findCases, inputsOf, layOut, differences} = require('./transcripts.js');
const command = require('../page/command.js');

// The run's own files, beside the case's: its keyboard input and what it wrote to the
// terminal's streams.
const own = '.transkript';
const pages = 4;

function fieldFor(inputs) {
  const assignments = Object.entries(inputs.environment).map(
      ([name, value]) => `${name}=${command.quote([value])}`);
  const streams = inputs.together ?
    [`<${own}/eingabe`, `>${own}/ausgabe`, '2>&1'] :
    [`<${own}/eingabe`, `>${own}/ausgabe`, `2>${own}/fehler`];
  return [...assignments, command.quote(inputs.args), ...streams].filter(Boolean).join(' ');
}

async function runCase(page, testCase) {
  const inputs = inputsOf(testCase);
  const before = layOut(testCase);
  const layout = new Map(before);
  layout.set(own, null);
  layout.set(`${own}/eingabe`, inputs.stdin);
  await setFolder(page, layout);
  await start(page, testCase.program, fieldFor(inputs));
  const ended = await end(page);
  assert.strictEqual(ended.state, 'beendet', ended.text);
  const after = await folder(page);
  const files = new Map([...after].filter(([name, bytes]) => bytes !== null && !name.startsWith(`${own}/`) && name !== own));
  const empty = Buffer.alloc(0);
  const run = inputs.together ?
    {output: after.get(`${own}/ausgabe`) || empty} :
    {stdout: after.get(`${own}/ausgabe`) || empty, stderr: after.get(`${own}/fehler`) || empty};
  run.status = ended.status;
  run.files = files;
  return differences(testCase, before, run);
}

const cases = findCases(source);

for (const browser of browsers()) {
  test(`transcripts in ${browser.name}`, {concurrency: pages}, async (t) => {
    const instance = await launch(browser);
    const idle = [];
    for (let i = 0; i < pages; ++i) {
      idle.push(await openPage(instance, fileAddress()));
    }
    const waiting = [];
    const take = () => (idle.length > 0 ? Promise.resolve(idle.pop()) :
      new Promise((resolve) => waiting.push(resolve)));
    const give = (page) => (waiting.length > 0 ? waiting.shift()(page) : idle.push(page));
    try {
      await Promise.all(cases.map((testCase) => t.test(`${testCase.program}.${testCase.name}`, async () => {
        const page = await take();
        try {
          const failures = await runCase(page, testCase);
          assert.deepStrictEqual(page.errors, []);
          assert.ok(failures.length === 0, `Transcript ${testCase.dir} failed:\n${failures.join('\n')}`);
        } finally {
          give(page);
        }
      })));
    } finally {
      await instance.close();
    }
  });
}
