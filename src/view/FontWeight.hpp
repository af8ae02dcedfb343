// SPDX-License-Identifier: MIT
#pragma once

namespace hangman::view {

enum class FontWeight { Regular, Bold };

} // namespace hangman::view
