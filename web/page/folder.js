// The programs' folder as the page keeps it: files and folders by their path relative to it
// ("mazes/gross.def"), changed by the programs' runs (the messages of host.js) and by the
// user, and handed to each run whole. Kept in the browser's storage where it gives some
// (store.js), so that a reload finds the files again.
//
// `keepOutside`: also keep what a run writes outside the folder (absolute paths), as the
// runner in node does for the redirected output.
function AlgodemosFolder(keepOutside) {
  // path -> {directory: true} or {bytes: Uint8Array}
  this.entries = new Map();
  this.listeners = [];
  this.keepOutside = Boolean(keepOutside);
}

AlgodemosFolder.prototype = {
  // Told of every change, with the paths that changed.
  onChange: function (listener) {
    this.listeners.push(listener);
  },

  changed: function (paths) {
    this.listeners.forEach(function (listener) {
      listener(paths);
    });
  },

  // The folders above a path, made where they are missing.
  makeParents: function (path) {
    var parts = path.split('/');
    for (var i = 1; i < parts.length; ++i) {
      var parent = parts.slice(0, i).join('/');
      if (parent !== '' && !this.entries.has(parent)) {
        this.entries.set(parent, {directory: true});
      }
    }
  },

  put: function (path, bytes) {
    this.makeParents(path);
    this.entries.set(path, {bytes: bytes});
    this.changed([path]);
  },

  makeDirectory: function (path) {
    this.makeParents(path);
    this.entries.set(path, {directory: true});
    this.changed([path]);
  },

  // A file or a folder with everything in it.
  remove: function (path) {
    var gone = [];
    var self = this;
    this.entries.forEach(function (entry, name) {
      if (name === path || name.indexOf(path + '/') === 0) {
        gone.push(name);
      }
    });
    gone.forEach(function (name) {
      self.entries.delete(name);
    });
    this.changed(gone);
  },

  clear: function () {
    var all = Array.from(this.entries.keys());
    this.entries.clear();
    this.changed(all);
  },

  has: function (path) {
    return this.entries.has(path);
  },

  // A file's bytes; a view of its room, so a copy where they are sent or stored (exact).
  bytes: function (path) {
    var entry = this.entries.get(path);
    return entry && entry.bytes ? entry.bytes : null;
  },

  // The bytes in a buffer of their own, for a message or the storage, which would otherwise
  // take the whole room along.
  exact: function (bytes) {
    return bytes.byteLength === bytes.buffer.byteLength ? bytes : bytes.slice();
  },

  isDirectory: function (path) {
    var entry = this.entries.get(path);
    return Boolean(entry && entry.directory);
  },

  // Every path, in order, folders before what they hold.
  paths: function () {
    return Array.from(this.entries.keys()).sort();
  },

  // What a run starts with: every entry, the bytes copied by the message that carries them.
  snapshot: function () {
    var list = [];
    this.entries.forEach(function (entry, path) {
      list.push(entry.directory ? {path: path, directory: true} :
                {path: path, bytes: AlgodemosFolder.prototype.exact(entry.bytes)});
    });
    return list;
  },

  keeps: function (path) {
    return this.keepOutside || path.charAt(0) !== '/';
  },

  // A change a run made (a 'file' message of host.js).
  apply: function (change) {
    var inside = this.keeps.bind(this);
    switch (change.op) {
    case 'create':
      if (inside(change.path)) {
        this.put(change.path, new Uint8Array(0));
      }
      break;
    case 'mkdir':
      if (inside(change.path)) {
        this.makeDirectory(change.path);
      }
      break;
    case 'remove':
      if (inside(change.path)) {
        this.remove(change.path);
      }
      break;
    case 'put':
      this.put(change.path, change.bytes);
      break;
    case 'write':
      if (inside(change.path)) {
        this.write(change.path, change.position, change.bytes);
      }
      break;
    case 'size':
      if (inside(change.path)) {
        var before = this.bytes(change.path) || new Uint8Array(0);
        var resized = new Uint8Array(change.size);
        resized.set(before.subarray(0, Math.min(before.length, change.size)));
        this.put(change.path, resized);
      }
      break;
    case 'rename':
      this.rename(change.from, change.to);
      break;
    }
  },

  // Bytes written into a file at a place: the file's room grows by doubling, so that a file
  // written a little at a time costs no more than once its size.
  write: function (path, position, bytes) {
    var entry = this.entries.get(path);
    var length = entry && entry.bytes ? entry.bytes.length : 0;
    var room = entry && entry.room ? entry.room : entry && entry.bytes ? entry.bytes : new Uint8Array(0);
    var end = position + bytes.length;
    if (end > room.length) {
      var larger = new Uint8Array(Math.max(end, 2 * room.length, 4096));
      larger.set(room.subarray(0, length));
      room = larger;
    }
    room.set(bytes, position);
    length = Math.max(length, end);
    this.makeParents(path);
    this.entries.set(path, {bytes: room.subarray(0, length), room: room});
    this.changed([path]);
  },

  rename: function (from, to) {
    var moved = [];
    var self = this;
    if (this.keeps(to)) {
      // A rename replaces what had the new name.
      this.remove(to);
    }
    this.entries.forEach(function (entry, name) {
      if (name === from || name.indexOf(from + '/') === 0) {
        moved.push([name, entry]);
      }
    });
    moved.forEach(function (pair) {
      self.entries.delete(pair[0]);
    });
    if (this.keeps(to)) {
      this.makeParents(to);
      moved.forEach(function (pair) {
        self.entries.set(to + pair[0].slice(from.length), pair[1]);
      });
    }
    this.changed(moved.map(function (pair) {
      return pair[0];
    }).concat([to]));
  }
};

if (typeof module === 'object' && module.exports) {
  module.exports = AlgodemosFolder;
}
