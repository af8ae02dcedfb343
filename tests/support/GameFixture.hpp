// SPDX-License-Identifier: MIT
#pragma once

#include "adprovider/HouseAds.hpp"
#include "engine/Engine.hpp"
#include "session/GameSession.hpp"
#include "support/Names.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hangman::testing {

// The real game scenes on a virtual clock, with word draws chosen by the test.
class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(houseads::Settings ads = {}, session::GameSession::Options options = {})
        : houseAds(ads), session(
                             clock, random,
                             [this](engine::LogLevel level, std::string_view line) {
                                 (level == engine::LogLevel::Info ? log : warnings).emplace_back(line);
                                 if (forwardLog) {
                                     forwardLog(level, line);
                                 }
                             },
                             houseAds.Provider(), std::move(options)),
          engine(session.Engine()) {}

    // Opens the scene; each round start then takes the next of the given bank positions.
    void Open(testing::SceneIndex scene, const std::vector<int>& draws) {
        for (int draw : draws) {
            random.Push(draw);
        }
        engine.Open(testing::BuildIndex(scene));
    }

    engine::ObjectNode& Object(const std::string& name) {
        engine::ObjectNode* node = engine.Current().FindObject(name);
        if (node == nullptr) {
            node = engine.Overlay().FindObject(name);
        }
        if (node == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *node;
    }
    std::string Text(const std::string& name) {
        return platform::ToUtf8(Object(name).LabelPartOrNull()->GetText());
    }
    bool Visible(const std::string& name) { return Object(name).IsVisible(); }
    platform::Mark Mark(const std::string& name) { return Object(name).GetMark(); }
    const engine::Rect& Rect(const std::string& name) { return Object(name).Look().rect; }
    bool Pressable(const std::string& name) { return engine.IsPressable(Object(name)); }
    void SetText(const std::string& name, platform::TextView text) {
        Object(name).LabelPartOrNull()->SetText(text);
    }

    void Press(const std::string& name) {
        ASSERT_EQ(engine.Press(name), engine::Engine::PressResult::Pressed) << name;
    }
    // Types each letter on the on-screen keyboard (shift for a capital) and submits it.
    void Guess(std::string_view letters) {
        for (char letter : letters) {
            if (letter >= 'A' && letter <= 'Z') {
                Press("ShiftButton");
            }
            Press(std::string("Key_") + letter);
            Press("SubmitButton");
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame();
        }
    }

    // The scene's first controller of this type.
    template <class T>
    T& ControllerOf() {
        for (const auto& controller : engine.Current().Controllers()) {
            if (auto* found = dynamic_cast<T*>(controller.get())) {
                return *found;
            }
        }
        throw std::runtime_error("no such controller in the scene");
    }

    // Round state as the dump reports it.
    platform::StateSection Round() {
        for (const auto& controller : engine.Current().Controllers()) {
            if (auto section = controller->Snapshot()) {
                return *section;
            }
        }
        throw std::runtime_error("no round in this scene");
    }
    template <class T>
    T RoundField(const std::string& name) {
        for (const auto& field : Round().fields) {
            if (field.name == name) {
                return std::get<T>(field.value);
            }
        }
        throw std::runtime_error("no round field " + name);
    }
    std::int32_t WrongAnswer() { return RoundField<std::int32_t>("wrongAnswer"); }
    std::int32_t GameWinner() { return RoundField<std::int32_t>("gameWinner"); }
    bool GameLost() { return RoundField<bool>("gameLost"); }
    std::string Answer() { return platform::ToUtf8(RoundField<platform::Text>("answer")); }

    std::vector<std::string> VisibleSlots() {
        std::vector<std::string> slots;
        for (int i = 0; i < 11; ++i) {
            std::string name = "HangmanLetter" + std::to_string(i);
            if (Visible(name)) {
                slots.push_back(Text(name));
            }
        }
        return slots;
    }
    int VisibleParts() {
        int shown = 0;
        for (int i = 0; i < 6; ++i) {
            shown += Visible("HangmanPart" + std::to_string(i)) ? 1 : 0;
        }
        return shown;
    }

    engine::VirtualClock clock;
    ScriptedRandom random;
    std::vector<std::string> log;
    engine::LogSink forwardLog;
    std::vector<std::string> warnings;
    adprovider::HouseAds houseAds;
    session::GameSession session;
    engine::Engine& engine;
};

} // namespace hangman::testing
