// SPDX-License-Identifier: MIT
#pragma once

#include "view/AccessibleDescription.hpp"

#include <string>

namespace hangman::web {

// Where the canvas lies on the page: the page position of the canvas's (0, 0) and the CSS pixels of
// one canvas unit.
struct Placement {
    double left = 0;
    double top = 0;
    double scale = 1;
    bool operator==(const Placement& other) const = default;
};

// What the page's mirror must change to match the description now, as one JSON object:
//   scene (serial), fresh (true: drop every element and make these), language,
//   nodes: [{key, object, parent, role, name, language, pressed, expanded, visible, disabled, inert, rect}],
//   focus, focusVisible, announcement: {count, text}, and placement when given.
// With no before (the first message) or another scene, every node is sent; otherwise only those that
// changed. pressed and expanded are null where the node has no such state.
std::string MirrorMessage(const view::AccessibleDescription* before, const view::AccessibleDescription& now,
                          const Placement* placement);

} // namespace hangman::web
