// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hangman::runner {

inline constexpr std::size_t kShownInputBytes = 200;

// Outside input as a message on a terminal may show it: control characters (C0, DEL and C1) and
// bytes that are not UTF-8 become \xHH, and input longer than maxBytes is cut there, followed by
// "...". Text that is already printable comes back as it is.
std::string Printable(std::string_view text, std::size_t maxBytes = kShownInputBytes);

} // namespace hangman::runner
