// The web build beside the native one: whole runs of queens (12 queens on 12 x 12, and 14 on
// 14 x 14) and maze (the sealed maze of bench/mazes/sealed-8x8) natively, in node and in the
// page in Chromium, in turns (native, node, page, native, ...), the first round not counted;
// the median of the ratios of each round is the figure. Then the frames a picture at
// --tempo=0 shows in the page in a second (of a search that cannot end, bench/mazes/room-10,
// so that its end never cuts the count short), and how long the page takes from opening to
// a program's first prompt.
//
//   NODE_PATH=build/web/web/npm/node_modules node bench/web.js SITE NATIVE_BIN [ROUNDS]
//
// A run in node or in the page is timed from its start to its end, its WebAssembly compiled
// before (as the page compiles a program once); in the page that includes the worker it runs
// in, as a user's run does.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawnSync} = require('child_process');
const {performance} = require('perf_hooks');
const vm = require('vm');

const [siteArg, nativeArg, roundsArg] = process.argv.slice(2);
if (!nativeArg) {
  console.error('Aufruf: node bench/web.js SITE NATIVE_BIN [ROUNDS]');
  process.exit(2);
}
const site = path.resolve(siteArg);
const native = path.resolve(nativeArg);
const rounds = Number(roundsArg || 11);
// Every run of a program in node adds the runtime's handlers to the process.
process.setMaxListeners(0);
const pageTools = require(path.join(__dirname, '..', 'web', 'tests', 'page.js'));
const algodemosHost = require(path.join(site, 'page', 'host.js'));
const maze = fs.readFileSync(path.join(__dirname, 'mazes', 'sealed-8x8', 'labyrint.def'));
// A room of 10 x 10 cells beside the way: its paths are tried one by one before the way is
// found, more than 4 * 10^19 of them, so its picture runs for as long as it is counted.
const endless = fs.readFileSync(path.join(__dirname, 'mazes', 'room-10', 'labyrint.def'));

const cases = [
  {name: 'queens 12 x 12', program: 'queens', input: '12 12\n12\n', files: {}},
  // Since queens keeps words of free cells, 12 x 12 takes some 15 ms natively, and in the
  // page the start of its worker and instance weighs as much as the search: 14 x 14 takes
  // seconds, so its figure is the search's own.
  {name: 'queens 14 x 14', program: 'queens', input: '14 14\n14\n', files: {}},
  {name: 'maze, sealed 8 x 8', program: 'maze', input: '8 8\n\n\n', files: {'labyrint.def': maze}},
];

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function runNative(c) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'algodemos-bench-'));
  for (const [name, bytes] of Object.entries(c.files)) {
    fs.writeFileSync(path.join(work, name), bytes);
  }
  const begin = performance.now();
  const run = spawnSync(path.join(native, c.program), [], {cwd: work, input: c.input, stdio: ['pipe', 'ignore', 'ignore']});
  const took = performance.now() - begin;
  fs.rmSync(work, {recursive: true, force: true});
  if (run.status !== 0) {
    throw new Error(`${c.program} ended with ${run.status}`);
  }
  return took;
}

const compiled = {};
function nodeProgram(name) {
  if (!compiled[name]) {
    vm.runInThisContext(fs.readFileSync(path.join(site, 'programs', `${name}.js`), 'utf8'));
    const program = globalThis.algodemosPrograms[name];
    compiled[name] = {
      factory: new Function('require', '__filename', '__dirname', `${program.factory}\nreturn algodemosProgram;`)(
          require, path.join(site, 'programs', `${name}.js`), path.join(site, 'programs')),
      module: new WebAssembly.Module(Buffer.from(program.wasm, 'base64')),
    };
  }
  return compiled[name];
}

function runNode(c) {
  const program = nodeProgram(c.program);
  const folder = Object.entries(c.files).map(([name, bytes]) => ({path: name, bytes: new Uint8Array(bytes)}));
  folder.push({path: '/eingabe', bytes: new TextEncoder().encode(c.input)});
  return new Promise((resolve, reject) => {
    const begin = performance.now();
    const run = algodemosHost({
      factory: program.factory, module: program.module, name: c.program, args: [], environment: {},
      folder, streams: [{path: '/eingabe'}, {path: '/ausgabe'}, {path: '/fehler'}],
      window: {columns: 80, rows: 24},
      send(message) {
        if (message.type === 'exit') {
          resolve(performance.now() - begin);
        } else if (message.type === 'crash' || message.type === 'refused') {
          reject(new Error(message.text));
        }
      },
    });
    process.removeAllListeners('unhandledRejection');
    process.on('unhandledRejection', (error) => run.ended(error));
  });
}

// With `errors` standard error is a file, as natively here; else it is the terminal, as when a
// user starts the program, and the search counts for its progress line.
async function runPage(page, c, errors) {
  await pageTools.setFolder(page, new Map([...Object.entries(c.files), ['eingabe', Buffer.from(c.input)]]));
  return page.evaluate(async ([name, line]) => {
    const begin = performance.now();
    const end = await window.algodemos.runner.start(name, line);
    if (end.status !== 0) {
      throw new Error(JSON.stringify(end));
    }
    return performance.now() - begin;
  }, [c.program, errors ? '< eingabe > ausgabe 2> fehler' : '< eingabe > ausgabe']);
}

// Frames of maze --zeigen --tempo=0 that reach the page's terminal in each second, and the
// frames the page itself draws, for a few seconds.
async function frames(page) {
  await pageTools.setFolder(page, new Map([['labyrint.def', endless]]));
  await page.evaluate(() => window.algodemos.fixSize(80, 24));
  await pageTools.start(page, 'maze', '--zeigen --tempo=0');
  await pageTools.waitForScreen(page, 'Wie gross');
  await page.keyboard.type('13 12\n');
  await pageTools.waitForScreen(page, 'Suche mit Enter beginnen');
  await pageTools.waitForKeyWait(page);
  await page.keyboard.press('Enter');
  await pageTools.waitForScreen(page, /Schritt \d+ von/);
  const counted = await page.evaluate(() => new Promise((resolve) => {
    const terminal = window.algodemos.terminal;
    const receive = terminal.receive;
    let pictures = 0;
    let drawn = 0;
    terminal.receive = function (message) {
      if (message.type === 'output') {
        ++pictures;
      }
      return receive.call(this, message);
    };
    const draw = () => {
      ++drawn;
      requestAnimationFrame(draw);
    };
    requestAnimationFrame(draw);
    const seconds = 5;
    setTimeout(() => {
      terminal.receive = receive;
      resolve({pictures: pictures / seconds, drawn: drawn / seconds});
    }, seconds * 1000);
  }));
  await page.keyboard.press('Control+C');
  await pageTools.end(page);
  return counted;
}

// From opening the page to the first prompt of queens, whose script is loaded and compiled
// on the first start.
async function firstStart(instance) {
  const page = await pageTools.openPage(instance, pageTools.fileAddress('queens'));
  const begin = await page.evaluate(() => performance.timeOrigin);
  await page.click('#start');
  await pageTools.waitForScreen(page, 'Dimensionen');
  const shown = await page.evaluate(() => performance.timeOrigin + performance.now());
  await page.context().close();
  return shown - begin;
}

(async () => {
  const chromium = pageTools.browsers().find((b) => b.name === 'chromium');
  const instance = await pageTools.launch(chromium);
  const page = await pageTools.openPage(instance, pageTools.fileAddress());
  for (const c of cases) {
    const times = {native: [], node: [], page: [], terminal: []};
    for (let round = 0; round <= rounds; ++round) {
      const native_ = runNative(c);
      const node = await runNode(c);
      const inPage = await runPage(page, c, true);
      const onTerminal = await runPage(page, c, false);
      if (round > 0) {
        times.native.push(native_);
        times.node.push(node);
        times.page.push(inPage);
        times.terminal.push(onTerminal);
      }
    }
    const figure = (side) => `${median(times[side]).toFixed(0)} ms (` +
      `${median(times[side].map((t, i) => t / times.native[i])).toFixed(2)})`;
    console.log(`${c.name}: native ${median(times.native).toFixed(0)} ms, node ${figure('node')}, ` +
                `page ${figure('page')}, page with standard error the terminal ${figure('terminal')}; ` +
                `median of ${rounds} rounds`);
  }
  const counted = await frames(page);
  console.log(`maze --zeigen --tempo=0 in the page: ${counted.pictures.toFixed(1)} pictures a second, ` +
              `the page drew ${counted.drawn.toFixed(1)} frames a second`);
  const starts = [];
  for (let i = 0; i < 5; ++i) {
    starts.push(await firstStart(instance));
  }
  console.log(`from opening the page to queens' first prompt: median ${median(starts).toFixed(0)} ms of 5`);
  for (const browser of pageTools.browsers().filter((b) => b.name !== 'chromium')) {
    const other = await pageTools.launch(browser);
    const otherStarts = [];
    for (let i = 0; i < 5; ++i) {
      otherStarts.push(await firstStart(other));
    }
    console.log(`the same in ${browser.name}: median ${median(otherStarts).toFixed(0)} ms of 5`);
    await other.close();
  }
  await instance.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
