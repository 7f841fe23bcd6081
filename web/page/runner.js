// Starts the programs, each run in a worker of its own, so that the page stays responsive
// while a program computes; connects the run to the terminal and to the folder.
//
//   var runner = new AlgodemosRunner(terminal, folder);
//   runner.start('queens', '--zeigen').then(function (end) { ... end.status ... });
//   runner.stop();      as Ctrl-C
//
// A program's script (programs/<name>.js) is loaded when the program first starts; its
// WebAssembly is compiled once and each run gets a new instance, so that every run starts
// as a fresh process does.
function AlgodemosRunner(terminal, folder) {
  this.terminal = terminal;
  this.folder = folder;
  this.loaded = {};
  this.current = null;
}

AlgodemosRunner.prototype = {
  // The program's compiled module and the source of its workers.
  load: function (name) {
    if (!this.loaded[name]) {
      this.loaded[name] = new Promise(function (resolve, reject) {
        var script = document.createElement('script');
        script.src = 'programs/' + name + '.js';
        script.onload = resolve;
        script.onerror = function () {
          reject(new Error('programs/' + name + '.js fehlt'));
        };
        document.head.appendChild(script);
      }).then(function () {
        var program = algodemosPrograms[name];
        var binary = atob(program.wasm);
        var bytes = new Uint8Array(binary.length);
        for (var i = 0; i < binary.length; ++i) {
          bytes[i] = binary.charCodeAt(i);
        }
        return WebAssembly.compile(bytes).then(function (compiled) {
          var source = program.factory + '\n' + algodemosHost.toString() + '\n(' +
                       AlgodemosRunner.workerMain.toString() + ')();\n';
          return {
            module: compiled,
            url: URL.createObjectURL(new Blob([source], {type: 'text/javascript'}))
          };
        });
      });
    }
    return this.loaded[name];
  },

  running: function () {
    return this.current !== null;
  },

  // Resolves with {status} when the program ends, {refused: text} when its command line or
  // a redirection is refused, or {crash: text}; with tooLarge, the files that reached the
  // most a file may hold in the page.
  start: function (name, line) {
    var command = algodemosCommand.parse(line);
    if (command.error) {
      return Promise.resolve({refused: command.error});
    }
    var self = this;
    return this.load(name).then(function (program) {
      return new Promise(function (resolve) {
        var worker = new Worker(program.url);
        var run = {
          name: name,
          worker: worker,
          send: function (message) {
            worker.postMessage(message);
          },
          // The files still being written, settled as the program settles them when a
          // signal ends it: a table flushed row by row takes its old file's place, the rest
          // goes.
          unfinished: [],
          // The files that reached the most a file may hold here.
          tooLarge: [],
          interrupt: function (signal) {
            worker.terminate();
            run.unfinished.forEach(function (file) {
              if (file.keep) {
                self.folder.rename(file.made, file.target);
              } else {
                self.folder.remove(file.made);
              }
            });
            end({status: 128 + signal, signal: signal});
          }
        };
        var end = function (result) {
          if (self.current !== run) {
            return;
          }
          result.tooLarge = run.tooLarge;
          worker.terminate();
          if (result.crash) {
            // A fault may strike in a picture: the terminal is put back all the same.
            self.terminal.restore();
          }
          self.current = null;
          self.terminal.detach();
          resolve(result);
        };
        worker.onmessage = function (event) {
          var message = event.data;
          if (self.current !== run) {
            return;
          }
          if (message.type === 'file') {
            self.folder.apply(message);
          } else if (message.type === 'exit') {
            end({status: message.status});
          } else if (message.type === 'refused') {
            end({refused: message.text});
          } else if (message.type === 'crash') {
            end({crash: message.text});
          } else if (message.type === 'unfinished') {
            run.unfinished = message.files;
          } else if (message.type === 'tooLarge') {
            run.tooLarge.push(message);
          } else {
            self.terminal.receive(message);
          }
        };
        worker.onerror = function (event) {
          end({crash: event.message});
        };
        self.current = run;
        self.terminal.attach(run);
        worker.postMessage({
          type: 'start', module: program.module, name: name, args: command.args,
          environment: command.environment, folder: self.folder.snapshot(),
          streams: command.streams, window: self.terminal.window()
        });
      });
    });
  },

  stop: function () {
    if (this.current) {
      this.terminal.interrupt('\x03');
    }
  }
};

// The worker's own code, run after the program's factory and the host in its source.
AlgodemosRunner.workerMain = function () {
  var run = null;
  var early = [];
  var transfer = function (message) {
    return message.bytes ? [message.bytes.buffer] : [];
  };
  self.onmessage = function (event) {
    var message = event.data;
    if (message.type !== 'start') {
      if (run) {
        run.receive(message);
      } else {
        early.push(message);
      }
      return;
    }
    message.factory = algodemosProgram;
    message.send = function (out) {
      self.postMessage(out, transfer(out));
    };
    run = algodemosHost(message);
    early.forEach(run.receive);
  };
  // The end of a program is thrown through the promise that ran it.
  self.addEventListener('unhandledrejection', function (event) {
    event.preventDefault();
    if (run) {
      run.ended(event.reason);
    }
  });
};
