#pragma once

// Plays sound clips. Without a sound device every call succeeds and nothing is heard.

#include <cstdint>
#include <memory>
#include <vector>

namespace zirra {

// Mono 16-bit samples.
struct SoundClip {
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    float seconds() const { return sampleRate > 0 ? float(samples.size()) / sampleRate : 0; }
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool audible() const = 0;
    // A voice id, or 0 when nothing was started. The clip must outlive its voice.
    virtual int Play(const SoundClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Holds a voice where it is; `Resume` goes on from there. A paused voice still counts as playing.
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void StopAll() = 0;
};

// Opens the default device, or gives a silent one when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();
// Never makes a sound; for tests and runs without a display.
std::unique_ptr<AudioDevice> SilentAudioDevice();

}  // namespace zirra
