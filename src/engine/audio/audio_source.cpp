/*
 * Drives voices on the world's audio device: one main voice started by Play, and a list of
 * one-shots that each keep their own volume scale. A main id of 0 means no voice, so it is tested
 * before the device is asked to act on it. The device is looked up in each call that needs it, and
 * volume, mute and pause state change even when there is none.
 */
#include "engine/audio/audio_source.h"

#include "engine/world.h"

namespace zirra {

AudioDevice* AudioSource::device() const {
    return world().services().Get<AudioDevice>();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (AudioDevice* d = device()) {
        if (main_.id) d->SetVolume(main_.id, EffectiveVolume(1));
        for (const Voice& v : oneShots_) d->SetVolume(v.id, EffectiveVolume(v.scale));
    }
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    // Sets the same volume again, because SetVolume also pushes the effective volume, 0 while
    // muted, to voices already playing.
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    StopRoutine(delayed_);
    delayed_ = {};
    paused_ = false;
    AudioDevice* d = device();
    if (main_.id && d) d->Stop(main_.id);
    main_ = {0, 1, clip_};
    if (d && clip_) main_.id = d->Play(*clip_, EffectiveVolume(1), loop);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) return;
    if (seconds <= 0) {
        Play();
        return;
    }
    StopRoutine(delayed_);
    delayed_ = StartRoutine([](AudioSource* self, float wait) -> Routine {
        co_await RealSeconds(wait);
        // Cleared before Play, which stops the routine it finds in delayed_: here that would be
        // this one, still running.
        self->delayed_ = {};
        self->Play();
    }(this, seconds));
}

void AudioSource::PlayOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) return;
    AudioDevice* d = device();
    if (!d) return;
    // One-shots that have ended are dropped here, so their clips stay held until the next one-shot
    // or a stop.
    std::erase_if(oneShots_, [d](const Voice& v) { return !d->IsPlaying(v.id); });
    const float scale = std::max(0.f, volumeScale);
    if (const int id = d->Play(*clip, EffectiveVolume(scale), false)) oneShots_.push_back({id, scale, std::move(clip)});
}

void AudioSource::Stop() {
    StopRoutine(delayed_);
    delayed_ = {};
    paused_ = false;
    StopAllVoices();
}

void AudioSource::StopAllVoices() {
    if (AudioDevice* d = device()) {
        if (main_.id) d->Stop(main_.id);
        for (const Voice& v : oneShots_) d->Stop(v.id);
    }
    main_ = {0, 1, nullptr};
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    if (AudioDevice* d = device()) d->Pause(main_.id);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    AudioDevice* d = device();
    if (!isActiveAndEnabled() || !d || !main_.id || !d->IsPlaying(main_.id)) {
        Play();
        return;
    }
    paused_ = false;
    d->Resume(main_.id);
}

bool AudioSource::isPlaying() const {
    if (delayed_ || paused_) return false;
    const AudioDevice* d = device();
    return d && main_.id && d->IsPlaying(main_.id);
}

// Fields are set after the component is added, so the first play waits for the first frame.
void AudioSource::Start() {
    started_ = true;
    if (playOnAwake && !isPlaying()) Play();
}

void AudioSource::OnEnable() {
    // The first enable comes before Start, while started_ is still false, so only later enables
    // play from here.
    if (started_ && playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Dropping the handle is enough: RefreshLiveness has stopped this component's routines before
    // it calls this hook.
    delayed_ = {};
    paused_ = false;
    StopAllVoices();
}

void AudioSource::OnDestroy() {
    StopAllVoices();
}

}  // namespace zirra
