#pragma once

#include "content/BankFill.hpp"
#include "content/WordLists.hpp"

namespace hangman::content {

class WordBankHu {
public:
    BankPositions<kHungarianPositions> words{};
    void InitializeString() { FillPositions(words, hungarianWords); }
};

class DescriptionBankHu {
public:
    BankPositions<kHungarianPositions> description{};
    void InitializeString() { FillPositions(description, hungarianHints); }
};

class BinaryWordBankHu {
public:
    BankPositions<kHungarianPositions> words{};
    void InitializeString() { FillPositions(words, hungarianWords); }
};

class BinaryDescriptionHu {
public:
    BankPositions<kHungarianPositions> description{};
    void InitializeString() { FillPositions(description, hungarianHints); }
};

} // namespace hangman::content
