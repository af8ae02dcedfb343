// SPDX-License-Identifier: MIT
#pragma once

// C++20 coroutines on every standard library the game builds with. Where <coroutine> is missing (the
// libc++ of the WebAssembly toolchain), its older <experimental/coroutine> holds the same types; they
// are named into std here so that game code spells them one way.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
