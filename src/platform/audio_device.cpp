/*
 * Plays clips through SDL_mixer, or hands out a device that ignores every call when audio cannot
 * be opened. Starting a clip wraps its samples, resampled if need be, in a chunk, lets the mixer
 * choose a channel and ties a fresh voice id to that channel. Later calls look the channel up by
 * that id. A finished or stopped clip keeps its chunk until a later start or the destructor frees
 * it.
 */
#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/log.h"

namespace zirra {
namespace {

// The device is opened at exactly this rate, so only clips recorded at another one go through
// `Resample`.
constexpr int kRate = 44100;
constexpr int kChannels = 32;

class SilentDevice final : public AudioDevice {
public:
    bool audible() const override { return false; }
    // Returns 0, the id for "nothing started", which callers may pass back to the other methods
    // without effect.
    int Play(const SoundClip&, float, bool) override { return 0; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    bool IsPlaying(int) const override { return false; }
    void StopAll() override {}
};

// Voices are mixer channels. A voice id names one playing of one clip, so a stale id never touches the channel's
// next sound.
class MixerDevice final : public AudioDevice {
public:
    ~MixerDevice() override {
        // Order matters: the channels are halted before their samples go, and the chunks are freed
        // before the mixer closes.
        Mix_HaltChannel(-1);
        for (Channel& c : channels_) Release(c);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool audible() const override { return true; }

    int Play(const SoundClip& clip, float volume, bool loop) override {
        if (clip.samples.empty() || clip.sampleRate <= 0) return 0;
        // Reclaims the channels whose clips have ended. Their voice ids are cleared too, so an old
        // id finds nothing from here on.
        for (int i = 0; i < kChannels; ++i)
            if (!Mix_Playing(i)) Release(channels_[i]);
        std::vector<int16_t> converted;
        const int16_t* samples = clip.samples.data();
        size_t count = clip.samples.size();
        if (clip.sampleRate != kRate) {
            converted = Resample(clip);
            samples = converted.data();
            count = converted.size();
        }
        // The mixer does not copy these samples; it plays straight from the clip or from
        // `converted`, so that memory must stay put while the channel plays.
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples)), Uint32(count * sizeof(int16_t)));
        if (!chunk) return 0;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // No channel was free, or the start failed. The chunk was never handed to a channel
        // record, so it is freed here.
        if (channel < 0 || channel >= kChannels) {
            Mix_FreeChunk(chunk);
            return 0;
        }
        Channel& c = channels_[channel];
        // The channel may have ended its last clip after the sweep above, so its old record is
        // released before the new one is written.
        Release(c);
        c.chunk = chunk;
        // Moving a vector keeps its buffer, so the chunk's pointer into the resampled data stays
        // valid.
        c.converted = std::move(converted);
        c.voice = nextVoice_++;
        // A channel keeps its volume from one clip to the next, so each start has to set it.
        Mix_Volume(channel, ToMixer(volume));
        return c.voice;
    }

    void Stop(int voice) override {
        if (int channel = Find(voice); channel >= 0) Mix_HaltChannel(channel);
    }
    void SetVolume(int voice, float volume) override {
        if (int channel = Find(voice); channel >= 0) Mix_Volume(channel, ToMixer(volume));
    }
    void Pause(int voice) override {
        if (int channel = Find(voice); channel >= 0) Mix_Pause(channel);
    }
    void Resume(int voice) override {
        if (int channel = Find(voice); channel >= 0) Mix_Resume(channel);
    }
    // The mixer counts a paused channel as playing, so its voice keeps the channel.
    bool IsPlaying(int voice) const override {
        const int channel = Find(voice);
        return channel >= 0 && Mix_Playing(channel);
    }
    void StopAll() override { Mix_HaltChannel(-1); }

private:
    struct Channel {
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> converted;
        int voice = 0;
    };

    // Clamps, then rounds to the mixer's scale of 0 to 128: 0.3 gives 38.4 and so 38, and 1.5
    // gives 128.
    static int ToMixer(float volume) { return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

    // Linear interpolation is enough for the short synthesised clips the game plays.
    static std::vector<int16_t> Resample(const SoundClip& clip) {
        // `step` is how far to move in the clip per output sample. A 22050 Hz clip has step 0.5,
        // so 4 samples become 8, and output 3 lies at 1.5, halfway between samples 1 and 2.
        const double step = double(clip.sampleRate) / kRate;
        const size_t count = size_t(clip.samples.size() / step);
        // At least one sample comes out, even where a very short clip at a high rate would round
        // down to none.
        std::vector<int16_t> out(std::max<size_t>(count, 1));
        for (size_t i = 0; i < out.size(); ++i) {
            const double at = i * step;
            // Both neighbours are held to the last sample, so the tail repeats it instead of
            // reading past the end.
            const size_t a = std::min(size_t(at), clip.samples.size() - 1),
                         b = std::min(a + 1, clip.samples.size() - 1);
            const double t = at - double(a);
            out[i] = int16_t(clip.samples[a] + (clip.samples[b] - clip.samples[a]) * t);
        }
        return out;
    }

    void Release(Channel& c) {
        if (c.chunk) Mix_FreeChunk(c.chunk);  // the samples belong to the clip or to `converted`
        c.chunk = nullptr;
        c.converted.clear();
        c.voice = 0;
    }

    int Find(int voice) const {
        // Idle channels carry voice 0, so without this test an id of 0 would match one of them.
        if (voice <= 0) return -1;
        for (int i = 0; i < kChannels; ++i)
            if (channels_[i].voice == voice) return i;
        return -1;
    }

    Channel channels_[kChannels];
    int nextVoice_ = 1;
};

}  // namespace

std::unique_ptr<AudioDevice> SilentAudioDevice() {
    return std::make_unique<SilentDevice>();
}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogInfo("no sound: {}", SDL_GetError());
        return SilentAudioDevice();
    }
    // Mono at one rate; SDL converts for the device.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        LogInfo("no sound: {}", Mix_GetError());
        // Undoes the successful `SDL_InitSubSystem` above, since the silent device does not do so
        // when destroyed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return SilentAudioDevice();
    }
    // Must equal the length of `channels_`, which is indexed by the mixer's channel number.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerDevice>();
}

}  // namespace zirra
