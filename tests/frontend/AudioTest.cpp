// The window's sound device: open while the sound is on, closed while it is off, open again after.
#include "frontend/Audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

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
    muted.Play({{Kind::Unmute}});
    EXPECT_TRUE(muted.Available());
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace hangman::testing
