// SPDX-License-Identifier: MIT
#include "content/Language.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace hangman::content {

platform::TextView CountedForm(const Counted& text, long long count) {
    if (count == 0 && !text.none.empty()) {
        return text.none;
    }
    const std::size_t form = text.plural != nullptr ? text.plural(static_cast<unsigned long long>(count)) : 0;
    return text.forms[form < text.forms.size() ? form : 0];
}

platform::Text CountedText(const Counted& text, long long count) {
    return platform::Filled(CountedForm(text, count), u"count", platform::FromUtf8(std::to_string(count)));
}

std::string LanguageKey(const Language& language) {
    std::string key(language.name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

} // namespace hangman::content
