// SPDX-License-Identifier: MIT
#pragma once

#include "content/Languages.hpp"

#include <vector>

namespace hangman::content {

// A bank position is empty (null) until it is filled; a filled one points at a constant text (UTF-8).
using BankPositions = std::vector<const std::string_view*>;

// Stores a reference to one text of every record (its word or its hint), position 0 first; calling it
// again stores the same.
inline void FillPositions(BankPositions& positions, std::span<const WordRecord> records,
                          std::string_view WordRecord::*text) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        positions[i] = &(records[i].*text);
    }
}

// The words of a language, one position a word.
template <LanguageOf kLanguage>
class WordBankOf {
public:
    BankPositions words = BankPositions(kLanguage().words.size());
    void InitializeString() { FillPositions(words, kLanguage().words, &WordRecord::word); }
};

// The hints of a language, position for position with its words: each the hint of its word's record.
template <LanguageOf kLanguage>
class DescriptionBankOf {
public:
    BankPositions description = BankPositions(kLanguage().words.size());
    void InitializeString() { FillPositions(description, kLanguage().words, &WordRecord::hint); }
};

// The letter-round and binary-round banks of a language hold the very same texts.
using WordBank = WordBankOf<English>;
using DescriptionBank = DescriptionBankOf<English>;
using BinaryWordBank = WordBankOf<English>;
using BinaryDescription = DescriptionBankOf<English>;
using WordBankHu = WordBankOf<Hungarian>;
using DescriptionBankHu = DescriptionBankOf<Hungarian>;
using BinaryWordBankHu = WordBankOf<Hungarian>;
using BinaryDescriptionHu = DescriptionBankOf<Hungarian>;

} // namespace hangman::content
