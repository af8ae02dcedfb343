// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Engine.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hangman::view {

// One control or text a screen reader's user needs, as every front end shows it.
struct AccessibleNode {
    std::string key;    // stays the same while its scene lives; a key's two letters share one
    std::string object; // the scene object it stands for now, for a press
    std::string parent; // the key of the dialog or group it is inside; empty, the scene's top
    platform::Role role = platform::Role::None;
    std::string name;     // plain text, in the scene's language
    std::string language; // empty: the scene's
    std::optional<bool> pressed{};
    std::optional<bool> expanded{};
    bool visible = false;
    bool disabled = false; // a button that cannot be pressed now (a used letter)
    bool inert = false;    // outside the dialog that is open
    platform::Mark mark = platform::Mark::None;
    engine::Rect rect{}; // in canvas units
    bool operator==(const AccessibleNode& other) const;
};

// What a screen reader is given of the scene: every node in reading order, visible or not, the
// focus, and the latest announcement.
struct AccessibleDescription {
    std::uint64_t scene = 0; // the scene's serial: a new one means new nodes
    std::string language;
    std::vector<AccessibleNode> nodes{};
    std::string focus{}; // the focused node's key; empty when none
    bool focusVisible = false;
    std::uint64_t announcementCount = 0;
    std::string announcement;
};

AccessibleDescription Describe(const engine::Engine& engine);
// What a screen reader calls the object: the name it was given, else its label's text as it reads.
std::string AccessibleName(const engine::ObjectNode& node);
// A label's text as it reads: mark-up gone, line breaks as spaces.
std::string PlainText(const platform::Text& text);
// Changes whenever the description would; cheap enough to take after every frame.
std::uint64_t DescriptionSignature(const engine::Engine& engine);
// The nodes of now that differ from before; all of them when the scene changed.
std::vector<const AccessibleNode*> ChangedNodes(const AccessibleDescription& before,
                                                const AccessibleDescription& now);

} // namespace hangman::view
