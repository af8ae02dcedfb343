// SPDX-License-Identifier: MIT
#pragma once

#include "save/Storage.hpp"

#include <memory>

namespace hangman::web {

// The browser's local storage, one key. Where the browser refuses it (private mode, a full quota,
// storage switched off), each call reports the failure instead of throwing.
std::unique_ptr<save::Storage> MakeLocalStorage();

} // namespace hangman::web
