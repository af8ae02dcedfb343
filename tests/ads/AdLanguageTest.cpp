// SPDX-License-Identifier: MIT
// The ad layer speaks the language of the scene below it.
#include "content/Language.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"

namespace hangman::testing {
namespace {

class AdLanguage : public GameFixture {
protected:
    // Whether the text is one of the language's house ads, as they read in this game.
    bool IsCardOf(const content::Language& language, const std::string& text, bool banner) {
        for (const houseads::Card& card :
             adprovider::HouseAdTexts(language, session::GameRoundsOf(session.Scenes())).cards) {
            if (platform::ToUtf8(banner ? card.banner : card.fullScreen) == text) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(AdLanguage, AHungarianRoundHasHungarianAdsAndTheMenuEnglishOnes) {
    Open(SceneIndex::HungarianLetters, {hungarian::kBab});
    Press("HintButton");
    Frames(30);
    EXPECT_TRUE(Visible("AdOverlay"));
    EXPECT_EQ(Text("AdCountdownLabel"), "Jutalom 5 mp múlva");
    EXPECT_EQ(Text("AdCloseButton"), "\u00D7 Bezárás");
    EXPECT_TRUE(IsCardOf(content::Hungarian(), Text("AdOverlay"), false)) << Text("AdOverlay");
    EXPECT_TRUE(IsCardOf(content::Hungarian(), Text("BannerAd"), true)) << Text("BannerAd");
    Frames(300);
    EXPECT_EQ(Text("AdCountdownLabel"), "Megvan a jutalom \u2713");
    Press("AdCloseButton");
    const std::string hungarianBanner = Text("BannerAd");
    Press("MenuButton");
    EXPECT_TRUE(IsCardOf(content::English(), Text("BannerAd"), true))
        << "the banner on screen changes language with the scene: " << Text("BannerAd");
    EXPECT_NE(Text("BannerAd"), hungarianBanner);
    EXPECT_EQ(Text("AdCloseButton"), "\u00D7 Close");
}

} // namespace
} // namespace hangman::testing
