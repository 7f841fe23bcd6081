// The program's side of the page's terminal, built into every program of the web build
// (--pre-js): the device /dev/terminal, which the host that starts the program opens as
// standard input, output and error where they are the terminal, and what console_web.cpp
// asks of the terminal.
//
// The host (the page's worker, or node) gives Module.terminalPort, a function that sends a
// message to the terminal, and hands the terminal's messages to Module.pageTerminal.receive.
// To the terminal:
//   {type: 'output', bytes}                           what the program wrote
//   {type: 'keyboard', echo, lineEditing, dropTyped}  a keyboard mode
//   {type: 'dropTyped'}                               the keys typed so far are dropped
//   {type: 'restore', text}                           what puts the terminal back if the
//                                                     page ends the program
//   {type: 'unfinished', files: [{made, target, keep}]}  the files still being written, which
//                                                     the page settles if it ends the program
// From the terminal:
//   {type: 'input', bytes}      what can be read now: a line, or keys without line editing
//   {type: 'end'}               the end of the input (Ctrl-D at the start of a line)
//   {type: 'window', columns, rows}
var pageTerminal = {
  // Chunks of readable input, oldest first; null stands for an end of the input.
  queue: [],
  lineEditing: true,
  columns: 80,
  rows: 24,
  windowChanged: false,
  // Called on every message from the terminal, by whoever waits for one.
  onMessage: null,

  send: function (message) {
    Module['terminalPort'](message);
  },

  receive: function (message) {
    if (message.type === 'input') {
      this.queue.push(message.bytes);
    } else if (message.type === 'end') {
      this.queue.push(null);
    } else if (message.type === 'window') {
      this.columns = message.columns;
      this.rows = message.rows;
      this.windowChanged = true;
    }
    if (this.onMessage) {
      this.onMessage();
    }
  },

  readable: function () {
    return this.queue.length > 0;
  },

  // Copies what a read takes into buffer: with line editing at most one line, as a terminal
  // gives it; 0 bytes at an end of the input, which the read consumes.
  take: function (buffer, offset, length) {
    var count = 0;
    while (count < length && this.queue.length > 0) {
      var head = this.queue[0];
      if (head === null) {
        if (count === 0) {
          this.queue.shift();
        }
        break;
      }
      var n = Math.min(length - count, head.length);
      var lineEnd = this.lineEditing ? head.indexOf(10) : -1;
      if (lineEnd >= 0 && lineEnd < n) {
        n = lineEnd + 1;
      }
      buffer.set(head.subarray(0, n), offset + count);
      count += n;
      if (n === head.length) {
        this.queue.shift();
      } else {
        this.queue[0] = head.subarray(n);
      }
      if (lineEnd >= 0 && lineEnd < n) {
        break;
      }
    }
    return count;
  },

  // Resolves when `ready()` holds, checked on every message, or with `late` after the given
  // time; 0 ms is a turn of the event loop, so that messages already sent are seen.
  until: function (ready, milliseconds, late) {
    var self = this;
    return new Promise(function (resolve) {
      var timer = null;
      var done = function (result) {
        self.onMessage = null;
        if (timer !== null) {
          clearTimeout(timer);
        }
        resolve(result);
      };
      self.onMessage = function () {
        var result = ready();
        if (result !== undefined) {
          done(result);
        }
      };
      if (milliseconds === 0) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function () {
          channel.port1.close();
          var result = ready();
          done(result !== undefined ? result : late);
        };
        channel.port2.postMessage(0);
      } else if (milliseconds > 0) {
        timer = setTimeout(function () {
          done(late);
        }, milliseconds);
      }
    });
  },

  // For console_web.cpp's waitForKey: 0 a key can be read, 1 the time is over, 2 the window
  // changed.
  waitForKey: function (milliseconds) {
    var self = this;
    var ready = function () {
      if (self.windowChanged) {
        self.windowChanged = false;
        return 2;
      }
      return self.readable() ? 0 : undefined;
    };
    var now = ready();
    if (now !== undefined && milliseconds !== 0) {
      return Promise.resolve(now);
    }
    return this.until(ready, milliseconds, 1);
  },

  takeWakeUps: function () {
    var changed = this.windowChanged;
    this.windowChanged = false;
    return changed;
  },

  window: function () {
    return {columns: this.columns, rows: this.rows};
  },

  setKeyboard: function (echo, lineEditing, dropTyped) {
    this.lineEditing = lineEditing;
    if (dropTyped) {
      this.queue = [];
    }
    this.send({type: 'keyboard', echo: echo, lineEditing: lineEditing, dropTyped: dropTyped});
  },

  dropTyped: function () {
    this.queue = [];
    this.send({type: 'dropTyped'});
  },

  setRestoreText: function (text) {
    this.send({type: 'restore', text: text});
  },

  // One line a file from console_web.cpp: keep or drop, the new file, the file it replaces.
  setUnfinished: function (list) {
    var files = list.split('\n').filter(Boolean).map(function (line) {
      var fields = line.split('\t');
      return {keep: fields[0] === 'keep', made: fields[1], target: fields[2]};
    });
    this.send({type: 'unfinished', files: files});
  },

  // A read that finds nothing suspends the program (Asyncify) until the terminal delivers;
  // when it is resumed, the same read runs again and finds the input.
  deviceRead: function (stream, buffer, offset, length) {
    if (length === 0) {
      return 0;
    }
    if (Asyncify.state === Asyncify.State.Rewinding) {
      Asyncify.handleSleep(function () {});
    } else if (!this.readable()) {
      var self = this;
      Asyncify.handleSleep(function (wakeUp) {
        self.until(function () {
          return self.readable() ? 0 : undefined;
        }, -1).then(function () {
          wakeUp(0);
        });
      });
      return 0;
    }
    return this.take(buffer, offset, length);
  },

  deviceWrite: function (stream, buffer, offset, length) {
    this.send({type: 'output', bytes: Uint8Array.from(buffer.subarray(offset, offset + length))});
    return length;
  },

  path: '/dev/terminal',

  makeDevice: function () {
    var self = this;
    var device = FS.makedev(64, 0);
    FS.registerDevice(device, {
      open: function (stream) {
        // What isatty and the terminal's ioctl calls look for.
        stream.tty = true;
        stream.seekable = false;
      },
      close: function () {},
      read: function (stream, buffer, offset, length) {
        return self.deviceRead(stream, buffer, offset, length);
      },
      write: function (stream, buffer, offset, length) {
        return self.deviceWrite(stream, buffer, offset, length);
      }
    });
    FS.mkdev(this.path, 438, device);
  }
};

Module['pageTerminal'] = pageTerminal;
Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  pageTerminal.makeDevice();
}]);
