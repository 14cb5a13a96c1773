/*
 * Checks sound playback against a fake device that keeps its voices in memory, and the note
 * synthesizer by its samples. Sources find the device through the world's services, so the fixture
 * provides it before a test adds a source. The tests then drive the source and read the device's
 * voices to see what would be heard.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesize_notes.h"
#include "engine/world.h"

namespace zirra {
namespace {

// Remembers what plays, at which volume.
struct FakeDevice : AudioDevice {
    struct Voice {
        const SoundClip* clip;
        float volume;
        bool loop;
        bool paused = false;
    };
    // Handles only grow and the map is sorted by them, so begin() is the oldest live voice and
    // rbegin() the newest. The tests rely on this.
    std::map<int, Voice> playing;
    // A handle is not reused, so a stale one can't reach a newer voice. started counts Play calls
    // and never drops, which tells a resumed voice from a restarted one.
    int next = 1, started = 0;
    bool audible() const override { return true; }
    int Play(const SoundClip& clip, float volume, bool loop) override {
        ++started;
        playing[next] = {&clip, volume, loop};
        return next++;
    }
    void Stop(int voice) override { playing.erase(voice); }
    void SetVolume(int voice, float volume) override {
        // Looked up with find, because operator[] would create a voice for an unknown handle and
        // IsPlaying would then report it.
        if (auto it = playing.find(voice); it != playing.end()) it->second.volume = volume;
    }
    void Pause(int voice) override {
        if (auto it = playing.find(voice); it != playing.end()) it->second.paused = true;
    }
    void Resume(int voice) override {
        if (auto it = playing.find(voice); it != playing.end()) it->second.paused = false;
    }
    // A paused voice still counts as playing here, since it stays in the map until it is stopped.
    bool IsPlaying(int voice) const override { return playing.count(voice) > 0; }
    void StopAll() override { playing.clear(); }
};

struct AudioFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};
    FakeDevice device;
    std::shared_ptr<SoundClip> clip = std::make_shared<SoundClip>();
    AudioFixture() { world.services().Provide<AudioDevice>(&device); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1 / 60.0);
    }
};

TEST_F(AudioFixture, PlaysThroughTheDeviceAndStopsWithItsNode) {
    Node& node = world.activeScene().AddRoot("music");
    auto& source = node.Add<AudioSource>();
    source.SetClip(clip);
    source.loop = true;
    source.playOnAwake = true;
    source.SetVolume(0.5f);
    // Playing on awake waits for the first frame, so the settings made after Add still take
    // effect.
    EXPECT_FALSE(source.isPlaying());
    Frames(1);
    ASSERT_TRUE(source.isPlaying());
    EXPECT_TRUE(device.playing.begin()->second.loop);
    EXPECT_FLOAT_EQ(device.playing.begin()->second.volume, 0.5f);

    source.SetMute(true);
    // Muting keeps the voice and sets its volume to 0, so unmuting has no need to start it again.
    EXPECT_FLOAT_EQ(device.playing.begin()->second.volume, 0);
    source.SetMute(false);
    source.PlayOneShot(clip, 0.5f);
    EXPECT_EQ(device.playing.size(), 2u);
    // A one-shot gets a voice of its own, at the source's volume times its own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(device.playing.rbegin()->second.volume, 0.25f);

    node.SetActive(false);
    EXPECT_TRUE(device.playing.empty());
    node.SetActive(true);  // plays on awake again
    EXPECT_EQ(device.playing.size(), 1u);
    world.Destroy(node);
    Frames(1);
    EXPECT_TRUE(device.playing.empty());
}

TEST_F(AudioFixture, DelayedPlayWaitsAndStopCancelsIt) {
    auto& source = world.activeScene().AddRoot("coin").Add<AudioSource>();
    source.SetClip(clip);
    Frames(1);
    source.PlayDelayed(0.5f);
    // 20 frames are 0.33 s, short of the 0.5 s delay; the 12 that follow bring it to 0.53 s.
    Frames(20);
    EXPECT_EQ(device.started, 0);
    Frames(12);
    EXPECT_EQ(device.started, 1);

    source.PlayDelayed(0.2f);
    source.Stop();
    // Half a second is well past the 0.2 s delay, so an unchanged count shows that Stop cancelled
    // the pending start.
    Frames(30);
    EXPECT_EQ(device.started, 1);
    EXPECT_TRUE(device.playing.empty());
}

// A paused clip goes on from where it was held, on the same voice; one the device lost meanwhile starts again.
TEST_F(AudioFixture, UnPauseGoesOnFromThePause) {
    auto& source = world.activeScene().AddRoot("music").Add<AudioSource>();
    source.SetClip(clip);
    source.loop = true;
    Frames(1);
    source.Play();
    const int voice = device.playing.begin()->first;
    source.Pause();
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device.playing.at(voice).paused);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(device.playing.at(voice).paused);
    EXPECT_EQ(device.started, 1);

    source.Pause();
    device.StopAll();
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device.started, 2);
    source.Stop();
    EXPECT_TRUE(device.playing.empty());
}

// Widening to int lets the magnitude of -32768 fit, which int16_t can't hold. An empty clip gives
// 0.
int Peak(const SoundClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SynthesizeNotes, TunedTimedAndNeverClipping) {
    EXPECT_FLOAT_EQ(*NoteFrequency("A4"), 440);
    // C5 is three semitones above A4: 440 * 2^(3/12) = 523.25. Bb3 is eleven below it.
    EXPECT_NEAR(*NoteFrequency("C5"), 523.2511f, 1e-3f);
    EXPECT_NEAR(*NoteFrequency("Bb3"), 233.0819f, 1e-3f);

    SynthVoice loud;
    loud.volume = 1;
    loud.wave = Waveform::Square;
    // A square wave at full volume and a chord of four notes are the hard cases for clipping, as
    // the voices add up.
    for (const char* notes : {"C5 0.1, E5 0.1, G5 0.2", "C4+E4+G4+C5 0.5, R 0.1, A4 0.25"}) {
        SCOPED_TRACE(notes);
        const auto clip = SynthesizeNotes(notes, loud);
        ASSERT_TRUE(clip);
        EXPECT_LE(Peak(*clip), int(kSynthPeak * 32767) + 1);
        // The lower bound keeps a silent or far too quiet clip from passing the peak check.
        EXPECT_GT(Peak(*clip), 16000);
        // Soft at both ends: no click on start or stop.
        EXPECT_LT(std::abs(clip->samples.front()), 200);
        EXPECT_LT(std::abs(clip->samples.back()), 200);
    }
    // A rest takes up samples like a note: 0.1 + 0.15 s is a quarter of a second at 44100 samples
    // per second.
    EXPECT_EQ(SynthesizeNotes("C5 0.1, R 0.15")->samples.size(), size_t(44100 / 4));

    std::string error;
    EXPECT_FALSE(SynthesizeNotes("C5 0.1, H5 0.1", {}, &error));
    EXPECT_EQ(error, "note 2 \"H5 0.1\" is not a note");
    // A missing length, a negative length and blank text each give no clip.
    EXPECT_FALSE(SynthesizeNotes("C5", {}, &error));
    EXPECT_FALSE(SynthesizeNotes("C5 -1", {}, &error));
    EXPECT_FALSE(SynthesizeNotes("  ", {}, &error));
}

}  // namespace
}  // namespace zirra
