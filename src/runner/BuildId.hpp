// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace hangman::runner {

// A hash of the sources this program was built from: the same in every build of the same sources.
std::string_view BuildId();

} // namespace hangman::runner
