#pragma once

// Plays a sound clip on its node through the world's audio device: volume, looping, mute, play on awake and
// one-shots over the main clip. It stops everything it plays when it is disabled or destroyed, and plays
// silently when the world has no device.
//
// `Pause` holds the main clip where it is and `UnPause` goes on from there; a clip that ended meanwhile (a device
// that lost it) starts again from the beginning.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "platform/audio_device.h"

namespace zirra {

class AudioSource : public Component {
public:
    std::shared_ptr<const SoundClip> clip() const { return clip_; }
    // Takes effect at the next `Play`.
    void SetClip(std::shared_ptr<const SoundClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // 0 to 1; changes what is playing at once.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop = false;
    // Plays on the first frame, and again each time the source is enabled after that.
    bool playOnAwake = false;

    void Play();
    // Plays after `seconds` of unscaled time, unless stopped or disabled first.
    void PlayDelayed(float seconds);
    // Plays `clip` once over whatever plays, at `volumeScale` times the source's volume.
    void PlayOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // A delayed play is waiting for its moment.
    bool isStartPending() const { return bool(delayed_); }
    bool isPaused() const { return paused_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        int id;
        float scale;
        std::shared_ptr<const SoundClip> clip;  // kept while the device may read it
    };
    AudioDevice* device() const;
    float EffectiveVolume(float scale) const { return mute_ ? 0 : volume_ * scale; }
    void StopAllVoices();

    std::shared_ptr<const SoundClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    bool started_ = false;
    Voice main_{0, 1, nullptr};
    std::vector<Voice> oneShots_;
    RoutineHandle delayed_;
};

}  // namespace zirra
