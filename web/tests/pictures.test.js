// The picture of each program that has one, stepped with the keys of the picture in the page
// and in the native program in tmux at the same size: after every key and every change of
// the window's size, the page's screen must be the native one, character by character and
// colour by colour. The page's terminal follows the keys; tmux is then waited for until it
// shows the same.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {browsers, launch, fileAddress, openPage, start, end, setFolder, waitForScreen,
       waitForKeyWait, cells, hang, source} = require('./page.js');
const {Tmux} = require('./tmux.js');

const native = process.env.NATIVE;
const columns = 80;
const rows = 24;

// A few numbers for the sorters, as a number file.
const numbers = Buffer.from('8\n\n5\n3\n8\n1\n7\n2\n6\n4\n');

const programs = [
  {name: 'queens', files: {}, dialogue: [['Dimensionen', '6 6'], ['Anzahl der Damen', '6']],
   begin: [], done: /^\s+\+-+\+$/},
  {name: 'maze', files: {'labyrint.def': fs.readFileSync(path.join(source, 'examples', 'labyrint.def'))},
   dialogue: [['Wie gross', '11 21']], begin: [['Suche mit Enter beginnen', 'Enter']],
   done: /Weg gefunden/},
  // The seconds of sorttimer's phases count the watching, which the page and tmux do not do
  // in step to the second.
  {name: 'sorttimer', files: {'tosort.txt': numbers}, dialogue: [], begin: [], done: /Insgesammt/,
   varies: /^(Einlesen|Sortieren|Schreiben|Insgesammt): [0-9.]+ sec$/},
  {name: 'sortcounter', files: {'tosort.txt': numbers}, dialogue: [], begin: [],
   done: /mal unterprogramm aufgerufen/},
];

// Page keys for tmux's key names.
const pageKey = {Enter: 'Enter', Space: ' '};

function text(screenCells) {
  return screenCells.map((row) => row.map((cell) => cell.char).join('').trimEnd()).join('\n');
}

// Digits of a line that matches `varies` do not count.
function masked(screenCells, varies) {
  if (!varies) {
    return screenCells;
  }
  return screenCells.map((row) => (varies.test(row.map((cell) => cell.char).join('').trimEnd()) ?
    row.map((cell) => (/[0-9]/.test(cell.char) ? {...cell, char: '#'} : cell)) : row));
}

// A blank's foreground colour cannot be seen.
function same(a, b) {
  return a.length === b.length && a.every((row, r) => row.length === b[r].length && row.every((cell, c) => {
    const other = b[r][c];
    return cell.char === other.char && cell.bg === other.bg && (cell.char === ' ' || cell.fg === other.fg);
  }));
}

function describeDifference(page, tmux) {
  const first = page.findIndex((row, r) => !same([row], [tmux[r]]));
  return `the page:\n${text(page)}\n--- the native program in tmux:\n${text(tmux)}\n` +
    `first difference in row ${first + 1}: ${JSON.stringify(page[first])}\n${JSON.stringify(tmux[first])}`;
}

const poll = () => new Promise((resolve) => setTimeout(resolve, 20));

async function until(check, what) {
  const give = Date.now() + hang;
  for (;;) {
    const result = await check();
    if (result) {
      return result;
    }
    if (Date.now() > give) {
      throw new Error(`gave up waiting for ${what}`);
    }
    await poll();
  }
}

// Waits until the native program shows what the page shows.
async function sameScreens(page, tmux, what, varies) {
  let last = null;
  try {
    await until(async () => {
      last = {page: masked(await cells(page), varies), tmux: masked(tmux.cells(), varies)};
      return same(last.page, last.tmux);
    }, what);
  } catch (e) {
    assert.fail(`${what}: ${describeDifference(last.page, last.tmux)}`);
  }
}

// The status line's "Schritt A von B".
async function step(page) {
  const match = /Schritt (\d+) von (\d+)/.exec(text(await cells(page)));
  return match ? {shown: Number(match[1]), made: Number(match[2])} : null;
}

async function waitForStep(page, check, what) {
  return until(async () => {
    const now = await step(page);
    return now && check(now) ? now : null;
  }, what);
}

const skip = native ? false : 'NATIVE names no native build';

for (const browser of browsers()) {
  for (const program of programs) {
    test(`${program.name}'s picture in ${browser.name} is the native one at every key`, {skip}, async () => {
      const instance = await launch(browser);
      const tmux = new Tmux();
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'algodemos-picture-'));
      try {
        for (const [name, bytes] of Object.entries(program.files)) {
          fs.writeFileSync(path.join(folder, name), bytes);
        }
        const page = await openPage(instance, fileAddress());
        await setFolder(page, new Map(Object.entries(program.files)));
        await page.evaluate(([c, r]) => window.algodemos.fixSize(c, r), [columns, rows]);
        await start(page, program.name, '--schritt');
        // The page writes the command line before the program's output, so the shell in tmux
        // does too.
        tmux.start(folder, `printf '%s\\n' '$ ${program.name} --schritt'; exec ` +
                   `'${path.join(native, program.name)}' --schritt`, columns, rows);

        for (const [prompt, line] of program.dialogue) {
          await waitForScreen(page, prompt);
          await page.keyboard.type(`${line}\n`);
          tmux.type(line);
          tmux.keys('Enter');
        }
        // A key at a key wait, typed once both wait for it.
        const atKeyWait = async (key) => {
          await waitForKeyWait(page);
          await until(() => tmux.atKeyWait(), 'the native program\'s key wait');
          await page.keyboard.press(pageKey[key] || key);
          tmux.keys(key);
        };
        for (const [prompt, key] of program.begin) {
          await waitForScreen(page, prompt);
          await sameScreens(page, tmux, `the prompt "${prompt}"`);
          await atKeyWait(key);
        }
        let now = await waitForStep(page, () => true, 'the picture');
        await sameScreens(page, tmux, 'the first picture');

        // Each key, and what the status line says once the page has taken it.
        const press = async (key, check, what) => {
          await page.keyboard.press(pageKey[key] || key);
          tmux.keys(key);
          now = await waitForStep(page, check, what);
          await sameScreens(page, tmux, what);
        };
        const before = () => ({...now});
        let was = before();
        await press('n', (s) => s.made === was.made + 1 && s.shown === s.made, 'one step after n');
        was = before();
        await press('n', (s) => s.made === was.made + 1 && s.shown === s.made, 'one more after n');
        was = before();
        await press('b', (s) => s.shown === was.shown - 1 && s.made === was.made, 'one step back after b');
        was = before();
        await press('s', (s) => s.made > was.made && s.shown === s.made, 'the next step that matters after s');
        await page.keyboard.press('2');
        tmux.keys('2');
        await waitForScreen(page, 'Zu Schritt: 2');
        await sameScreens(page, tmux, 'the step number typed');
        was = before();
        await press('Enter', (s) => s.shown === 2 && s.made === was.made, 'step 2 after 2 and Enter');

        // A window too small for the picture, then the picture again at its old size.
        await page.evaluate(([c, r]) => window.algodemos.xterm.resize(c, r), [40, 12]);
        tmux.resize(40, 12);
        await waitForScreen(page, 'Fenster zu klein');
        await sameScreens(page, tmux, 'the window of 40 x 12');
        await page.evaluate(([c, r]) => window.algodemos.xterm.resize(c, r), [columns, rows]);
        tmux.resize(columns, rows);
        await waitForStep(page, (s) => s.shown === 2, 'the picture again at 80 x 24');
        await sameScreens(page, tmux, 'the picture again at 80 x 24');

        // q: the search runs to its end without the picture, then the program's own end.
        await page.keyboard.press('q');
        tmux.keys('q');
        await waitForScreen(page, program.done, {normal: true});
        await sameScreens(page, tmux, 'the end of the program after q', program.varies);
        await atKeyWait('x');
        const ended = await end(page);
        assert.deepStrictEqual([ended.state, ended.status], ['beendet', 0]);
        await until(() => tmux.ended(), 'the native program to end');
        assert.deepStrictEqual(page.errors, []);
      } finally {
        tmux.kill();
        fs.rmSync(folder, {recursive: true, force: true});
        await instance.close();
      }
    });
  }
}
