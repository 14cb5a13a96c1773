#include "platform/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zirra {
namespace {

SoundClip Tone(int sampleRate, float seconds) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    clip.samples.assign(size_t(sampleRate * seconds), 1000);
    return clip;
}

TEST(AudioDevice, WithoutASoundDeviceEverythingSucceedsSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = OpenAudioDevice();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->audible());
    const SoundClip clip = Tone(44100, 1);
    EXPECT_EQ(device->Play(clip, 1, false), 0);
    EXPECT_FALSE(device->IsPlaying(0));
    device->StopAll();
}

// The dummy driver mixes without a sound card, so voices live and end as they would on one.
TEST(AudioDevice, AVoiceIdNamesOnePlayingAndNeverTheChannelsNextSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = OpenAudioDevice();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->audible());

    const SoundClip slow = Tone(22050, 10), normal = Tone(44100, 10);
    const int first = device->Play(slow, 0.5f, false);
    ASSERT_NE(first, 0);
    EXPECT_TRUE(device->IsPlaying(first));
    device->Stop(first);
    EXPECT_FALSE(device->IsPlaying(first));

    const int second = device->Play(normal, 1, true);
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    device->Stop(first);  // stale: the channel may be the same, the sound is not
    EXPECT_TRUE(device->IsPlaying(second));
    device->StopAll();
    EXPECT_FALSE(device->IsPlaying(second));
    EXPECT_EQ(device->Play(SoundClip{}, 1, false), 0);
}

}  // namespace
}  // namespace zirra
