// The page: the list of programs, the options field with its buttons, the terminal, and the
// programs' folder with its files.
(function () {
  // The buttons beside the options field, in this order; each one shows for the programs
  // whose --hilfe names it. One with a value ("--reihe=") puts the option in the field with
  // the value left for the user to type.
  var optionButtons = ['--zeigen', '--schritt', '--zaehlen', '--raten', '--selbst', '--reihe=',
                       '--rauschen=', '--svg=', '--hilfe'];

  var $ = function (id) {
    return document.getElementById(id);
  };
  var programs = algodemosCatalogue.programs;
  var chosen = null;

  var xterm = new Terminal({
    fontSize: 15, scrollback: 5000, cursorBlink: true,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace'
  });
  var fit = new FitAddon.FitAddon();
  xterm.loadAddon(fit);
  xterm.open($('terminal'));
  var terminal = new AlgodemosTerminal(xterm);
  var folder = new AlgodemosFolder();
  var store = new AlgodemosStore(folder);
  var runner = new AlgodemosRunner(terminal, folder);

  // The terminal fills its place; the program hears of every change of size.
  var follow = new ResizeObserver(function () {
    fit.fit();
  });
  follow.observe($('terminal'));

  // A terminal of a fixed size instead, whatever the page's: for comparing it with another
  // terminal of that size.
  function fixSize(columns, rows) {
    follow.disconnect();
    xterm.resize(columns, rows);
  }

  $('version').textContent = algodemosCatalogue.version;

  // ---- Programs and options ------------------------------------------------------------

  function choose(name) {
    var program = programs.find(function (p) {
      return p.name === name;
    }) || programs[0];
    chosen = program;
    Array.from($('programme').children).forEach(function (button) {
      button.setAttribute('aria-pressed', String(button.dataset.program === program.name));
    });
    $('titel').textContent = program.name + ': ' + program.summary;
    $('beschreibung').textContent = program.description;
    $('hilfe').querySelector('pre').textContent = program.help;
    $('optionen').value = '';
    var buttons = $('knoepfe');
    buttons.textContent = '';
    optionButtons.forEach(function (option) {
      var name = option.replace(/=$/, '');
      if (!program.options.some(function (o) { return o.name === name; })) {
        return;
      }
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = option === name ? option : option + '...';
      button.dataset.option = option;
      button.addEventListener('click', function () {
        toggleOption(option);
      });
      buttons.appendChild(button);
    });
    if (location.hash !== '#' + program.name) {
      history.replaceState(null, '', '#' + program.name);
    }
  }

  // Adds the option to the field, or takes it out where it is already there.
  function toggleOption(option) {
    var field = $('optionen');
    var words = field.value.split(/\s+/).filter(Boolean);
    var at = words.findIndex(function (word) {
      return option.slice(-1) === '=' ? word.indexOf(option) === 0 : word === option;
    });
    if (at >= 0) {
      words.splice(at, 1);
    } else {
      words.push(option);
    }
    field.value = words.join(' ');
    field.focus();
    field.setSelectionRange(field.value.length, field.value.length);
  }

  programs.forEach(function (program) {
    var button = document.createElement('button');
    button.type = 'button';
    button.dataset.program = program.name;
    var name = document.createElement('strong');
    name.textContent = program.name;
    var text = document.createElement('span');
    text.textContent = program.summary;
    button.append(name, text);
    button.addEventListener('click', function () {
      if (!runner.running()) {
        choose(program.name);
      }
    });
    $('programme').appendChild(button);
  });

  // ---- Runs ------------------------------------------------------------------------------

  var runs = 0;

  function state(text, name, status) {
    var line = $('zustand');
    line.dataset.run = String(runs);
    line.textContent = text;
    line.dataset.state = name;
    if (status === undefined) {
      delete line.dataset.status;
    } else {
      line.dataset.status = String(status);
    }
  }

  function start() {
    var name = chosen.name;
    var line = $('optionen').value;
    var begin = function () {
      ++runs;
      terminal.say('$ ' + name + (line ? ' ' + line : '') + '\n');
      state(name + ' laeuft', 'laeuft');
      $('abbrechen').disabled = false;
      $('start').textContent = 'Neu starten';
      xterm.focus();
      store.hold();
      runner.start(name, line).then(finished.bind(null, name), function (error) {
        finished(name, {crash: String(error)});
      });
    };
    if (runner.running()) {
      runner.stop();
      // The stop ends the run in this turn; the new one starts after it is told.
      setTimeout(begin, 0);
    } else {
      begin();
    }
  }

  function finished(name, end) {
    $('abbrechen').disabled = true;
    $('start').textContent = 'Starten';
    (end.tooLarge || []).forEach(function (file) {
      terminal.say('\n' + file.path + ' ist bei ' + Math.round(file.size / 1048576) +
                   ' MB abgeschnitten: mehr nimmt der Ordner der Seite in eine Datei nicht auf.\n');
    });
    if (end.refused) {
      terminal.say(end.refused + '\n');
      state(name + ': ' + end.refused, 'abgelehnt');
    } else if (end.crash) {
      terminal.say('\n' + name + ' ist abgestuerzt: ' + end.crash + '\n');
      state(name + ' ist abgestuerzt', 'abgestuerzt');
    } else {
      var how = end.signal === 2 ? ' mit Strg+C' : end.signal ? ' durch ein Signal' : '';
      terminal.say((end.signal ? '\n' : '') + '\x1b[2m[' + name + ' ist' + how +
                   ' beendet, Status ' + end.status + '. Enter startet neu.]\x1b[0m\n');
      state(name + ' ist' + how + ' beendet (Status ' + end.status + ')', 'beendet', end.status);
    }
    store.save();
  }

  $('befehl').addEventListener('submit', function (event) {
    event.preventDefault();
    start();
  });
  $('abbrechen').addEventListener('click', function () {
    runner.stop();
  });
  terminal.onIdleEnter = start;

  // ---- The folder ------------------------------------------------------------------------

  var shownPicture = null;
  var pictureUrl = null;

  function download(path) {
    var url = URL.createObjectURL(new Blob([folder.bytes(path)]));
    var link = document.createElement('a');
    link.href = url;
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(url);
    }, 10000);
  }

  function showPicture(path) {
    shownPicture = path;
    var figure = $('bild');
    if (pictureUrl) {
      URL.revokeObjectURL(pictureUrl);
      pictureUrl = null;
    }
    if (path === null || !folder.bytes(path)) {
      figure.hidden = true;
      return;
    }
    pictureUrl = URL.createObjectURL(new Blob([folder.bytes(path)], {type: 'image/svg+xml'}));
    figure.querySelector('img').src = pictureUrl;
    figure.querySelector('a').href = pictureUrl;
    figure.querySelector('img').alt = path;
    figure.querySelector('figcaption').textContent = path;
    figure.hidden = false;
  }

  function size(bytes) {
    return bytes.length < 10000 ? bytes.length + ' Bytes' :
      Math.round(bytes.length / 1024) + ' KB';
  }

  function listFiles() {
    var body = $('liste').querySelector('tbody');
    body.textContent = '';
    folder.paths().forEach(function (path) {
      var row = document.createElement('tr');
      row.dataset.path = path;
      var name = document.createElement('td');
      name.textContent = path + (folder.isDirectory(path) ? '/' : '');
      var length = document.createElement('td');
      var actions = document.createElement('td');
      var action = function (label, handler) {
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = label;
        button.addEventListener('click', handler);
        actions.appendChild(button);
      };
      if (!folder.isDirectory(path)) {
        length.textContent = size(folder.bytes(path));
        action('Laden', download.bind(null, path));
        if (/\.svg$/i.test(path)) {
          action('Zeigen', showPicture.bind(null, path));
        }
      }
      action('Loeschen', function () {
        folder.remove(path);
      });
      row.append(name, length, actions);
      body.appendChild(row);
    });
  }

  var listing = false;
  folder.onChange(function (paths) {
    // A picture being rewritten by a series is shown anew.
    if (shownPicture !== null && paths.indexOf(shownPicture) >= 0) {
      showPicture(folder.has(shownPicture) ? shownPicture : null);
    }
    if (!listing) {
      listing = true;
      requestAnimationFrame(function () {
        listing = false;
        listFiles();
      });
    }
  });

  $('hochladen').addEventListener('change', function (event) {
    Array.from(event.target.files).forEach(function (file) {
      file.arrayBuffer().then(function (buffer) {
        folder.put(file.name, new Uint8Array(buffer));
      });
    });
    event.target.value = '';
  });

  // The samples the folder lacks, as the launcher of the Debian package copies them: a file
  // of the user's with a sample's name stays as it is.
  function addMissingSamples() {
    algodemosSamples.forEach(function (sample) {
      if (!folder.has(sample.path)) {
        folder.put(sample.path, store.decode(sample.base64));
      }
    });
  }

  var stored = {
    indexeddb: 'Die Dateien bleiben in diesem Browser gespeichert, auch ueber das Neuladen hinaus.',
    localstorage: 'Die Dateien bleiben in diesem Browser gespeichert (bis einige MB), auch ueber ' +
                  'das Neuladen hinaus.',
    none: 'Dieser Browser erlaubt der Seite keinen Speicher: die Dateien bleiben nur, solange ' +
          'sie offen ist.'
  };

  choose(location.hash.slice(1));
  window.addEventListener('hashchange', function () {
    if (!runner.running()) {
      choose(location.hash.slice(1));
    }
  });
  fit.fit();

  // What the tests drive, beside the page's own controls.
  window.algodemos = {terminal: terminal, xterm: xterm, folder: folder, store: store,
                      runner: runner, fixSize: fixSize, ready: null};
  window.algodemos.ready = store.open().then(function (kind) {
    addMissingSamples();
    $('speicher').textContent = stored[kind];
    listFiles();
    $('zustand').dataset.storage = kind;
    state('Bereit: ein Programm waehlen, Optionen eingeben, Starten.', 'bereit');
    return store.saved();
  });
  window.addEventListener('pagehide', function () {
    store.save();
  });
})();
