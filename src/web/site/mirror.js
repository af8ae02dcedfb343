// SPDX-License-Identifier: MIT
'use strict';
// The game's scene for screen readers and keyboards: one element for each control or text the game
// describes, laid over the canvas where the canvas draws it, invisible itself. The game sends what
// changed (window.hangmanMirror.update); a screen reader's moves and activations go back to it.
(function () {
  const root = document.getElementById('mirror');
  const live = document.getElementById('announcer');
  const elements = new Map(); // by the node's key, for as long as its scene lives
  const nodes = new Map();
  const tags = { button: 'button', heading: 'h1', text: 'p', status: 'p', group: 'div', dialog: 'div' };
  let placement = { left: 0, top: 0, scale: 1 };
  let language = '';
  let focusKey = '';
  let announced = 0;
  let announceTimer = 0;
  let focusing = false;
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

  function make(node) {
    const element = document.createElement(tags[node.role] || 'div');
    element.className = `node ${node.role}`;
    element.dataset.key = node.key;
    if (node.role === 'button') {
      element.type = 'button';
    } else if (isContainer(node.role)) {
      element.setAttribute('role', node.role);
      if (node.role === 'dialog') {
        element.setAttribute('aria-modal', 'true');
      }
    } else {
      element.tabIndex = -1; // the game may focus a heading or a text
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

  function apply(node, element) {
    if (isContainer(node.role)) {
      setAttribute(element, 'aria-label', node.name);
    } else if (element.textContent !== node.name) {
      element.textContent = node.name;
    }
    element.hidden = !node.visible;
    element.inert = node.inert;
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

  function rebuild(list) {
    for (const element of elements.values()) {
      element.remove();
    }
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
  }

  function follow(key) {
    const element = elements.get(key);
    if (!element) {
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

  function announce(count, text) {
    if (count <= announced) {
      return;
    }
    announced = count;
    // Emptied first and filled in the next task, so that the same words twice are read twice.
    live.textContent = '';
    clearTimeout(announceTimer);
    announceTimer = setTimeout(() => { live.textContent = text; }, 0);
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
    if (message.fresh) {
      rebuild(message.nodes);
    } else {
      if (message.placement) {
        for (const [key, node] of nodes) {
          place(elements.get(key), node.rect);
        }
      }
      for (const node of message.nodes) {
        const element = elements.get(node.key);
        if (element) {
          apply(node, element);
        } else {
          add(node);
        }
      }
    }
    root.classList.toggle('keys', message.focusVisible);
    follow(message.focus);
    announce(message.announcement.count, message.announcement.text);
  }

  function nodeOf(target) {
    const element = target instanceof Element ? target.closest('.node') : null;
    return element && root.contains(element) ? nodes.get(element.dataset.key) : undefined;
  }

  root.addEventListener('focusin', (event) => {
    const node = nodeOf(event.target);
    if (!focusing && node && window.Module && Module.focusObject) {
      focusKey = node.key;
      Module.focusObject(node.object);
    }
  });
  document.addEventListener('pointerup', (event) => {
    released = event.target instanceof Element ? event.target.closest('.node') : null;
    releasedAt = performance.now();
  }, true);
  // A click with no pointer let go on the element just before is an assistive technology's
  // activation: taps and mouse clicks have been pressed on their way through the canvas's path.
  root.addEventListener('click', (event) => {
    const node = nodeOf(event.target);
    if (!node || node.role !== 'button') {
      return;
    }
    const element = elements.get(node.key);
    const fromPointer = released === element && performance.now() - releasedAt < 1000;
    released = null;
    event.preventDefault();
    if (!fromPointer && window.Module && Module.pressObject) {
      Module.pressObject(node.object);
    }
  });

  window.hangmanMirror = { update };
})();
