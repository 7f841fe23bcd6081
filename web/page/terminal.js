// The page's terminal: xterm.js shows it, and this does what a terminal's line discipline
// does between the keyboard and a program (the other side is common/console/terminal_web.js in the
// program): echo, line editing (Backspace, Ctrl-U, Ctrl-W), Enter as a line end, Ctrl-D as
// the end of the input, keys one by one without line editing, line ends written as CR LF,
// the window's size, and Ctrl-C and Ctrl-\ as the signals that end the program. There is no
// job control, so Ctrl-Z does nothing.
//
//   var terminal = new AlgodemosTerminal(xterm);
//   terminal.attach({send, interrupt})   a program's run: send(message) reaches it,
//                                        interrupt(signal) ends it
//   terminal.receive(message)            a message of the program
//   terminal.detach()                    the run is over: keyboard as at the start
function AlgodemosTerminal(xterm) {
  this.xterm = xterm;
  this.run = null;
  this.encoder = new TextEncoder();
  this.reset();
  var self = this;
  xterm.onData(function (data) {
    self.typed(data);
  });
  xterm.onResize(function (size) {
    if (self.run) {
      self.run.send({type: 'window', columns: size.cols, rows: size.rows});
    }
  });
  // Keys typed while no program runs: Enter starts one.
  this.onIdleEnter = null;
}

AlgodemosTerminal.prototype = {
  signals: {'\x03': 2, '\x1c': 3},

  reset: function () {
    this.echo = true;
    this.lineEditing = true;
    this.line = [];
    this.restoreText = '';
  },

  attach: function (run) {
    this.reset();
    this.run = run;
  },

  detach: function () {
    this.run = null;
    this.reset();
  },

  window: function () {
    return {columns: this.xterm.cols, rows: this.xterm.rows};
  },

  // Writes text of the page's own (a string), line ends as the terminal wants them.
  say: function (text) {
    this.xterm.write(text.replace(/\n/g, '\r\n'));
  },

  receive: function (message) {
    switch (message.type) {
    case 'output':
      this.xterm.write(this.lineEnds(message.bytes));
      break;
    case 'keyboard':
      this.echo = message.echo;
      if (message.dropTyped) {
        this.line = [];
      } else if (!message.lineEditing && this.line.length > 0) {
        // Without line editing the line typed so far can be read at once.
        this.deliver(this.line.join(''));
        this.line = [];
      }
      this.lineEditing = message.lineEditing;
      break;
    case 'dropTyped':
      this.line = [];
      break;
    case 'restore':
      this.restoreText = message.text;
      break;
    }
  },

  // LF as CR LF, as a terminal's output processing writes it.
  lineEnds: function (bytes) {
    var count = 0;
    for (var i = 0; i < bytes.length; ++i) {
      if (bytes[i] === 10) {
        ++count;
      }
    }
    if (count === 0) {
      return bytes;
    }
    var out = new Uint8Array(bytes.length + count);
    var j = 0;
    for (var k = 0; k < bytes.length; ++k) {
      if (bytes[k] === 10) {
        out[j++] = 13;
      }
      out[j++] = bytes[k];
    }
    return out;
  },

  deliver: function (text) {
    this.run.send({type: 'input', bytes: this.encoder.encode(text)});
  },

  show: function (text) {
    if (this.echo) {
      this.xterm.write(text);
    }
  },

  // A character as echo shows it: control characters as ^X.
  echoed: function (c) {
    var code = c.charCodeAt(0);
    if (c === '\t' || code >= 32 && code !== 127) {
      return c;
    }
    return '^' + String.fromCharCode(code === 127 ? 63 : code + 64);
  },

  erase: function (count) {
    for (var i = 0; i < count && this.line.length > 0; ++i) {
      var gone = this.line.pop();
      var width = this.echoed(gone).length;
      this.show('\b \b'.repeat(width));
    }
  },

  typed: function (data) {
    if (!this.run) {
      if (data === '\r' && this.onIdleEnter) {
        this.onIdleEnter();
      }
      return;
    }
    // Characters, not UTF-16 halves, so that Backspace takes a whole letter.
    var characters = Array.from(data);
    if (!this.lineEditing) {
      var keys = '';
      for (var i = 0; i < characters.length; ++i) {
        var key = characters[i];
        if (this.signals[key]) {
          this.interrupt(key);
          return;
        }
        if (key !== '\x1a') {
          keys += key === '\r' ? '\n' : key;
        }
      }
      if (keys !== '') {
        this.show(keys.replace(/\n/g, '\r\n'));
        this.deliver(keys);
      }
      return;
    }
    for (var k = 0; k < characters.length && this.run; ++k) {
      this.editLine(characters[k]);
    }
  },

  editLine: function (c) {
    if (this.signals[c]) {
      this.interrupt(c);
    } else if (c === '\r' || c === '\n') {
      this.show('\r\n');
      this.deliver(this.line.join('') + '\n');
      this.line = [];
    } else if (c === '\x7f' || c === '\b') {
      this.erase(1);
    } else if (c === '\x15') {
      this.erase(this.line.length);
    } else if (c === '\x17') {
      // The word before the cursor, and the blanks after it.
      var end = this.line.length;
      while (end > 0 && /\s/.test(this.line[end - 1])) {
        --end;
      }
      while (end > 0 && !/\s/.test(this.line[end - 1])) {
        --end;
      }
      this.erase(this.line.length - end);
    } else if (c === '\x04') {
      if (this.line.length === 0) {
        this.run.send({type: 'end'});
      } else {
        this.deliver(this.line.join(''));
        this.line = [];
      }
    } else if (c !== '\x1a') {
      this.line.push(c);
      this.show(this.echoed(c));
    }
  },

  // What the program would write to put the terminal back.
  restore: function () {
    this.xterm.write(this.restoreText);
  },

  // Ctrl-C or Ctrl-\: the program ends, and the terminal is put back as it would put it
  // back itself.
  interrupt: function (key) {
    var run = this.run;
    if (this.echo) {
      this.xterm.write(this.echoed(key));
    }
    this.restore();
    this.detach();
    run.interrupt(this.signals[key]);
  }
};
