// SPDX-License-Identifier: MIT
#pragma once

#include "content/Banks.hpp"
#include "platform/AdService.hpp"
#include "platform/SceneHost.hpp"
#include "rounds/RoundBoard.hpp"

namespace hangman::rounds {

// The bank pair of a language, as a round controller owns it.
template <content::LanguageOf kLanguage>
struct LanguageBanks {
    content::WordBankOf<kLanguage> wordBank;
    content::DescriptionBankOf<kLanguage> descriptionBank;

    BankPair Pair() const { return {wordBank.words, descriptionBank.description}; }
    void InitializeStrings() {
        wordBank.InitializeString();
        descriptionBank.InitializeString();
    }
};

// A round controller of one language: Game with the language's banks, which are a base so that they
// exist before the round that reads them, and are filled after the board is looked up.
template <content::LanguageOf kLanguage, class Game>
class InLanguage final : private LanguageBanks<kLanguage>, public Game {
public:
    InLanguage(platform::SceneHost& host, platform::AdService& ads, const platform::AdUnits& units)
        : Game(host, ads, units, this->Pair(), kLanguage()) {}

private:
    void Awake() override {
        Game::Awake();
        this->InitializeStrings();
    }
};

} // namespace hangman::rounds
