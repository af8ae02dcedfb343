// SPDX-License-Identifier: MIT
#include "save/Messages.hpp"

#include <initializer_list>

namespace hangman::save::messages {

namespace {

// Each message is one pattern, whole, with {} where its values go in order: what a translation takes.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // Goes through the pattern once, copying text and putting in the next value at each {}.
    // "cannot make the folder {}: {}" with "/a" and "no room" gives "cannot make the folder /a: no
    // room". Values are not scanned themselves, so a {} inside a file name stays as it is.
    std::string line;
    auto value = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Near the end substr returns a single character, which cannot match. Once the values run
        // out, a further {} is copied as text.
        if (pattern.substr(at, 2) == "{}" && value != values.end()) {
            line += *value++;
            // Passes the closing brace; the loop's own step passes the opening one.
            ++at;
        } else {
            line += pattern[at];
        }
    }
    return line;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        // The separator goes before each part but the first: "version" and "settings.sound" give
        // "version, settings.sound".
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

} // namespace

std::string CannotRead(std::string_view name, std::string_view why) {
    return Filled("cannot read {} ({}): playing on without keeping settings or statistics", {name, why});
}

std::string CannotReadAgain(std::string_view name, std::string_view why) {
    return Filled("cannot read {} again ({}): playing on without keeping settings or statistics",
                  {name, why});
}

std::string CannotSave(std::string_view name, std::string_view why) {
    return Filled("cannot save to {} ({}): playing on without keeping settings or statistics", {name, why});
}

std::string LastChangesNotKept(std::string_view name, std::string_view why) {
    return Filled("cannot save to {} ({}): the last changes of this run were not kept", {name, why});
}

// The parameters have where before why, while the longer pattern puts why first. All are string
// views, so the compiler does not notice a swap: the order in the braces must follow the pattern.
std::string SetAside(std::string_view name, std::string_view where, std::string_view why) {
    return why.empty()
               ? Filled("{} could not be read as a saved state: kept it as {} and started afresh",
                        {name, where})
               : Filled("{} could not be read as a saved state ({}): kept it as {} and started afresh",
                        {name, why, where});
}

// Here why comes before reason, unlike in SetAside: why is what was wrong with the document,
// reason is what kept it from being moved.
std::string NotSetAside(std::string_view name, std::string_view why, std::string_view reason) {
    return why.empty()
               ? Filled("{} could not be read as a saved state, nor set aside ({}): playing on without "
                        "keeping settings or statistics",
                        {name, reason})
               : Filled("{} could not be read as a saved state ({}), nor set aside ({}): playing on without "
                        "keeping settings or statistics",
                        {name, why, reason});
}

std::string DroppedUnreadable(std::string_view name, std::string_view why, std::string_view reason) {
    return why.empty()
               ? Filled("{} could not be read as a saved state, and there was no room to keep it aside ({}): "
                        "removed it and started afresh",
                        {name, reason})
               : Filled("{} could not be read as a saved state ({}), and there was no room to keep it aside "
                        "({}): removed it and started afresh",
                        {name, why, reason});
}

std::string Newer(std::string_view name) {
    return Filled(
        "{} was saved by a newer version of the game: read what this one understands, and playing on "
        "without saving over it",
        {name});
}

std::string NewerMeanwhile(std::string_view name) {
    return Filled(
        "{} was saved by a newer version of the game meanwhile: playing on without keeping settings or "
        "statistics",
        {name});
}

std::string PartsReset(std::string_view name, const std::vector<std::string>& parts) {
    // The joined string is a temporary that lives until Filled returns, long enough for the view
    // on it.
    return Filled("{}: reset what could not be used: {}", {name, Join(parts)});
}

// The limit is spelled out in the text, as in kTooLarge, so both must follow a change of
// kMaxDocumentBytes.
std::string ForeignDropped(std::string_view name) {
    return Filled(
        "{}: what other programs added to the saved state would make it larger than the game reads back "
        "(1 MiB): kept the game's settings and statistics without it",
        {name});
}

// The result can serve as the why of another message: "cannot save to NAME (cannot make the folder
// /a: no room): ...".
std::string CannotMakeFolder(std::string_view folder, std::string_view why) {
    return Filled("cannot make the folder {}: {}", {folder, why});
}

} // namespace hangman::save::messages
