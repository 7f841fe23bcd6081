// Keeps the programs' folder in the browser across a reload: in IndexedDB where the page may
// use it, else in localStorage (a few MB), else not at all (the files last as long as the
// page). Chromium and Firefox give a page opened from a folder (file://) both; some settings
// and private windows give neither.
//
//   var store = new AlgodemosStore(folder);
//   store.open().then(function (kind) { ... 'indexeddb', 'localstorage' or 'none' ... });
//   store.saved()   resolves once every change so far is stored
function AlgodemosStore(folder) {
  this.folder = folder;
  this.kind = 'none';
  this.database = null;
  this.dirty = new Set();
  this.timer = null;
  this.saving = Promise.resolve();
  this.failed = false;
  var self = this;
  folder.onChange(function (paths) {
    if (self.loading) {
      return;
    }
    paths.forEach(function (path) {
      self.dirty.add(path);
    });
    if (!self.held) {
      self.later();
    }
  });
}

AlgodemosStore.prototype = {
  databaseName: 'algodemos',
  table: 'ordner',
  prefix: 'algodemos-ordner:',
  delayMs: 300,

  // While a program runs, its changes are stored when it ends (save), not a file at each of
  // its writes.
  hold: function () {
    this.held = true;
  },

  open: function () {
    var self = this;
    return this.openDatabase().then(function (database) {
      self.database = database;
      self.kind = 'indexeddb';
    }, function () {
      if (self.localStorageWorks()) {
        self.kind = 'localstorage';
      }
    }).then(function () {
      return self.load();
    }).then(function () {
      return self.kind;
    });
  },

  openDatabase: function () {
    var self = this;
    return new Promise(function (resolve, reject) {
      var request;
      try {
        request = indexedDB.open(self.databaseName, 1);
      } catch (e) {
        reject(e);
        return;
      }
      request.onupgradeneeded = function () {
        request.result.createObjectStore(self.table);
      };
      request.onsuccess = function () {
        resolve(request.result);
      };
      request.onerror = function () {
        reject(request.error);
      };
    });
  },

  localStorageWorks: function () {
    try {
      localStorage.setItem(this.prefix, '');
      localStorage.removeItem(this.prefix);
      return true;
    } catch (e) {
      return false;
    }
  },

  // Puts what is stored into the folder, without storing it again.
  load: function () {
    var self = this;
    var entries = [];
    var read;
    if (this.kind === 'indexeddb') {
      read = new Promise(function (resolve, reject) {
        var request = self.database.transaction(self.table).objectStore(self.table).openCursor();
        request.onsuccess = function () {
          var cursor = request.result;
          if (cursor) {
            entries.push([cursor.key, cursor.value]);
            cursor.continue();
          } else {
            resolve();
          }
        };
        request.onerror = function () {
          reject(request.error);
        };
      });
    } else if (this.kind === 'localstorage') {
      for (var i = 0; i < localStorage.length; ++i) {
        var key = localStorage.key(i);
        if (key.indexOf(this.prefix) === 0 && key.length > this.prefix.length) {
          var value = localStorage.getItem(key);
          entries.push([key.slice(this.prefix.length),
                        value === '/' ? {directory: true} : {bytes: this.decode(value)}]);
        }
      }
      read = Promise.resolve();
    } else {
      read = Promise.resolve();
    }
    return read.then(function () {
      self.loading = true;
      entries.sort(function (a, b) {
        return a[0] < b[0] ? -1 : 1;
      }).forEach(function (entry) {
        if (entry[1].directory) {
          self.folder.makeDirectory(entry[0]);
        } else {
          self.folder.put(entry[0], new Uint8Array(entry[1].bytes));
        }
      });
      self.loading = false;
    });
  },

  later: function () {
    var self = this;
    if (this.timer === null) {
      this.timer = setTimeout(function () {
        self.timer = null;
        self.save();
      }, this.delayMs);
    }
  },

  // Stores every change so far.
  save: function () {
    var self = this;
    this.held = false;
    if (this.timer !== null) {
      clearTimeout(this.timer);
      this.timer = null;
    }
    var paths = Array.from(this.dirty);
    this.dirty.clear();
    this.saving = this.saving.then(function () {
      return self.write(paths);
    }).catch(function () {
      self.failed = true;
    });
    return this.saving;
  },

  saved: function () {
    return this.save();
  },

  write: function (paths) {
    var folder = this.folder;
    if (this.kind === 'indexeddb') {
      var self = this;
      return new Promise(function (resolve, reject) {
        var transaction = self.database.transaction(self.table, 'readwrite');
        var table = transaction.objectStore(self.table);
        paths.forEach(function (path) {
          if (!folder.has(path)) {
            table.delete(path);
          } else if (folder.isDirectory(path)) {
            table.put({directory: true}, path);
          } else {
            table.put({bytes: folder.exact(folder.bytes(path))}, path);
          }
        });
        transaction.oncomplete = function () {
          resolve();
        };
        transaction.onerror = transaction.onabort = function () {
          reject(transaction.error);
        };
      });
    }
    if (this.kind === 'localstorage') {
      for (var i = 0; i < paths.length; ++i) {
        var key = this.prefix + paths[i];
        if (!folder.has(paths[i])) {
          localStorage.removeItem(key);
        } else {
          // Too large for what is left: the file lasts as long as the page.
          localStorage.setItem(key, folder.isDirectory(paths[i]) ? '/' :
                                    this.encode(folder.bytes(paths[i])));
        }
      }
    }
    return Promise.resolve();
  },

  encode: function (bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  },

  decode: function (text) {
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) {
      bytes[i] = binary.charCodeAt(i);
    }
    return bytes;
  }
};
