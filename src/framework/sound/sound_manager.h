#pragma once

// Plays the game's sounds by id, each on a child node of its own, behind two player switches (music, sound
// effects) that it keeps in its save file. The switches are one file shared by every word-game scene.

#include <string>
#include <string_view>
#include <vector>

#include "framework/save/saveable_manager.h"
#include "framework/sound/sound_info.h"

namespace zirra {

class AudioSource;

class SoundManager final : public SaveableManager<SoundManager> {
public:
    static constexpr const char* kDefaultSaveId = "sound";

    struct PlayingSound {
        const SoundInfo* soundInfo = nullptr;
        Ref<AudioSource> audioSource;
    };

    // Without `infos`, the table in the content folder.
    explicit SoundManager(std::vector<SoundInfo> infos = {}, std::string saveId = kDefaultSaveId);

    std::vector<SoundInfo> soundInfos;
    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
    bool IsMusicOn = true;
    bool IsSoundEffectsOn = true;

    void Play(std::string_view id) { Play(id, false, 0); }
    // `playDelay` in seconds; nothing when the id is unknown or its switch is off.
    void Play(std::string_view id, bool loop, float playDelay);
    // Stops every playing and looping sound of the id.
    void Stop(std::string_view id);
    void Stop(SoundType type);
    void SetSoundTypeOnOff(SoundType type, bool isOn);
    void PlayAtStart(SoundType type);
    const SoundInfo* GetSoundInfo(std::string_view id) const;

    SaveMap Save() override;
    void LoadSaveData(bool exists, const JsonValue& saveData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool& Switch(SoundType type) { return type == SoundType::Music ? IsMusicOn : IsSoundEffectsOn; }
    template <class Pred>
    void StopWhere(Pred pred);
};

// Plays a sound when the button on its node is clicked.
class ButtonSound : public Component {
public:
    std::string soundId;

    void PlaySound();

protected:
    void Awake() override;
};

}  // namespace zirra
