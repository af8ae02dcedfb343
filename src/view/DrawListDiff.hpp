// SPDX-License-Identifier: MIT
#pragma once

#include "view/DrawList.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace hangman::view {

// How a draw list differs from the one drawn before it. Commands kept are equal and in the same order,
// so a pixel that no changed command touches looks the same in both.
struct DrawListDiff {
    // The output's size or the clear colour changed: nothing carries over.
    bool whole = false;
    // For each command of the new list, the index of the same command in the old one.
    std::vector<std::optional<std::size_t>> keptFrom{};
    // The old list's commands that are gone.
    std::vector<std::size_t> removed{};
};

DrawListDiff Diff(const DrawList& before, const DrawList& after);

} // namespace hangman::view
