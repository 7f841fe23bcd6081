// A native program in tmux, on a server of its own, for the comparison of what it shows
// with what the page shows: its screen read back cell by cell with its colours.
'use strict';
const fs = require('fs');
const {execFileSync} = require('child_process');

class Tmux {
  constructor() {
    this.socket = `algodemos-web-${process.pid}-${Tmux.count = (Tmux.count || 0) + 1}`;
  }

  tmux(...args) {
    return execFileSync('tmux', ['-L', this.socket, ...args], {encoding: 'utf8'});
  }

  start(folder, command, columns, rows) {
    this.tmux('new-session', '-d', '-s', 'p', '-x', String(columns), '-y', String(rows), '-c', folder,
              command);
    this.tmux('set-option', '-g', 'remain-on-exit', 'on');
    this.socketPath = this.tmux('display-message', '-p', '#{socket_path}').trim();
  }

  // Keys as tmux names them (Enter, Space) or letters.
  keys(...keys) {
    this.tmux('send-keys', '-t', 'p', ...keys);
  }

  type(text) {
    this.tmux('send-keys', '-t', 'p', '-l', text);
  }

  resize(columns, rows) {
    this.tmux('resize-window', '-t', 'p', '-x', String(columns), '-y', String(rows));
  }

  // True while the program waits for a single key: its terminal without line editing and
  // without echo. A key sent before is dropped by the wait, as on every terminal.
  atKeyWait() {
    const tty = this.tmux('display-message', '-p', '-t', 'p', '#{pane_tty}').trim();
    const settings = execFileSync('stty', ['-a', '-F', tty], {encoding: 'utf8'}).split(/[\s;]+/);
    return settings.includes('-icanon') && settings.includes('-echo');
  }

  ended() {
    return this.tmux('display-message', '-p', '-t', 'p', '#{pane_dead}').trim() === '1';
  }

  // The screen as rows of {char, fg, bg}: colours as palette numbers, -1 the terminal's own.
  cells() {
    const [columns, rows] = this.tmux('display-message', '-p', '-t', 'p', '#{pane_width} #{pane_height}')
        .trim().split(' ').map(Number);
    const text = this.tmux('capture-pane', '-p', '-e', '-N', '-t', 'p');
    const lines = text.split('\n').slice(0, rows);
    return lines.concat(Array(Math.max(0, rows - lines.length)).fill(''))
        .map((line) => parseLine(line, columns));
  }

  // The server and its socket, which tmux leaves behind.
  kill() {
    try {
      this.tmux('kill-server');
    } catch (e) {
      // Gone already.
    }
    if (this.socketPath) {
      fs.rmSync(this.socketPath, {force: true});
    }
  }
}

// One line of capture-pane -e: characters and the SGR sequences between them.
function parseLine(line, columns) {
  const out = [];
  let fg = -1;
  let bg = -1;
  const sgr = /\x1b\[([0-9;]*)m/y;
  let i = 0;
  while (i < line.length) {
    sgr.lastIndex = i;
    const match = sgr.exec(line);
    if (match) {
      const codes = match[1] === '' ? [0] : match[1].split(';').map(Number);
      for (let k = 0; k < codes.length; ++k) {
        const code = codes[k];
        if (code === 0) {
          fg = -1;
          bg = -1;
        } else if (code >= 30 && code <= 37) {
          fg = code - 30;
        } else if (code >= 90 && code <= 97) {
          fg = code - 90 + 8;
        } else if (code === 39) {
          fg = -1;
        } else if (code >= 40 && code <= 47) {
          bg = code - 40;
        } else if (code >= 100 && code <= 107) {
          bg = code - 100 + 8;
        } else if (code === 49) {
          bg = -1;
        } else if ((code === 38 || code === 48) && codes[k + 1] === 5) {
          if (code === 38) {
            fg = codes[k + 2];
          } else {
            bg = codes[k + 2];
          }
          k += 2;
        }
      }
      i = sgr.lastIndex;
      continue;
    }
    const char = String.fromCodePoint(line.codePointAt(i));
    out.push({char, fg, bg});
    i += char.length;
  }
  while (out.length < columns) {
    out.push({char: ' ', fg: -1, bg: -1});
  }
  return out.slice(0, columns);
}

module.exports = {Tmux};
