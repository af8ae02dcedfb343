#include "content/Language.hpp"

#include <string>

namespace hangman::content {

platform::TextView CountedForm(const Counted& text, long long count) {
    if (count == 0) {
        return text.zero;
    }
    return count == 1 ? text.one : text.other;
}

platform::Text CountedText(const Counted& text, long long count) {
    return platform::Filled(CountedForm(text, count), platform::FromUtf8(std::to_string(count)));
}

} // namespace hangman::content
