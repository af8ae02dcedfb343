// SPDX-License-Identifier: MIT
'use strict';
// The game's scene for screen readers and keyboards: one element for each control or text the game
// describes, laid over the canvas where the canvas draws it, invisible itself. The game sends what
// changed (window.hangmanMirror.update); a screen reader's moves and activations go back to it.
(function () {
  const root = document.getElementById('mirror');
  const live = document.getElementById('announcer');
  // Names and descriptions in pieces of several languages, for aria-labelledby and aria-describedby.
  const spoken = document.createElement('div');
  spoken.hidden = true;
  root.appendChild(spoken);
  const elements = new Map(); // by the node's key, for as long as its scene lives
  const nodes = new Map();
  const tags = { button: 'button', heading: 'h1', text: 'p', status: 'p', group: 'div', dialog: 'div', textbox: 'input' };
  // A message stays in the live region this long, so that a reader that comes to it later does not
  // find an old one.
  const announcementMs = 5000;
  const focusSettleMs = 250;
  let placement = { left: 0, top: 0, scale: 1 };
  let language = '';
  let focusKey = '';
  let announced = 0;
  let announceTimer = 0;
  let clearTimer = 0;
  let focusing = false;
  let serial = 0;
  // The entries' new texts, set once the focus has moved: an entry that the focus has just left and
  // whose text changes a moment later is not taken back to by a screen reader's caret.
  const values = [];
  // The element a pointer was last let go on: the click that follows is that tap's, already pressed.
  let released = null;
  let releasedAt = 0;

  function isContainer(role) {
    return role === 'group' || role === 'dialog';
  }

  function setAttribute(element, name, value) {
    if (value === null || value === undefined || value === '') {
      element.removeAttribute(name);
    } else if (element.getAttribute(name) !== value) {
      element.setAttribute(name, value);
    }
  }

  // A click with no pointer let go on the element just before is an assistive technology's
  // activation: taps and mouse clicks have been pressed on their way through the canvas's path.
  function clicked(event) {
    const element = event.currentTarget;
    const node = nodes.get(element.dataset.key);
    const fromPointer = released === element && performance.now() - releasedAt < 1000;
    released = null;
    event.preventDefault();
    if (node && !fromPointer && window.Module && Module.pressObject) {
      Module.pressObject(node.object);
    }
  }

  // What a screen reader's text entry receives besides keys (a phone's keyboard, dictation) goes to the
  // game one letter or digit at a time; the entry shows what the game made of it.
  function typed(event) {
    event.preventDefault();
    const text = event.data || '';
    const node = nodes.get(event.currentTarget.dataset.key);
    for (const character of text) {
      if (/^[A-Za-z0-9]$/.test(character) && window.Module && Module.typeKey) {
        Module.typeKey(character);
      }
    }
    if (node) {
      event.currentTarget.value = node.value;
    }
  }

  function make(node) {
    const element = document.createElement(tags[node.role] || 'div');
    element.className = `node ${node.role}`;
    element.dataset.key = node.key;
    element.dataset.role = node.role;
    element.id = `node-${++serial}`;
    if (node.role === 'button') {
      element.type = 'button';
      element.addEventListener('click', clicked);
    } else if (node.role === 'textbox') {
      element.type = 'text';
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
      // The game's own keys type on a phone: its keyboard does not cover them when a round starts.
      element.setAttribute('inputmode', 'none');
      element.addEventListener('beforeinput', typed);
    } else if (isContainer(node.role)) {
      element.setAttribute('role', node.role);
      if (node.role === 'dialog') {
        element.setAttribute('aria-modal', 'true');
      }
    } else if (node.role === 'heading') {
      element.tabIndex = -1; // the game moves the focus to a scene's heading; texts take none
    }
    return element;
  }

  // Layout boxes, not transforms: screen readers hit-test and draw their cursor by them.
  function place(element, rect) {
    const s = placement.scale;
    element.style.left = `${placement.left + rect[0] * s}px`;
    element.style.top = `${placement.top + rect[1] * s}px`;
    element.style.width = `${rect[2] * s}px`;
    element.style.height = `${rect[3] * s}px`;
  }

  // Pieces of text, each in its language where that is not the one around it, parted by commas.
  function fill(element, parts, around) {
    element.textContent = '';
    parts.forEach(([text, lang], i) => {
      if (i > 0) {
        element.appendChild(document.createTextNode(/[.!?,]$/.test(parts[i - 1][0]) ? ' ' : ', '));
      }
      const span = document.createElement('span');
      span.textContent = text;
      if (lang && lang !== around) {
        span.lang = lang;
      }
      element.appendChild(span);
    });
  }

  // The hidden element that holds a node's name or description in pieces, named after its element.
  function spokenFor(element, what, parts) {
    const id = `${element.id}-${what}`;
    let holder = document.getElementById(id);
    if (!parts.length) {
      if (holder) {
        holder.remove();
      }
      return null;
    }
    if (!holder) {
      holder = document.createElement('span');
      holder.id = id;
      spoken.appendChild(holder);
    }
    const key = JSON.stringify(parts);
    if (holder.dataset.parts !== key) {
      holder.dataset.parts = key;
      fill(holder, parts, language);
    }
    return id;
  }

  function nameOf(node, element) {
    if (node.role === 'textbox') {
      setAttribute(element, 'aria-label', node.name);
      if (element.value !== node.value) {
        values.push([element, node.value]);
      }
    } else if (isContainer(node.role)) {
      const labelledBy = spokenFor(element, 'name', node.parts);
      setAttribute(element, 'aria-labelledby', labelledBy);
      setAttribute(element, 'aria-label', labelledBy ? null : node.name);
    } else if (node.parts.length) {
      const key = JSON.stringify(node.parts);
      if (element.dataset.parts !== key) {
        element.dataset.parts = key;
        fill(element, node.parts, node.language || language);
      }
    } else if (element.textContent !== node.name || element.dataset.parts) {
      delete element.dataset.parts;
      element.textContent = node.name;
    }
  }

  // What leaves the screen reader's tree (hidden, or inert under an open dialog) leaves it once the
  // focus has moved, when it moves in the same update: a screen reader told first that the focused
  // element went would move its own focus silently, and would not say the new one.
  const leaving = [];
  function leave(element, node) {
    if (!element.isConnected) {
      element.hidden = !node.visible;
      element.inert = node.inert;
      return;
    }
    const gone = !node.visible;
    if (!gone) {
      element.hidden = false;
    }
    if (!node.inert) {
      element.inert = false;
    }
    if ((gone && !element.hidden) || (node.inert && !element.inert)) {
      leaving.push(element);
    }
  }

  function settle(element) {
    const node = nodes.get(element.dataset.key);
    if (elements.get(element.dataset.key) === element && node) {
      element.hidden = !node.visible;
      element.inert = node.inert;
    }
  }

  function apply(node, element) {
    nameOf(node, element);
    setAttribute(element, 'aria-describedby', spokenFor(element, 'description', node.description));
    leave(element, node);
    setAttribute(element, 'aria-disabled', node.disabled ? 'true' : null);
    setAttribute(element, 'aria-pressed', node.pressed === null ? null : String(node.pressed));
    setAttribute(element, 'aria-expanded', node.expanded === null ? null : String(node.expanded));
    setAttribute(element, 'lang', node.language && node.language !== language ? node.language : null);
    place(element, node.rect);
    nodes.set(node.key, node);
  }

  function insert(node, element) {
    const parent = node.parent ? elements.get(node.parent) : undefined;
    if (parent) {
      parent.appendChild(element);
    } else {
      root.insertBefore(element, live);
    }
  }

  function add(node) {
    const element = make(node);
    elements.set(node.key, element);
    apply(node, element);
    insert(node, element);
  }

  // A node whose role changed (the banner, once it leads to a round) gets an element of its new kind
  // in the same place: a screen reader reads an element by its tag.
  function remake(node, old) {
    const element = make(node);
    while (isContainer(node.role) && old.firstChild) {
      element.appendChild(old.firstChild);
    }
    for (const what of ['name', 'description']) {
      const holder = document.getElementById(`${old.id}-${what}`);
      if (holder) {
        holder.remove();
      }
    }
    const focused = document.activeElement === old;
    old.replaceWith(element);
    elements.set(node.key, element);
    apply(node, element);
    if (focused) {
      focusing = true;
      element.focus({ preventScroll: true });
      focusing = false;
    }
  }

  // A new scene's elements, made beside the old ones: those go once the focus has moved to the new,
  // so that a screen reader sees the focus move rather than its element go.
  function rebuild(list) {
    const old = [...elements.values(), ...spoken.children];
    elements.clear();
    nodes.clear();
    focusKey = '';
    // Every element first, so that each node finds its dialog or group whatever the order.
    for (const node of list) {
      elements.set(node.key, make(node));
    }
    for (const node of list) {
      const element = elements.get(node.key);
      apply(node, element);
      insert(node, element);
    }
    return old;
  }

  function focusable(element) {
    return element.tagName === 'BUTTON' || element.tagName === 'INPUT' || element.tabIndex >= 0 ||
      element.hasAttribute('tabindex');
  }

  function follow(key) {
    const element = elements.get(key);
    if (!element || !focusable(element)) {
      return;
    }
    const active = document.activeElement;
    // Refocus only when the game moved, or the page lost the element (hidden, or a new scene).
    if (key !== focusKey || active === null || active === document.body || !root.contains(active)) {
      if (active !== element) {
        focusing = true;
        element.focus({ preventScroll: true });
        focusing = false;
      }
    }
    focusKey = key;
  }

  function clearAnnouncement() {
    clearTimeout(announceTimer);
    clearTimeout(clearTimer);
    live.textContent = '';
  }

  function announce(count, text) {
    if (count <= announced) {
      return;
    }
    announced = count;
    // Emptied first and filled in the next task, so that the same words twice are read twice.
    clearAnnouncement();
    announceTimer = setTimeout(() => {
      live.textContent = text;
      clearTimer = setTimeout(() => { live.textContent = ''; }, announcementMs);
    }, 0);
  }

  function update(text) {
    const message = JSON.parse(text);
    if (message.language !== language) {
      language = message.language;
      root.lang = language;
      document.documentElement.lang = language;
    }
    if (message.placement) {
      placement = message.placement;
    }
    let gone = [];
    if (message.fresh) {
      // What was said of the scene before is said no more.
      clearAnnouncement();
      gone = rebuild(message.nodes);
    } else {
      if (message.placement) {
        for (const [key, node] of nodes) {
          place(elements.get(key), node.rect);
        }
      }
      for (const node of message.nodes) {
        const element = elements.get(node.key);
        if (!element) {
          add(node);
        } else if (element.dataset.role !== node.role) {
          remake(node, element);
        } else {
          apply(node, element);
        }
      }
    }
    root.classList.toggle('keys', message.focusVisible);
    const before = document.activeElement;
    follow(message.focus);
    const moved = document.activeElement !== before;
    for (const [element, value] of values.splice(0)) {
      if (element === before && moved) {
        setTimeout(() => { element.value = value; }, focusSettleMs);
      } else {
        element.value = value;
      }
    }
    const left = leaving.splice(0);
    if (moved) {
      setTimeout(() => left.forEach(settle), focusSettleMs);
    } else {
      left.forEach(settle);
    }
    // The old scene's elements go a moment later, once a screen reader has heard of the new focus:
    // told first that the focused element went, it would move its own focus there silently.
    if (gone.length) {
      for (const element of gone) {
        element.style.pointerEvents = 'none';
      }
      setTimeout(() => gone.forEach((element) => element.remove()), focusSettleMs);
    }
    announce(message.announcement.count, message.announcement.text);
  }

  function nodeOf(target) {
    const element = target instanceof Element ? target.closest('.node') : null;
    return element && root.contains(element) ? nodes.get(element.dataset.key) : undefined;
  }

  // A screen reader that moves onto a control moves the game's focus there; a text it reads does not.
  root.addEventListener('focusin', (event) => {
    const node = nodeOf(event.target);
    const control = node && (node.role === 'button' || node.role === 'textbox' || node.role === 'heading');
    if (!focusing && control && window.Module && Module.focusObject) {
      focusKey = node.key;
      Module.focusObject(node.object);
    }
  });
  // Heard on the window: a pointer listener on the page's nodes would have a screen reader call every
  // text under it clickable.
  window.addEventListener('pointerup', (event) => {
    released = event.target instanceof Element ? event.target.closest('.node') : null;
    releasedAt = performance.now();
  }, true);

  window.hangmanMirror = { update };
})();
