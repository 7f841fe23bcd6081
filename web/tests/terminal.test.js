// The page's terminal as a user types at it: a dialogue with line editing, the end of the
// input, Ctrl-C at a prompt, in a picture and in a long series, the window following the
// page's size; and the page from a web server as well as from its folder.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawnSync} = require('child_process');
const {browsers, launch, fileAddress, serveSite, openPage, start, end, folder, waitForScreen,
       screen, waitForKeyWait} = require('./page.js');

const native = process.env.NATIVE;
const skip = native ? false : 'NATIVE names no native build';

function nativeOutput(program, input) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'algodemos-native-'));
  try {
    return spawnSync(path.join(native, program), [], {cwd: work, input, env: {PATH: process.env.PATH}})
        .stdout.toString('latin1');
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

function asShown(output) {
  const lines = output.split('\n').map((line) => line.replace(/[^\t]*\t/g, (run) => {
    const text = run.slice(0, -1);
    return text + ' '.repeat(8 - (text.length % 8));
  }).trimEnd());
  return lines[lines.length - 1] === '' ? lines.slice(0, -1) : lines;
}

// The lines of the last run, the command line left out, up to the page's note of its end.
async function lastRun(page) {
  // Blanks written over an erased letter end a line as well as blanks never written.
  const lines = await page.evaluate(() => {
    const buffer = window.algodemos.xterm.buffer.active;
    const all = [];
    for (let row = 0; row < buffer.length; ++row) {
      all.push(buffer.getLine(row).translateToString(true).trimEnd());
    }
    return all;
  });
  const after = lines.slice(lines.map((line) => line.startsWith('$ ')).lastIndexOf(true) + 1);
  const last = after.findIndex((line) => line.startsWith('['));
  return after.slice(0, last < 0 ? after.length : last);
}

// queens asked for 5 x 5 and five queens: the lines typed, as the terminal echoes them, and
// the rest as the native program writes it.
async function queensDialogue(page, typeSize) {
  await start(page, 'queens', '');
  await waitForScreen(page, 'Dimensionen');
  await typeSize();
  await waitForScreen(page, 'Anzahl der Damen');
  await page.keyboard.type('5\n');
  await waitForScreen(page, '| D 3 3 3 3|');
  await waitForKeyWait(page);
        await page.keyboard.press('x');
  assert.strictEqual((await end(page)).status, 0);
  const expected = asShown(nativeOutput('queens', '5 5\n5\n'));
  const shown = await lastRun(page);
  assert.deepStrictEqual(shown.filter((line) => line !== '5 5' && line !== '5'), expected);
  assert.deepStrictEqual(shown.filter((line) => line === '5 5' || line === '5'), ['5 5', '5']);
}

for (const browser of browsers()) {
  test(`the page's terminal in ${browser.name}`, {skip}, async (t) => {
    const instance = await launch(browser);
    const server = await serveSite();
    try {
      await t.test('from a web server the dialogue is the native one', async () => {
        const page = await openPage(instance, `${server.address}#queens`);
        await queensDialogue(page, () => page.keyboard.type('5 5\n'));
        assert.deepStrictEqual(page.errors, []);
      });

      const page = await openPage(instance, fileAddress());

      await t.test('a line is edited before Enter, as a terminal edits it', async () => {
        await queensDialogue(page, async () => {
          await page.keyboard.type('9 9 x');
          // Ctrl-U takes the whole line, Ctrl-W the last word, Backspace a letter: "5 5".
          await page.keyboard.press('Control+U');
          await page.keyboard.type('5 77');
          await page.keyboard.press('Control+W');
          await page.keyboard.type('5x');
          await page.keyboard.press('Backspace');
          await page.keyboard.press('Enter');
        });
      });

      await t.test('the buttons offer --raten and --selbst where a program names them', async () => {
        const offered = async (program) => {
          await page.click(`#programme button[data-program="${program}"]`);
          return page.$$eval('#knoepfe button', (all) => all.map((b) => b.dataset.option));
        };
        assert.ok((await offered('queens')).includes('--raten'));
        assert.ok((await offered('queens')).includes('--selbst'));
        const setdemo = await offered('setdemo');
        assert.ok(setdemo.includes('--raten') && !setdemo.includes('--selbst'), setdemo.join(' '));
        const numgen = await offered('numgen');
        assert.ok(!numgen.includes('--raten') && !numgen.includes('--selbst'), numgen.join(' '));
        await page.click('#programme button[data-program="queens"]');
        await page.click('#knoepfe button[data-option="--raten"]');
        assert.strictEqual(await page.inputValue('#optionen'), '--raten');
        // The picture asks; Enter sets the queen where the cursor starts, which is right.
        await start(page, 'queens', '--raten');
        await waitForScreen(page, 'Dimensionen');
        await page.keyboard.type('4 4\n');
        await waitForScreen(page, 'Anzahl der Damen');
        await page.keyboard.type('4\n');
        await waitForScreen(page, 'Frage 1: Wohin setzt dame die naechste Dame?');
        await page.keyboard.press('Enter');
        await waitForScreen(page, 'Richtig: 1 von 1');
        await page.keyboard.press('q');
        await waitForScreen(page, 'Fragen: 1, richtig: 1, nicht ganz: 0', {normal: true});
        await waitForKeyWait(page);
        await page.keyboard.press('x');
        assert.strictEqual((await end(page)).status, 0);
      });

      await t.test('Ctrl-D at a prompt ends the input, as an empty pipe does natively', async () => {
        await start(page, 'queens', '');
        await waitForScreen(page, 'Dimensionen');
        await page.keyboard.type('5 5\n');
        await waitForScreen(page, 'Anzahl der Damen');
        await page.keyboard.press('Control+D');
        // The board without queens, then the key wait at the end, which a terminal keeps.
        await waitForScreen(page, /^\s+\+-+\+$/);
        await waitForKeyWait(page);
        await page.keyboard.press('x');
        assert.deepStrictEqual(await end(page),
                               {state: 'beendet', status: 0, text: 'queens ist beendet (Status 0)'});
        const expected = asShown(nativeOutput('queens', '5 5\n'));
        assert.deepStrictEqual((await lastRun(page)).filter((line) => line !== '5 5'), expected);
      });

      await t.test('Ctrl-C at a prompt ends the program with status 130', async () => {
        await start(page, 'setdemo', '');
        await waitForScreen(page, 'Element eingeben:');
        await page.keyboard.type('12');
        await page.keyboard.press('Control+C');
        const ended = await end(page);
        assert.deepStrictEqual([ended.state, ended.status], ['beendet', 130]);
        assert.ok((await screen(page)).includes('Element eingeben: 12^C'));
        // The next program finds the keyboard as a terminal starts: echo and line editing.
        await queensDialogue(page, () => page.keyboard.type('5 5\n'));
      });

      await t.test('Ctrl-C in a picture leaves it, and the screen is the one before', async () => {
        await start(page, 'queens', '--schritt');
        await waitForScreen(page, 'Dimensionen');
        await page.keyboard.type('6 6\n6\n');
        await waitForScreen(page, /Schritt 0 von 0/);
        assert.strictEqual(await page.evaluate(() => window.algodemos.xterm.buffer.active.type), 'alternate');
        await page.keyboard.press('Control+C');
        const ended = await end(page);
        assert.strictEqual(ended.status, 130);
        assert.strictEqual(await page.evaluate(() => window.algodemos.xterm.buffer.active.type), 'normal');
        assert.ok((await screen(page)).includes('$ queens --schritt'));
      });

      await t.test('Ctrl-C in a long series ends it and keeps the rows done', async () => {
        // Up to 50 queens and an hour a run: a series that does not end while the test runs.
        await start(page, 'queens', '--reihe=1..50 --grenze=3600 --csv=reihe.csv');
        await waitForScreen(page, /^10 +\d/);
        await page.keyboard.press('Control+C');
        const ended = await end(page);
        assert.strictEqual(ended.status, 130);
        const rows = (await folder(page)).get('reihe.csv').toString('latin1').split('\n');
        // The header, then a row for each n the table showed.
        const shown = (await lastRun(page)).filter((line) => /^\s*\d+ +\d/.test(line));
        assert.ok(shown.length >= 10);
        assert.deepStrictEqual(rows.slice(1, shown.length + 1).map((row) => row.split(';')[0]),
                               shown.map((line) => line.trim().split(/ +/)[0]));
        // The progress line on standard error is gone from the screen.
        assert.ok(!(await screen(page)).some((line) => /laeuft/.test(line)));
      });

      await t.test('the picture follows the size of the page', async () => {
        await start(page, 'queens', '--schritt');
        await waitForScreen(page, 'Dimensionen');
        await page.keyboard.type('6 6\n6\n');
        await waitForScreen(page, /Schritt 0 von 0/);
        const wide = page.viewportSize();
        await page.setViewportSize({width: 700, height: wide.height});
        await waitForScreen(page, 'Fenster zu klein');
        assert.ok(await page.evaluate(() => window.algodemos.xterm.cols < 72));
        await page.setViewportSize(wide);
        await waitForScreen(page, /Schritt 0 von 0/);
        await page.keyboard.press('q');
        await waitForScreen(page, '+------------+', {normal: true});
        await waitForKeyWait(page);
        await page.keyboard.press('x');
        assert.strictEqual((await end(page)).status, 0);
        assert.deepStrictEqual(page.errors, []);
      });
    } finally {
      server.close();
      await instance.close();
    }
  });
}
