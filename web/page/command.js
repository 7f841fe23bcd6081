// The options field read as a shell reads a command line: words split at blanks, '...' and
// "..." quoted, \ before one character; NAME=VALUE words before the first option set the
// environment; <, >, >>, 2>, 2>> and 2>&1 redirect standard input, output and error to
// files of the programs' folder.
//
//   algodemosCommand.parse('CLICOLOR_FORCE=1 --zeigen < eingabe > spur.txt')
//   -> {environment: {CLICOLOR_FORCE: '1'}, args: ['--zeigen'],
//       streams: [{path: 'eingabe'}, {path: 'spur.txt'}, {terminal: true}]}
//   or {error: 'Syntaxfehler: ...'}
//   algodemosCommand.quote(['a b', '--x'])  -> "'a b' --x"
var algodemosCommand = (function () {
  var operators = ['2>&1', '2>>', '2>', '>>', '>', '<'];

  // The words and operators of a line; null where a quote is not closed. A word's `plain` is
  // how much of its start was neither quoted nor escaped: only there can NAME= stand.
  function tokens(line) {
    var list = [];
    var word = null;
    var plain = 0;
    var quoted = false;
    var i = 0;
    var add = function (text, literal) {
      word = (word === null ? '' : word) + text;
      quoted = quoted || literal;
      if (!quoted) {
        plain = word.length;
      }
    };
    var end = function () {
      if (word !== null) {
        list.push({word: word, plain: plain});
        word = null;
        plain = 0;
        quoted = false;
      }
    };
    while (i < line.length) {
      var c = line.charAt(i);
      if (c === ' ' || c === '\t') {
        end();
        ++i;
      } else if (c === "'") {
        var close = line.indexOf("'", i + 1);
        if (close < 0) {
          return null;
        }
        add(line.slice(i + 1, close), true);
        i = close + 1;
      } else if (c === '"') {
        var text = '';
        ++i;
        while (i < line.length && line.charAt(i) !== '"') {
          if (line.charAt(i) === '\\' && i + 1 < line.length && '"\\$`'.indexOf(line.charAt(i + 1)) >= 0) {
            ++i;
          }
          text += line.charAt(i);
          ++i;
        }
        if (i >= line.length) {
          return null;
        }
        add(text, true);
        ++i;
      } else if (c === '\\' && i + 1 < line.length) {
        add(line.charAt(i + 1), true);
        i += 2;
      } else {
        var operator = null;
        for (var k = 0; k < operators.length && operator === null; ++k) {
          var candidate = operators[k];
          // 2> only where a word would begin, as in the shell: "a2>b" is a word and > b.
          var begins = candidate.charAt(0) !== '2' || word === null;
          if (begins && line.substr(i, candidate.length) === candidate) {
            operator = candidate;
          }
        }
        if (operator !== null) {
          end();
          list.push({operator: operator});
          i += operator.length;
        } else {
          add(c, false);
          ++i;
        }
      }
    }
    end();
    return list;
  }

  function parse(line) {
    var list = tokens(line);
    if (list === null) {
      return {error: 'Syntaxfehler: ein Anfuehrungszeichen wird nicht geschlossen'};
    }
    var result = {environment: {}, args: [],
                  streams: [{terminal: true}, {terminal: true}, {terminal: true}]};
    var assignments = true;
    for (var i = 0; i < list.length; ++i) {
      var token = list[i];
      if (token.operator === '2>&1') {
        result.streams[2] = result.streams[1].terminal ? {terminal: true} : {sameAsOutput: true};
        continue;
      }
      if (token.operator !== undefined) {
        var target = list[i + 1];
        if (target === undefined || target.word === undefined || target.word === '') {
          return {error: 'Syntaxfehler: nach ' + token.operator + ' fehlt der Dateiname'};
        }
        ++i;
        var append = token.operator.slice(-2) === '>>';
        var stream = {path: target.word, append: append};
        if (token.operator === '<') {
          result.streams[0] = {path: target.word};
        } else if (token.operator.charAt(0) === '2') {
          result.streams[2] = stream;
        } else {
          if (result.streams[2].sameAsOutput) {
            // Standard error stays with the file it was joined to.
            result.streams[2] = result.streams[1];
          }
          result.streams[1] = stream;
        }
        continue;
      }
      var assignment = /^([A-Za-z_][A-Za-z0-9_]*)=(.*)$/.exec(token.word);
      if (assignments && assignment && assignment[1].length < token.plain) {
        result.environment[assignment[1]] = assignment[2];
        continue;
      }
      assignments = false;
      result.args.push(token.word);
    }
    return result;
  }

  // Words as the field needs them, so that parse gives them back.
  function quote(words) {
    return words.map(function (word) {
      var plain = /^[A-Za-z0-9_.,:+=@%\/-]+$/.test(word) && !/^[A-Za-z_][A-Za-z0-9_]*=/.test(word);
      return plain ? word : "'" + word.replace(/'/g, "'\\''") + "'";
    }).join(' ');
  }

  return {parse: parse, quote: quote};
})();

if (typeof module === 'object' && module.exports) {
  module.exports = algodemosCommand;
}
