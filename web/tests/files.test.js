// The programs' folder in the page: files one program writes for the next, an SVG of a series
// shown in the page, a file of the user's put in and one taken out, and the folder kept over
// a reload; each against what the native programs make of the same files.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawnSync} = require('child_process');
const {browsers, launch, fileAddress, openPage, start, end, folder, waitForScreen,
       waitForKeyWait} = require('./page.js');

const native = process.env.NATIVE;
const skip = native ? false : 'NATIVE names no native build';

// A native program run in a scratch folder with the given files and input.
function runNative(program, args, {files = {}, input = ''} = {}) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'algodemos-native-'));
  try {
    for (const [name, bytes] of Object.entries(files)) {
      fs.writeFileSync(path.join(work, name), bytes);
    }
    const run = spawnSync(path.join(native, program), args, {cwd: work, input, env: {PATH: process.env.PATH}});
    const written = {};
    for (const name of fs.readdirSync(work)) {
      written[name] = fs.readFileSync(path.join(work, name));
    }
    return {stdout: run.stdout.toString('latin1'), status: run.status, files: written};
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

// What the terminal shows from the command line of the last run on, without that line.
async function lastRunLines(page) {
  const lines = await page.evaluate(() => {
    const buffer = window.algodemos.xterm.buffer.active;
    const all = [];
    for (let row = 0; row < buffer.length; ++row) {
      all.push(buffer.getLine(row).translateToString(true));
    }
    return all;
  });
  const begin = lines.map((line) => line.startsWith('$ ')).lastIndexOf(true);
  const after = lines.slice(begin + 1);
  const last = after.findIndex((line) => line.startsWith('['));
  return after.slice(0, last < 0 ? after.length : last);
}

// Plain output as the terminal shows it: tabs to the next of every eighth column, blanks at
// the ends of the lines left out.
function asShown(output) {
  const expand = (line) => line.replace(/[^\t]*\t/g, (run) => {
    const text = run.slice(0, -1);
    return text + ' '.repeat(8 - (text.length % 8));
  });
  const lines = output.split('\n').map((line) => expand(line).trimEnd());
  if (lines[lines.length - 1] === '') {
    lines.pop();
  }
  return lines;
}

for (const browser of browsers()) {
  test(`the page's folder in ${browser.name}`, {skip}, async (t) => {
    const instance = await launch(browser);
    try {
      const page = await openPage(instance, fileAddress());

      await t.test('numgen writes the number file that sortcounter then sorts, as natively', async () => {
        await start(page, 'numgen', '');
        assert.deepStrictEqual(await end(page), {state: 'beendet', status: 0, text: 'numgen ist beendet (Status 0)'});
        const numbers = runNative('numgen', []).files['tosort.txt'];
        assert.ok((await folder(page)).get('tosort.txt').equals(numbers));

        await start(page, 'sortcounter', '');
        await waitForScreen(page, 'mal unterprogramm aufgerufen');
        await waitForKeyWait(page);
        await page.keyboard.press('x');
        assert.strictEqual((await end(page)).status, 0);
        const sorted = runNative('sortcounter', [], {files: {'tosort.txt': numbers}});
        assert.deepStrictEqual(await lastRunLines(page), asShown(sorted.stdout));
      });

      await t.test("a series' SVG is the native one and is shown in the page", async () => {
        await start(page, 'queens', '--reihe=4..7 --svg=kurve.svg');
        assert.strictEqual((await end(page)).status, 0);
        const svg = (await folder(page)).get('kurve.svg');
        const expected = runNative('queens', ['--reihe=4..7', '--svg=kurve.svg']).files['kurve.svg'];
        assert.ok(svg.equals(expected), 'kurve.svg differs from the native one');

        await page.click('#liste tr[data-path="kurve.svg"] button:text("Zeigen")');
        await page.waitForFunction(() => {
          const img = document.querySelector('#bild img');
          return !document.getElementById('bild').hidden && img.complete && img.naturalWidth > 0;
        });
        const shown = await page.evaluate(async () => {
          const img = document.querySelector('#bild img');
          const response = await fetch(img.src);
          return {caption: document.querySelector('#bild figcaption').textContent,
                  width: img.naturalWidth, height: img.naturalHeight, text: await response.text()};
        });
        assert.deepStrictEqual([shown.caption, shown.width, shown.height], ['kurve.svg', 800, 500]);
        assert.strictEqual(shown.text, expected.toString('utf8'));
      });

      await t.test('a file put in by the user is what the programs read', async () => {
        const maze = Buffer.from('010\n000\n110\n');
        const chooser = page.waitForEvent('filechooser');
        await page.click('label:has(#hochladen)');
        await (await chooser).setFiles({name: 'labyrint.def', mimeType: 'text/plain', buffer: maze});
        await page.waitForSelector('#liste tr[data-path="labyrint.def"] td:text("12 Bytes")');
        await start(page, 'maze', '');
        await waitForScreen(page, 'Wie gross');
        await page.keyboard.type('3 3\n');
        await waitForScreen(page, 'Suche mit Enter beginnen');
        await waitForKeyWait(page);
        await page.keyboard.press('Enter');
        await waitForScreen(page, 'Weg gefunden');
        await waitForKeyWait(page);
        await page.keyboard.press('x');
        assert.strictEqual((await end(page)).status, 0);
        const expected = runNative('maze', [], {files: {'labyrint.def': maze}, input: '3 3\n'});
        // The native run read its size from a file, so the line typed is not in its output.
        assert.deepStrictEqual((await lastRunLines(page)).filter((line) => line !== '3 3'),
                               asShown(expected.stdout));
      });

      await t.test('a file taken out is the one in the folder', async () => {
        const wanted = (await folder(page)).get('tosort.txt');
        if (browser.name === 'chromium') {
          const download = page.waitForEvent('download');
          await page.click('#liste tr[data-path="tosort.txt"] button:text("Laden")');
          assert.strictEqual((await download).suggestedFilename(), 'tosort.txt');
          assert.ok(fs.readFileSync(await (await download).path()).equals(wanted));
          return;
        }
        // playwright hears of no download from Firefox (WebDriver BiDi): the link the page
        // clicks is looked at instead, name and content.
        await page.evaluate(() => {
          window.clickedLinks = [];
          HTMLAnchorElement.prototype.click = function () {
            window.clickedLinks.push(fetch(this.href).then((response) => response.arrayBuffer())
                .then((bytes) => ({name: this.download, bytes: Array.from(new Uint8Array(bytes))})));
          };
        });
        await page.click('#liste tr[data-path="tosort.txt"] button:text("Laden")');
        const link = await page.evaluate(() => Promise.all(window.clickedLinks));
        assert.strictEqual(link.length, 1);
        assert.strictEqual(link[0].name, 'tosort.txt');
        assert.ok(Buffer.from(link[0].bytes).equals(wanted));
      });

      await t.test('a trace into a file stops at the most a file holds in the page, and says so', async () => {
        // 3000 numbers: a trace of 135 MB.
        await start(page, 'numgen', '--anzahl=3000');
        await end(page);
        await start(page, 'sortcounter', '--zeigen > spur.txt');
        // Its key wait at the end, on the terminal, which standard input still is.
        await waitForKeyWait(page);
        await page.keyboard.press('x');
        const ended = await end(page);
        assert.deepStrictEqual([ended.state, ended.status], ['beendet', 0]);
        const size = await page.evaluate(() => window.algodemos.folder.bytes('spur.txt').length);
        assert.strictEqual(size, 100 * 1024 * 1024);
        assert.ok((await page.evaluate(() => {
          const buffer = window.algodemos.xterm.buffer.active;
          const lines = [];
          for (let row = 0; row < buffer.length; ++row) {
            lines.push(buffer.getLine(row).translateToString(true));
          }
          return lines.join('\n');
        })).includes('spur.txt ist bei 100 MB abgeschnitten'));
        // Its start is the native trace's start.
        const head = await page.evaluate(() => Array.from(window.algodemos.folder.bytes('spur.txt').subarray(0, 4096)));
        const numbers = (await folder(page)).get('tosort.txt');
        const work = fs.mkdtempSync(path.join(os.tmpdir(), 'algodemos-native-'));
        fs.writeFileSync(path.join(work, 'tosort.txt'), numbers);
        const trace = spawnSync(path.join(native, 'sortcounter'), ['--zeigen'], {cwd: work, input: '', maxBuffer: 1 << 30});
        fs.rmSync(work, {recursive: true, force: true});
        assert.ok(Buffer.from(head).equals(trace.stdout.subarray(0, 4096)));
        await page.click('#liste tr[data-path="spur.txt"] button:text("Loeschen")');
      });

      await t.test('a reload finds the folder as it was left', async () => {
        await page.click('#liste tr[data-path="kurve.svg"] button:text("Loeschen")');
        await page.waitForSelector('#liste tr[data-path="kurve.svg"]', {state: 'detached'});
        await page.setInputFiles('#hochladen', {name: 'eigen.txt', mimeType: 'text/plain',
                                                buffer: Buffer.from('1 2 3\n')});
        await page.waitForSelector('#liste tr[data-path="eigen.txt"]');
        const before = await folder(page);
        await page.evaluate(() => window.algodemos.store.saved());
        await page.reload();
        await page.evaluate(() => window.algodemos.ready);
        const after = await folder(page);
        assert.ok(!before.has('kurve.svg') && before.has('tosort.txt') && before.has('eigen.txt'));
        assert.deepStrictEqual([...after.keys()].sort(), [...before.keys()].sort());
        for (const [name, bytes] of before) {
          assert.ok(bytes === null ? after.get(name) === null : bytes.equals(after.get(name)), name);
        }
        assert.deepStrictEqual(page.errors, []);
      });
    } finally {
      await instance.close();
    }
  });
}
