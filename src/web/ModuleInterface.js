// SPDX-License-Identifier: MIT
// The module's functions for the page's script and its tests, on Module. A string goes in as UTF-8
// copied into the module's memory, with its length, and is freed once the call returns; an answer
// comes back as JSON text and is parsed here, so that nothing the module says is run as code.
(function () {
  function withText(text, call) {
    const string = String(text);
    const size = lengthBytesUTF8(string);
    const at = _malloc(size + 1);
    try {
      stringToUTF8(string, at, size + 1);
      return call(at, size);
    } finally {
      _free(at);
    }
  }
  const answer = (pointer) => JSON.parse(UTF8ToString(pointer));

  // query: the address's parameters as [name, value] pairs.
  // (The runtime's own minifier mangles a destructuring for...of.)
  Module['start'] = (query) => {
    for (let i = 0; i < query.length; ++i) {
      const pair = query[i];
      withText(pair[0], (nameAt, nameSize) => withText(pair[1], (valueAt, valueSize) => _hangman_query_add(nameAt, nameSize, valueAt, valueSize)));
    }
    return answer(_hangman_start());
  };
  Module['command'] = (line) => withText(line, (at, size) => answer(_hangman_command(at, size)));
  Module['stats'] = () => answer(_hangman_stats());
  Module['toPage'] = (x, y) => answer(_hangman_to_page(x, y));
  Module['focusObject'] = (object) => withText(object, _hangman_focus_object);
  Module['pressObject'] = (object) => withText(object, _hangman_press_object);
  Module['tap'] = (x, y) => _hangman_tap(x, y);
  Module['goBack'] = () => _hangman_go_back() !== 0;
  Module['setReducedMotion'] = (reduce) => _hangman_set_reduced_motion(reduce ? 1 : 0);
})();
