#pragma once

#include "content/BankFill.hpp"
#include "content/WordLists.hpp"

namespace hangman::content {

class WordBank {
public:
    BankPositions<kEnglishPositions> words{};
    void InitializeString() { FillPositions(words, englishWords); }
};

class DescriptionBank {
public:
    BankPositions<kEnglishPositions> description{};
    void InitializeString() { FillPositions(description, englishHints); }
};

class BinaryWordBank {
public:
    BankPositions<kEnglishPositions> words{};
    void InitializeString() { FillPositions(words, englishWords); }
};

class BinaryDescription {
public:
    BankPositions<kEnglishPositions> description{};
    void InitializeString() { FillPositions(description, englishHints); }
};

} // namespace hangman::content
