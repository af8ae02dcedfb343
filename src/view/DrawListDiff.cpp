// SPDX-License-Identifier: MIT
#include "view/DrawListDiff.hpp"

#include <algorithm>

namespace hangman::view {

DrawListDiff Diff(const DrawList& before, const DrawList& after) {
    DrawListDiff diff;
    if (before.width != after.width || before.height != after.height || before.clear != after.clear) {
        diff.whole = true;
        return diff;
    }
    const std::vector<DrawCommand>& old = before.commands;
    const std::vector<DrawCommand>& now = after.commands;
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t prefix = 0;
    while (prefix < shorter && old[prefix] == now[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::size_t oldMiddle = old.size() - prefix - suffix;
    const std::size_t newMiddle = now.size() - prefix - suffix;
    // Between the common ends, lists of one length are matched command by command (a label's new text);
    // otherwise everything there counts as changed.
    const bool pairwise = oldMiddle == newMiddle;
    diff.keptFrom.resize(now.size());
    for (std::size_t i = 0; i < prefix; ++i) {
        diff.keptFrom[i] = i;
    }
    for (std::size_t i = prefix; i < now.size() - suffix; ++i) {
        if (pairwise && old[i] == now[i]) {
            diff.keptFrom[i] = i;
        }
    }
    for (std::size_t i = now.size() - suffix; i < now.size(); ++i) {
        diff.keptFrom[i] = i - now.size() + old.size();
    }
    for (std::size_t i = prefix; i < old.size() - suffix; ++i) {
        if (!pairwise || !(old[i] == now[i])) {
            diff.removed.push_back(i);
        }
    }
    return diff;
}

} // namespace hangman::view
