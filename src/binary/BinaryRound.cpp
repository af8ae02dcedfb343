// SPDX-License-Identifier: MIT
#include "binary/BinaryRound.hpp"

#include "rounds/Readings.hpp"

#include <string>

namespace hangman::binary {

namespace {

// At most this many presses make one code.
constexpr std::int32_t kMaxPresses = 8;
constexpr double kFormatErrorSeconds = 2.0;

} // namespace

void BinaryRound::Start() {
    board.WinOrLosePanel->SetActive(false);
    gameMusic->SetActive(true);
    board.winMusic->SetActive(false);
    board.loseMusic->SetActive(false);
    InitCharacterDictionary();
    board.descriptionTXT->Owner().SetActive(false);
    ReStartGame();
}

void BinaryRound::ReStartGame() {
    board.ResetUpToHint();
    board.WinOrLosePanel->SetActive(false);
    board.ClearWrongLetters();
    board.Describe();
    DescribeCode(false);
    board.StartRound();
}

void BinaryRound::InitCharacterDictionary() {
    characterDictionary = {};
    for (const CodeEntry& entry : kCapitalCodes) {
        characterDictionary.emplace(platform::Text(entry.code), entry.letter);
    }
}

void BinaryRound::alphabetFunction(const platform::Text& alphabet) {
    if (count > kMaxPresses - 1) {
        return;
    }
    ++count;
    word += alphabet;
    btnCharacter->SetText(word);
    DescribeCode(true);
}

void BinaryRound::DeleteDigit() {
    if (count == 0 || word.empty()) {
        return;
    }
    --count;
    word.pop_back();
    btnCharacter->SetText(word);
    DescribeCode(true);
}

void BinaryRound::DescribeCode(bool announce) {
    const content::AccessibleTexts* speech = board.speech;
    if (speech == nullptr) {
        return;
    }
    std::optional<char16_t> letter;
    if (auto decoded = characterDictionary.find(word); decoded != characterDictionary.end()) {
        letter = decoded->second;
    }
    const platform::Text reading = rounds::CodeReading(*speech, word, letter);
    if (codeProgress != nullptr) {
        codeProgress->Owner().SetAccessibleName(word.empty() ? platform::Text{} : reading);
    }
    if (announce) {
        host_.Announce(reading, platform::SceneHost::Said::Progress);
    }
}

void BinaryRound::UpdateInput() { input = board.txtBox->GetText(); }

void BinaryRound::ShowProgress() {
    if (codeProgress == nullptr) {
        return;
    }
    if (word.empty()) {
        codeProgress->SetText(platform::Text{});
    } else if (count < kMaxPresses) {
        codeProgress->SetText(
            platform::Filled(messages_.progress, u"count", platform::FromUtf8(std::to_string(count))));
    } else if (auto decoded = characterDictionary.find(word); decoded != characterDictionary.end()) {
        codeProgress->SetText(
            platform::Filled(messages_.letter, u"letter", platform::Text(1, decoded->second)));
    } else {
        codeProgress->SetText(messages_.noLetter);
    }
}

void BinaryRound::GetAnswer() {
    // A second Submit in the frame of the first has nothing new to send.
    if (word.empty() && submittedThisFrame_) {
        return;
    }
    submittedThisFrame_ = true;
    if (board.Decided()) {
        // The round ended earlier in this frame: the code is no guess.
        ClearCode();
        return;
    }
    // The code as it stands at the press, whatever a frame has copied of it.
    auto decoded = characterDictionary.find(word);
    if (decoded != characterDictionary.end()) {
        const char16_t letter = decoded->second;
        Log(letter, u" +++");
        const bool hit = IsletterInChosenWord(letter);
        if (hit) {
            DisplayCorrectChars(letter);
        } else {
            DisplayWrongCharacter(letter);
        }
        board.AnnounceGuess(platform::Text(1, letter), hit);
    } else {
        host_.StartRoutine(Wait());
    }
    ClearCode();
}

void BinaryRound::ClearCode() {
    board.txtBox->SetText(platform::Text{});
    word.clear();
    count = 0;
    DescribeCode(false);
}

platform::Routine BinaryRound::Wait() {
    const platform::Text error = platform::Red(messages_.formatError);
    incorrectInput->SetText(error);
    host_.Announce(error);
    co_await platform::WaitSeconds{kFormatErrorSeconds};
    incorrectInput->SetText(platform::Text{});
}

bool BinaryRound::IsletterInChosenWord(char16_t currentAnswer) {
    Log(currentAnswer, u" bool +-+-+");
    for (char16_t letter : board.Answer()) {
        if (platform::ToUpper(letter) == currentAnswer) {
            return true;
        }
        Log(letter, u" bool while +++");
    }
    return false;
}

void BinaryRound::DisplayCorrectChars(char16_t correctChar) {
    const platform::Text& answer = board.Answer();
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const char16_t upper = platform::ToUpper(answer[i]);
        if (upper == correctChar) {
            Log(upper, u"");
            board.RevealSlot(i, platform::ToUpper(correctChar));
        }
    }
}

void BinaryRound::DisplayWrongCharacter(char16_t letter) {
    const std::int32_t n = board.CountWrongGuess();
    if (n >= 1 && n <= static_cast<std::int32_t>(rounds::kFigureParts)) {
        board.ShowFigurePart(static_cast<std::size_t>(n - 1));
        board.WriteWrongLetter(n, platform::Text(1, letter));
    }
    if (n == static_cast<std::int32_t>(rounds::kFigureParts)) {
        board.MarkLost();
    }
}

void BinaryRound::Update() {
    submittedThisFrame_ = false;
    UpdateInput();
    ShowProgress();
    if (const std::optional<rounds::RoundBoard::Outcome> outcome = board.Decided()) {
        if (*outcome == rounds::RoundBoard::Outcome::Lost) {
            ShowResult(platform::Red(platform::Filled(messages_.lost, u"word", board.Answer())),
                       *board.loseMusic);
        } else {
            ShowResult(platform::Red(messages_.won), *board.winMusic);
        }
    }
    board.Describe();
}

void BinaryRound::ShowResult(platform::TextView message, platform::SceneObject& music) {
    board.winorlose->SetText(message);
    gameMusic->SetActive(false);
    board.winorlose->SetEnabled(true);
    music.SetActive(true);
    board.WinOrLosePanel->SetActive(true);
    board.MarkOutcome(&music == board.winMusic ? rounds::RoundBoard::Outcome::Won
                                               : rounds::RoundBoard::Outcome::Lost);
}

void BinaryRound::Log(char16_t letter, platform::TextView suffix) {
    platform::Text line(1, letter);
    line += suffix;
    host_.LogInfo(line);
}

platform::StateSection BinaryRound::Snapshot() const {
    platform::StateSection section = board.Snapshot();
    section.fields.push_back({"word", word});
    section.fields.push_back({"count", count});
    section.fields.push_back({"input", input});
    return section;
}

} // namespace hangman::binary
