// SPDX-License-Identifier: MIT
// The window's sound device: open while the sound is on, closed while it is off, open again after.
#include "frontend/Audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace hangman::testing {
namespace {

using Kind = view::SoundEvent::Kind;

TEST(Audio, TheDeviceIsOpenOnlyWhileTheSoundIsOnAndReopensCleanly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ostringstream err;
    {
        frontend::Audio audio(false, err);
        EXPECT_TRUE(audio.Available());
        audio.Play({{Kind::Start, view::SoundCue::Music, true}, {Kind::Mute}});
        EXPECT_FALSE(audio.Available()) << "no audio thread while muted";
        audio.Play({{Kind::Click}, {Kind::Unmute}});
        EXPECT_TRUE(audio.Available());
        audio.Play({{Kind::Click}, {Kind::Stop, view::SoundCue::Music}});
    }
    frontend::Audio muted(true, err);
    EXPECT_FALSE(muted.Available()) << "started muted: no device at all";
    muted.Play({{Kind::Start, view::SoundCue::Music, true}});
    muted.Play({{Kind::Unmute}});
    EXPECT_TRUE(muted.Available());
    // The music asked for before the audio started plays once its tune is synthesised.
    for (int tries = 0; tries < 10000 && !muted.Playing(view::SoundCue::Music); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        muted.Play({});
    }
    ASSERT_TRUE(muted.Playing(view::SoundCue::Music));
    muted.Play({{Kind::Mute}, {Kind::Unmute}});
    EXPECT_TRUE(muted.Available());
    EXPECT_TRUE(muted.Playing(view::SoundCue::Music)) << "the music goes on after the sound is on again";
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace hangman::testing
