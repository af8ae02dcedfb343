// SPDX-License-Identifier: MIT
#include "rounds/RoundBoard.hpp"

#include "rounds/Readings.hpp"

#include <algorithm>

#include <string>

namespace hangman::rounds {

namespace {

const platform::Text kHiddenLetter = u"_";

platform::TextLabel& SlotLabel(platform::SceneObject& slot) {
    platform::TextLabel* label = slot.Label();
    if (label == nullptr) {
        throw platform::SceneError("letter slot " + slot.Name() + " carries no text label");
    }
    return *label;
}

} // namespace

void RoundBoard::LookUp() {
    winorlose->SetEnabled(false);
    for (std::size_t i = 0; i < hangman_.size(); ++i) {
        hangman_[i] = &host_.Find("HangmanPart" + std::to_string(i));
    }
    for (std::size_t i = 0; i < hangmanWords_.size(); ++i) {
        hangmanWords_[i] = &host_.Find("HangmanLetter" + std::to_string(i));
        SlotLabel(*hangmanWords_[i]);
        hangmanWords_[i]->SetActive(false);
    }
}

void RoundBoard::ChooseWord() {
    int r = host_.RandomBelow(static_cast<int>(banks_.words.size()));
    const std::string_view* word = banks_.words[static_cast<std::size_t>(r)];
    const std::string_view* hint = banks_.hints[static_cast<std::size_t>(r)];
    answer_ = word != nullptr ? platform::FromUtf8(*word) : platform::Text{};
    answerDescription_ = hint != nullptr ? platform::FromUtf8(*hint) : platform::Text{};
    for (std::size_t i = 0; i < answer_.size() && i < hangmanWords_.size(); ++i) {
        hangmanWords_[i]->SetActive(true);
    }
    descriptionTXT->SetText(answerDescription_);
}

void RoundBoard::ResetUpToHint() {
    ++changes_;
    winorlose->SetEnabled(false);
    gameWinner_ = 0;
    gameLost_ = false;
    wrongAnswer_ = 0;
    revealed_ = {};
    finishedTold_ = false;
    outcome_.reset();
    for (platform::SceneObject* slot : hangmanWords_) {
        SlotLabel(*slot).SetText(kHiddenLetter);
        slot->SetMark(platform::Mark::None);
        slot->SetActive(false);
    }
    for (platform::SceneObject* part : hangman_) {
        part->SetActive(false);
    }
    ChooseWord();
    reward->Owner().SetActive(true);
    descriptionTXT->Owner().SetActive(false);
}

void RoundBoard::ClearWrongLetters() {
    ++changes_;
    for (platform::TextLabel* label : wrongcharacter) {
        label->SetText(platform::Text{});
        label->Owner().SetMark(platform::Mark::None);
    }
}

void RoundBoard::Description() { descriptionTXT->Owner().SetActive(false); }

void RoundBoard::ShowFigurePart(std::size_t part) {
    if (part < hangman_.size() && !hangman_[part]->IsActive()) {
        ++changes_;
        hangman_[part]->SetActive(true);
    }
}

void RoundBoard::WriteWrongLetter(std::int32_t n, const platform::Text& letter) {
    if (n >= 1 && n <= static_cast<std::int32_t>(wrongcharacter.size())) {
        ++changes_;
        wrongcharacter[static_cast<std::size_t>(n - 1)]->SetText(letter);
        wrongcharacter[static_cast<std::size_t>(n - 1)]->Owner().SetMark(platform::Mark::Miss);
    }
}

void RoundBoard::RevealSlot(std::size_t position, char16_t shown) {
    if (position >= hangmanWords_.size()) {
        return;
    }
    if (!revealed_[position]) {
        ++changes_;
        revealed_[position] = true;
        ++gameWinner_;
        if (!outcome_ && GameWon()) {
            outcome_ = Outcome::Won;
        }
    }
    SlotLabel(*hangmanWords_[position]).SetText(platform::Text(1, shown));
    hangmanWords_[position]->SetMark(platform::Mark::Hit);
}

std::int32_t RoundBoard::CountWrongGuess() {
    ++wrongAnswer_;
    if (!outcome_ && wrongAnswer_ >= static_cast<std::int32_t>(kFigureParts)) {
        outcome_ = Outcome::Lost;
    }
    return wrongAnswer_;
}

void RoundBoard::MarkLost() {
    gameLost_ = true;
    if (!outcome_) {
        outcome_ = Outcome::Lost;
    }
}

void RoundBoard::MarkCapitals() {
    for (std::size_t i = 0; i < answer_.size() && i < hangmanWords_.size(); ++i) {
        if (!revealed_[i] && platform::IsCapital(answer_[i])) {
            hangmanWords_[i]->SetMark(platform::Mark::Capital);
        }
    }
}

void RoundBoard::MarkOutcome(Outcome outcome) {
    WinOrLosePanel->SetMark(outcome == Outcome::Won ? platform::Mark::Hit : platform::Mark::Miss);
    DescribeResult(outcome);
    if (outcome == Outcome::Lost) {
        RevealRest();
    }
    if (!finishedTold_) {
        finishedTold_ = true;
        if (finished) {
            finished(outcome, wrongAnswer_);
        }
    }
}

void RoundBoard::RevealRest() {
    for (std::size_t i = 0; i < answer_.size() && i < hangmanWords_.size(); ++i) {
        if (!revealed_[i] && hangmanWords_[i]->GetMark() != platform::Mark::Revealed) {
            ++changes_;
            SlotLabel(*hangmanWords_[i]).SetText(platform::Text(1, platform::ToUpper(answer_[i])));
            hangmanWords_[i]->SetMark(platform::Mark::Revealed);
        }
    }
}

void RoundBoard::ShowResult(platform::TextView message, platform::SceneObject& music) {
    WinOrLosePanel->SetActive(true);
    winorlose->SetText(message);
    winorlose->SetEnabled(true);
    music.SetActive(true);
    MarkOutcome(&music == winMusic ? Outcome::Won : Outcome::Lost);
}

void RoundBoard::DescribeResult(Outcome outcome) {
    if (speech != nullptr) {
        winorlose->Owner().SetAccessibleName(ResultReading(*speech, outcome == Outcome::Won, answer_));
    }
}

std::array<bool, kLetterSlots> RoundBoard::ShownSlots() const {
    std::array<bool, kLetterSlots> shown = revealed_;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = shown[i] || hangmanWords_[i]->GetMark() == platform::Mark::Revealed;
    }
    return shown;
}

std::int32_t RoundBoard::GuessesLeft() const {
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(kFigureParts) - wrongAnswer_);
}

void RoundBoard::Describe() {
    if (speech == nullptr || described_ == changes_) {
        return;
    }
    described_ = changes_;
    if (wordReading != nullptr) {
        wordReading->SetAccessibleName(WordReading(*speech, answer_, ShownSlots()));
    }
    if (figureReading != nullptr) {
        const auto shown = std::count_if(hangman_.begin(), hangman_.end(),
                                         [](const platform::SceneObject* part) { return part->IsActive(); });
        figureReading->SetAccessibleName(FigureReading(*speech, static_cast<std::int32_t>(shown)));
    }
    if (missesReading != nullptr) {
        std::array<platform::Text, kWrongLetters> misses;
        std::transform(wrongcharacter.begin(), wrongcharacter.end(), misses.begin(),
                       [](const platform::TextLabel* label) { return label->GetText(); });
        missesReading->SetAccessibleName(MissesReading(*speech, misses, GuessesLeft()));
    }
}

void RoundBoard::StartRound() {
    if (speech == nullptr) {
        return;
    }
    Describe();
    host_.Announce(RoundStartAnnouncement(*speech, roundName, WordReading(*speech, answer_, ShownSlots()),
                                          GuessesLeft()));
    if (txtBox != nullptr) {
        host_.Focus(txtBox->Owner());
    }
}

void RoundBoard::AnnounceGuess(platform::TextView letterReading, bool hit) {
    const bool over = GameWon() || wrongAnswer_ >= static_cast<std::int32_t>(kFigureParts);
    if (speech == nullptr || letterReading.empty() || over) {
        return;
    }
    Describe();
    host_.Announce(GuessAnnouncement(*speech, letterReading, hit, WordReading(*speech, answer_, ShownSlots()),
                                     GuessesLeft()));
}

platform::StateSection RoundBoard::Snapshot() const {
    return {"round",
            {{"answer", answer_},
             {"wrongAnswer", wrongAnswer_},
             {"gameWinner", gameWinner_},
             {"gameLost", gameLost_}}};
}

} // namespace hangman::rounds
