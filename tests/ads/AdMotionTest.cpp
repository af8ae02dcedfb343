// SPDX-License-Identifier: MIT
// The house ads move while they play, end on a large way on to the hint, and their banners lead
// somewhere when they advertise a round.
#include "adprovider/HouseAds.hpp"
#include "content/Languages.hpp"
#include "support/FakeMeasure.hpp"
#include "support/GameFixture.hpp"
#include "support/Names.hpp"
#include "view/TextLayout.hpp"
#include "view/Theme.hpp"

#include <algorithm>
#include <cctype>

namespace hangman::testing {
namespace {

constexpr int kLatencyFrames = 30;   // 0.5 s
constexpr int kDurationFrames = 300; // 5 s

class AdMotion : public GameFixture {};

TEST_F(AdMotion, TheRewardedAdFillsItsBarAndMovesItsTile) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    Frames(kLatencyFrames);
    ASSERT_TRUE(Visible("AdOverlay"));
    EXPECT_TRUE(Visible("AdProgressBar"));
    EXPECT_TRUE(Visible("AdTile"));
    const float track = Rect("AdProgressTrack").w;
    std::vector<float> widths;
    std::vector<float> tiles;
    for (int second = 1; second <= 4; ++second) {
        Frames(60);
        widths.push_back(Rect("AdProgressBar").w);
        tiles.push_back(Rect("AdTile").x);
    }
    EXPECT_NEAR(widths[0], track / 5, 1) << "a fifth of the bar after one second of five";
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_LT(widths.back(), track);
    EXPECT_GT(*std::max_element(tiles.begin(), tiles.end()) - *std::min_element(tiles.begin(), tiles.end()),
              40)
        << "the tile slides while the ad plays";
    for (float x : tiles) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x + Rect("AdTile").w, engine::kCanvasWidth);
    }
}

TEST_F(AdMotion, OnceTheRewardIsEarnedTheCloseButtonIsLargeAtTheBottom) {
    Open(SceneIndex::EnglishLetters, {english::kAcid});
    Press("HintButton");
    Frames(kLatencyFrames);
    const engine::Rect playing = Rect("AdCloseButton");
    EXPECT_EQ(Text("AdCloseButton"), "\u00D7 Close");
    EXPECT_LT(playing.y, 100) << "a small close button at the top while the ad plays";
    Frames(kDurationFrames);
    EXPECT_EQ(Rect("AdProgressBar").w, Rect("AdProgressTrack").w) << "the bar is full";
    const engine::Rect earned = Rect("AdCloseButton");
    EXPECT_EQ(Text("AdCloseButton"), "Close and see the hint");
    EXPECT_GE(earned.h, 48);
    EXPECT_GE(earned.w, 280);
    EXPECT_GT(earned.y, engine.CanvasHeight() * 3 / 4);
    EXPECT_LE(earned.y + earned.h, engine.CanvasHeight());
    const engine::Rect countdown = Rect("AdCountdownLabel");
    EXPECT_LE(countdown.y + countdown.h, earned.y) << "the reward's line stays clear of the button";
    EXPECT_TRUE(Pressable("AdCloseButton"));
    Press("AdCloseButton");
    EXPECT_FALSE(Visible("AdOverlay"));
    EXPECT_TRUE(Visible("HintLabel"));
    EXPECT_EQ(Text("AdCloseButton"), "\u00D7 Close") << "the next ad starts small again";
    EXPECT_EQ(Rect("AdCloseButton").y, playing.y);
}

TEST_F(AdMotion, OnATallCanvasTheLargeButtonStaysAtTheBottom) {
    engine.SetCanvasHeight(800);
    Open(SceneIndex::HungarianLetters, {hungarian::kBab});
    Press("HintButton");
    Frames(kLatencyFrames + kDurationFrames);
    EXPECT_EQ(Text("AdCloseButton"), "Bezárás, és jöhet a súgó");
    const engine::Rect earned = Rect("AdCloseButton");
    EXPECT_GT(earned.y, 800.0F * 3 / 4);
    EXPECT_LE(earned.y + earned.h, 800);
}

// Which scene each card's banner leads to, language by language.
struct Lead {
    const content::Language& (*language)();
    std::size_t card;
    std::optional<SceneIndex> target;
};

class BannerLead : public AdMotion, public ::testing::WithParamInterface<Lead> {};

TEST_P(BannerLead, ARoundsBannerLeadsThereAndAnyOtherIsNotPressable) {
    const houseads::Texts texts =
        adprovider::HouseAdTexts(GetParam().language(), session::GameRoundsOf(session::GameSceneRegistry()));
    ASSERT_LT(GetParam().card, texts.cards.size());
    const std::optional<int> target = texts.cards[GetParam().card].target;
    ASSERT_EQ(target.has_value(), GetParam().target.has_value());
    if (target) {
        EXPECT_EQ(*target, testing::BuildIndex(*GetParam().target));
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, BannerLead,
                         ::testing::Values(Lead{content::English, 0, SceneIndex::EnglishBinary},
                                           Lead{content::English, 1, SceneIndex::HungarianLetters},
                                           Lead{content::English, 2, std::nullopt},
                                           Lead{content::English, 3, SceneIndex::EnglishLetters},
                                           Lead{content::Hungarian, 0, SceneIndex::HungarianBinary},
                                           Lead{content::Hungarian, 1, SceneIndex::EnglishLetters},
                                           Lead{content::Hungarian, 2, std::nullopt},
                                           Lead{content::Hungarian, 3, SceneIndex::HungarianLetters}));

TEST_F(AdMotion, TappingTheBannerTakesThePlayerToItsRound) {
    // The banners go round the cards as scenes load; every one of them is tried.
    int led = 0;
    int inert = 0;
    for (int load = 0; load < 8; ++load) {
        Open(SceneIndex::Menu, {english::kAcid});
        Frames(kLatencyFrames);
        ASSERT_TRUE(Visible("BannerAd"));
        const std::optional<int> target = Object("BannerAd").Target();
        EXPECT_EQ(Pressable("BannerAd"), target.has_value()) << Text("BannerAd");
        if (!target) {
            ++inert;
            EXPECT_EQ(engine.Press("BannerAd"), engine::Engine::PressResult::NotPressable);
            continue;
        }
        ++led;
        Press("BannerAd");
        Frames(1);
        EXPECT_EQ(engine.Current().BuildIndex(), *target) << Text("BannerAd");
    }
    EXPECT_GT(led, 0);
    EXPECT_GT(inert, 0);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An ad never tells the player to watch an ad: it is being watched, or is a banner on the game.
TEST(AdTexts, NoCardAsksToWatchAnAd) {
    for (const content::Language* language : {&content::English(), &content::Hungarian()}) {
        for (const content::HouseAdCard& card : language->ads.cards) {
            for (platform::TextView text : {card.banner, card.fullScreen}) {
                const std::string said = Lower(platform::ToUtf8(platform::Text(text)));
                EXPECT_EQ(said.find("watch"), std::string::npos) << said;
                EXPECT_EQ(said.find("nézz meg"), std::string::npos) << said;
                EXPECT_EQ(said.find("reklám"), std::string::npos) << said;
            }
        }
    }
}

// Laid out in the ad's and the banner's boxes, no paragraph of a card ends on a lone word.
TEST(AdTexts, NoLineOfACardIsALoneWord) {
    FakeMeasure measure;
    const view::Style& ad = view::StyleFor(view::StyleId::Ad);
    const view::Style& banner = view::StyleFor(view::StyleId::Banner);
    for (const content::Language* language : {&content::English(), &content::Hungarian()}) {
        for (const content::HouseAdCard& card : language->ads.cards) {
            const std::string full = platform::ToUtf8(platform::Text(card.fullScreen));
            const std::string line = platform::ToUtf8(platform::Text(card.banner));
            for (const auto& [text, style, width] :
                 {std::tuple{full, &ad, engine::kCanvasWidth}, std::tuple{line, &banner, 320.0F}}) {
                const view::TextBlock block =
                    view::LayOutText(measure, {.utf8 = text,
                                               .pixelSize = static_cast<int>(style->fontSize),
                                               .maxWidth = width - 2 * style->padding,
                                               .maxHeight = 1000});
                for (std::size_t i = 1; i < block.lines.size(); ++i) {
                    std::string words;
                    for (const view::TextPiece& piece : block.lines[i].pieces) {
                        words += piece.utf8;
                    }
                    while (!words.empty() && words.back() == ' ') {
                        words.pop_back();
                    }
                    const bool startsParagraph = text.find("\n" + words) != std::string::npos;
                    EXPECT_TRUE(startsParagraph || words.find(' ') != std::string::npos)
                        << "'" << words << "' alone on its line in: " << text;
                }
            }
        }
    }
}

} // namespace
} // namespace hangman::testing
