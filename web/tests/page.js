// What the web tests share: the browsers installed on this machine, driven by playwright-core
// (which downloads nothing), the page opened from its folder or from a server on loopback,
// and the page's terminal read back from xterm.js.
//
// Settings: SITE (build/web/site), SOURCE (the checkout), NATIVE (the bin/ folder of a
// native build), CHROMIUM and FIREFOX (a browser's path; else chromium and firefox-esr or
// firefox on the PATH).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const {pathToFileURL} = require('url');
const {chromium, firefox} = require('playwright-core');

const site = path.resolve(process.env.SITE || path.join(__dirname, '..', '..', 'build', 'web', 'site'));
const source = path.resolve(process.env.SOURCE || path.join(__dirname, '..', '..'));

// A wait that only a hang reaches.
const hang = 120000;

function onPath(names) {
  for (const name of names) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
      const candidate = path.join(dir, name);
      if (dir && fs.existsSync(candidate)) {
        return candidate;
      }
    }
  }
  return null;
}

// The browsers to test with: [{name, path}], those that are installed.
function browsers() {
  const found = [];
  const chromiumPath = process.env.CHROMIUM || onPath(['chromium', 'chromium-browser']);
  if (chromiumPath) {
    found.push({name: 'chromium', path: chromiumPath});
  }
  const firefoxPath = process.env.FIREFOX || onPath(['firefox-esr', 'firefox']);
  if (firefoxPath) {
    found.push({name: 'firefox', path: firefoxPath});
  }
  return found;
}

// Chromium as the machine's notes say: its background connections, refused by a closed
// network, turned off; playwright itself passes --no-sandbox. Firefox through WebDriver BiDi.
async function launch(browser) {
  if (browser.name === 'chromium') {
    return chromium.launch({
      executablePath: browser.path, headless: true,
      args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--no-first-run', '--disable-quic'],
    });
  }
  return firefox.launch({executablePath: browser.path, channel: 'moz-firefox', headless: true});
}

function fileAddress(program) {
  return `${pathToFileURL(path.join(site, 'index.html')).href}#${program || ''}`;
}

// The site from a web server on loopback, as any static web space serves it.
function serveSite() {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                 '.txt': 'text/plain'};
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(site, wanted === '/' ? 'index.html' : wanted);
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({address: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()});
    });
  });
}

// A page with the site, its storage its own; errors of the page fail the test that reads
// them (page.errors).
async function openPage(browser, address, options = {}) {
  const context = await browser.newContext({viewport: options.viewport || {width: 1400, height: 950},
                                            acceptDownloads: true});
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(address);
  await page.evaluate(() => window.algodemos.ready);
  return page;
}

// The lines the terminal shows now (its screen, not what scrolled away), blanks at their ends
// left out, written or not.
function screen(page) {
  return page.evaluate(() => {
    const buffer = window.algodemos.xterm.buffer.active;
    const lines = [];
    for (let row = 0; row < window.algodemos.xterm.rows; ++row) {
      lines.push(buffer.getLine(buffer.viewportY + row).translateToString(true).trimEnd());
    }
    return lines;
  });
}

// Every cell of the screen: its character and its colours as palette numbers (-1 the
// terminal's own), row by row.
function cells(page) {
  return page.evaluate(() => {
    const terminal = window.algodemos.xterm;
    const buffer = terminal.buffer.active;
    const cell = buffer.getNullCell();
    const rows = [];
    for (let row = 0; row < terminal.rows; ++row) {
      const line = buffer.getLine(buffer.viewportY + row);
      const out = [];
      for (let column = 0; column < terminal.cols; ++column) {
        line.getCell(column, cell);
        const colour = (isDefault, value) => (isDefault ? -1 : value);
        out.push({char: cell.getChars() || ' ',
                  fg: colour(cell.isFgDefault(), cell.getFgColor()),
                  bg: colour(cell.isBgDefault(), cell.getBgColor())});
      }
      rows.push(out);
    }
    return rows;
  });
}

// Waits until the terminal shows the text (or a line matches the pattern) in the output of
// the run started last, after its command line; with `normal`, on the normal screen, not on
// the alternate one of a picture.
async function waitForScreen(page, wanted, {normal = false} = {}) {
  await page.waitForFunction((w) => {
    const buffer = window.algodemos.xterm.buffer.active;
    if (w.normal && buffer.type !== 'normal') {
      return false;
    }
    const lines = [];
    for (let row = 0; row < buffer.length; ++row) {
      lines.push(buffer.getLine(row).translateToString(true));
    }
    const from = buffer.type === 'normal' ? lines.map((line) => line.startsWith('$ ')).lastIndexOf(true) + 1 : 0;
    const pattern = w.source !== undefined ? new RegExp(w.source) : null;
    return lines.slice(from).some((text) => (pattern ? pattern.test(text) : text.includes(w.text)));
  }, wanted instanceof RegExp ? {source: wanted.source, normal} : {text: wanted, normal},
  {timeout: hang});
}

// Waits until the program waits for a single key: a key typed before that is dropped, as a
// terminal's key wait drops it.
async function waitForKeyWait(page) {
  await page.waitForFunction(() => {
    const terminal = window.algodemos.terminal;
    return terminal.run !== null && !terminal.lineEditing && !terminal.echo;
  }, null, {timeout: hang});
}

async function choose(page, program) {
  await page.click(`#programme button[data-program="${program}"]`);
}

// Starts the chosen program with the options field as given; resolves once it runs (or has
// run: a short run may be over already).
async function start(page, program, line) {
  await choose(page, program);
  await page.fill('#optionen', line || '');
  const before = await page.getAttribute('#zustand', 'data-run');
  await page.click('#start');
  await page.waitForFunction((run) => document.getElementById('zustand').dataset.run !== run,
                             before, {timeout: hang});
}

// Waits for the run's end; {state, status} as the page tells them.
async function end(page) {
  await page.waitForSelector('#zustand:not([data-state="laeuft"])', {timeout: hang});
  return page.evaluate(() => {
    const line = document.getElementById('zustand');
    return {state: line.dataset.state, status: line.dataset.status === undefined ?
      null : Number(line.dataset.status), text: line.textContent};
  });
}

// The folder as {path: Buffer, or null for a folder}; the bytes cross as base64.
async function folder(page) {
  const entries = await page.evaluate(() => {
    const {folder: all, store} = window.algodemos;
    return all.snapshot().map((entry) => [entry.path, entry.directory ? null : store.encode(entry.bytes)]);
  });
  return new Map(entries.map(([name, bytes]) => [name, bytes === null ? null : Buffer.from(bytes, 'base64')]));
}

// Replaces the folder's content with the given tree ({path: Buffer or null}).
async function setFolder(page, tree) {
  await page.evaluate((entries) => {
    const {folder: target, store} = window.algodemos;
    target.clear();
    for (const [name, bytes] of entries) {
      if (bytes === null) {
        target.makeDirectory(name);
      } else {
        target.put(name, store.decode(bytes));
      }
    }
  }, Array.from(tree, ([name, bytes]) => [name, bytes === null ? null : bytes.toString('base64')]));
}

module.exports = {site, source, hang, browsers, launch, fileAddress, serveSite, openPage, screen,
                  cells, waitForScreen, waitForKeyWait, choose, start, end, folder, setFolder};
