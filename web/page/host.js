// One run of one program, in a worker of the page or in node: the program's WebAssembly
// instance with its folder, its environment, its standard input, output and error, and every
// change it makes to the folder told as it happens.
//
// The whole of it is one function, so that the page can hand its source to a worker.
//
//   var run = algodemosHost({
//     factory,       the program's factory (algodemosProgram, from its script)
//     module,        its compiled WebAssembly.Module
//     name, args,    the program's name (its argv[0]) and arguments
//     environment,   {NAME: value}, beside TERM
//     folder,        [{path, directory} or {path, bytes}]: the programs' folder, paths relative
//     streams,       [input, output, error]: {terminal: true}, {path, append} or (error only)
//                    {sameAsOutput: true}; paths relative to the folder or absolute
//     window,        {columns, rows} of the terminal
//     largestFile,   optional: the most bytes a file may hold (100 MB)
//     send           a function for every message of the run (below)
//   });
//   run.receive(message)   a message of the terminal (see common/console/terminal_web.js)
//
// Messages sent: the terminal's (common/console/terminal_web.js; the paths of 'unfinished' as below),
// and
//   {type: 'file', op: 'create' | 'mkdir' | 'remove', path}
//   {type: 'file', op: 'write', path, position, bytes}
//   {type: 'file', op: 'size', path, size}
//   {type: 'file', op: 'rename', from, to}
//   {type: 'file', op: 'put', path, bytes}     (a file moved into the folder from outside)
//   {type: 'tooLarge', path, size}   the file reached the most a file may hold in the page
//   {type: 'refused', text}   a redirection failed, the program did not start
//   {type: 'exit', status}
//   {type: 'crash', text}     the program was aborted (a fault, or out of memory)
// Paths inside the folder are relative to it; others are absolute.
function algodemosHost(start) {
  var folderPath = '/ordner';
  var O_RDONLY = 0, O_WRONLY = 1, O_CREAT = 64, O_TRUNC = 512, O_APPEND = 1024;
  var EFBIG = 22;
  var largestFile = start.largestFile || 100 * 1024 * 1024;
  var terminalPath = '/dev/terminal';
  var finished = false;
  var messages = [];
  var Module = {
    thisProgram: start.name,
    noInitialRun: true,
    // The files still being written named as the page knows them.
    terminalPort: function (message) {
      if (message.type === 'unfinished') {
        message.files.forEach(function (file) {
          file.made = shown(absolute(file.made));
          file.target = shown(absolute(file.target));
        });
      }
      start.send(message);
    },
    instantiateWasm: function (imports, receive) {
      WebAssembly.instantiate(start.module, imports).then(function (instance) {
        receive(instance, start.module);
      }, function (error) {
        crash('WebAssembly: ' + error);
      });
      return {};
    },
    // The runtime's own messages, kept for the text of a crash.
    print: function (text) {
      messages.push(text);
    },
    printErr: function (text) {
      messages.push(text);
    },
    quit: function (status, toThrow) {
      throw toThrow;
    },
    onExit: function (status) {
      finish({type: 'exit', status: status});
    },
    onAbort: function (what) {
      crash(what);
    },
    preRun: [layFolder]
  };

  function finish(message) {
    if (!finished) {
      finished = true;
      start.send(message);
    }
  }

  function crash(what) {
    var text = String(what);
    if (messages.length > 0) {
      text = messages.join('\n') + '\n' + text;
    }
    finish({type: 'crash', text: text});
  }

  function absolute(path) {
    return path.charAt(0) === '/' ? path : folderPath + '/' + path;
  }

  // A path as the page knows it: relative inside the folder, absolute outside.
  function shown(path) {
    return path.indexOf(folderPath + '/') === 0 ? path.slice(folderPath.length + 1) : path;
  }

  function layFolder() {
    var FS = Module.FS;
    FS.mkdir(folderPath);
    var entries = start.folder.slice().sort(function (a, b) {
      return a.path < b.path ? -1 : a.path > b.path ? 1 : 0;
    });
    entries.forEach(function (entry) {
      if (entry.directory) {
        FS.mkdir(absolute(entry.path));
      } else {
        FS.writeFile(absolute(entry.path), entry.bytes);
      }
    });
    FS.chdir(folderPath);
    Module.ENV.TERM = 'xterm-256color';
    Object.keys(start.environment || {}).forEach(function (name) {
      Module.ENV[name] = start.environment[name];
    });
    watchFolder(FS);
  }

  // Every change to a file or folder is sent as it happens, so that the page keeps what a
  // program wrote even when it ends the program in the middle of its work.
  function watchFolder(FS) {
    function pathOf(node) {
      return shown(FS.getPath(node));
    }
    function isFile(node) {
      return FS.isFile(node.mode);
    }
    function lookup(path) {
      try {
        return FS.lookupPath(path, {follow: false}).node;
      } catch (e) {
        return null;
      }
    }
    function send(message) {
      message.type = 'file';
      start.send(message);
    }
    // `after` hears of each call, with its arguments and its result.
    function wrap(name, after) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(FS, arguments);
        after(arguments, result);
        return result;
      };
    }
    // A file grows to largestFile at most, as under `ulimit -f`: the write that would go
    // past it writes up to it, the next fails (EFBIG, which the programs report for their
    // own files), and the page is told once, so that the folder in memory cannot take the
    // page down with a trace of a gigabyte.
    var write = FS.write;
    var told = {};
    FS.write = function (stream, buffer, offset, length, position) {
      if (isFile(stream.node)) {
        var from = typeof position != 'undefined' ? position :
          stream.flags & O_APPEND ? stream.node.usedBytes : stream.position;
        if (from + length > largestFile) {
          var path = pathOf(stream.node);
          if (!told[path]) {
            told[path] = true;
            start.send({type: 'tooLarge', path: path, size: largestFile});
          }
          length = Math.max(0, largestFile - from);
          if (length === 0) {
            throw new FS.ErrnoError(EFBIG);
          }
        }
      }
      var written = write.call(FS, stream, buffer, offset, length, position);
      if (written > 0 && isFile(stream.node)) {
        var at = typeof position != 'undefined' ? position : stream.position - written;
        send({op: 'write', path: pathOf(stream.node), position: at,
              bytes: Uint8Array.from(buffer.subarray(offset, offset + written))});
      }
      return written;
    };
    wrap('mknod', function (args, node) {
      if (isFile(node)) {
        send({op: 'create', path: pathOf(node)});
      }
    });
    wrap('mkdir', function (args, node) {
      send({op: 'mkdir', path: pathOf(node)});
    });
    function sizeChanged(node) {
      if (node && isFile(node)) {
        send({op: 'size', path: pathOf(node), size: node.usedBytes});
      }
    }
    wrap('truncate', function (args) {
      sizeChanged(typeof args[0] == 'string' ? lookup(args[0]) : args[0]);
    });
    wrap('ftruncate', function (args) {
      sizeChanged(FS.getStream(args[0]).node);
    });
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var fromPath = shown(FS.lookupPath(from, {follow: false}).path);
      var result = rename.apply(FS, arguments);
      var node = lookup(to);
      var toPath = node ? pathOf(node) : shown(to);
      if (fromPath.charAt(0) !== '/' || toPath.charAt(0) === '/') {
        send({op: 'rename', from: fromPath, to: toPath});
      } else if (node && isFile(node)) {
        send({op: 'put', path: toPath, bytes: Uint8Array.from(node.contents.subarray(0, node.usedBytes))});
      }
      return result;
    };
    ['unlink', 'rmdir'].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (path) {
        var gone = shown(FS.lookupPath(path, {follow: false}).path);
        var result = original.apply(FS, arguments);
        send({op: 'remove', path: gone});
        return result;
      };
    });
  }

  // Standard input, output and error as the redirections say; false, with the reason sent,
  // when one of them cannot be opened.
  function openStreams(FS) {
    var input = start.streams[0], output = start.streams[1], error = start.streams[2];
    var trying = '';
    function open(stream, flags) {
      trying = stream.path || '';
      return FS.open(stream.terminal ? terminalPath : absolute(stream.path), flags, 438);
    }
    // 2>&1 into a file: both streams append, so that their lines follow each other as
    // written, as through one shared file offset.
    var together = error.sameAsOutput && !output.terminal;
    function writing(stream) {
      if (!stream.terminal && together && !stream.append) {
        FS.close(open(stream, O_WRONLY | O_CREAT | O_TRUNC));
      }
      var keep = stream.append || together ? O_APPEND : O_TRUNC;
      return open(stream, stream.terminal ? O_WRONLY : O_WRONLY | O_CREAT | keep);
    }
    for (var fd = 0; fd < 3; ++fd) {
      FS.close(FS.getStream(fd));
    }
    try {
      open(input, O_RDONLY);
      writing(output);
      writing(error.sameAsOutput ? output : error);
      return true;
    } catch (e) {
      start.send({type: 'refused', text: reason(e, trying)});
      return false;
    }
  }

  function reason(error, path) {
    var why = {44: 'Datei oder Ordner nicht gefunden', 31: 'ist ein Ordner', 2: 'keine Rechte',
               54: 'ein Teil des Pfades ist kein Ordner'}[error.errno];
    return path + ': ' + (why || 'kann nicht geoeffnet werden');
  }

  function runMain(instance) {
    var args = [start.name].concat(start.args);
    var argv = instance._malloc(4 * (args.length + 1));
    var pointers = args.map(function (arg) {
      var size = instance.lengthBytesUTF8(arg) + 1;
      var text = instance._malloc(size);
      instance.stringToUTF8(arg, text, size);
      return text;
    });
    var words = instance.HEAPU32;
    pointers.forEach(function (pointer, i) {
      words[(argv >> 2) + i] = pointer;
    });
    words[(argv >> 2) + args.length] = 0;
    // A program that ends by exit() before it ever waited for input throws its end out of
    // ccall itself, not through the promise ccall gives once it has waited: the promise
    // made here takes both.
    new Promise(function (resolve) {
      resolve(instance.ccall('main', 'number', ['number', 'number'], [args.length, argv],
                             {async: true}));
    })
        .then(function (status) {
          instance._exit(status);
        })
        .catch(ended);
  }

  // An exit thrown through the promise of main, or a fault.
  function ended(error) {
    if (!error || error.name !== 'ExitStatus') {
      crash(error && error.stack ? error.stack : error);
    }
  }

  start.factory(Module).then(function (instance) {
    if (openStreams(instance.FS)) {
      runMain(instance);
    }
  }, crash);

  return {
    receive: function (message) {
      Module.pageTerminal.receive(message);
    },
    ended: ended
  };
}

if (typeof module === 'object' && module.exports) {
  module.exports = algodemosHost;
}
