/*
 * Plays each sound through an audio source on its own child node and files it in one of two lists,
 * looping or one-shot. Update sweeps up the one-shots that have finished, while looping sounds
 * stay until they are stopped. The two switches gate Play: turning one off stops every listed
 * sound of its type, and turning it on starts only those marked to loop from the start. Awake has
 * to fill the table before Start goes through it.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/data/folders.h"
#include "engine/ui/controls/button.h"

namespace zirra {

SoundManager::SoundManager(std::vector<SoundInfo> infos, std::string id) : soundInfos(std::move(infos)) {
    saveId = std::move(id);
}

void SoundManager::Awake() {
    SaveableManager::Awake();
    // Without a table of its own, a scene plays the game's shipped sounds.
    if (soundInfos.empty())
        if (auto* content = world().services().Get<ContentFolder>(); content && !content->path.empty())
            soundInfos = LoadSoundTable(content->path / kSoundTablePath);
    playingAudioSources.clear();
    loopingAudioSources.clear();
    InitSave();
}

void SoundManager::Start() {
    // Play skips a sound whose switch is off; it gets its next chance when SetSoundTypeOnOff turns
    // the switch on.
    for (const SoundInfo& info : soundInfos)
        if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::Update() {
    std::erase_if(playingAudioSources, [this](PlayingSound& sound) {
        AudioSource* source = sound.audioSource.get();
        // A sound played with a delay is kept until it has played, not dropped while it waits.
        if (source && (source->isPlaying() || source->isStartPending())) return false;
        // When the source is already gone there is no node left to destroy, and only the entry is
        // dropped.
        if (source) world().Destroy(source->node());
        return true;
    });
}

const SoundInfo* SoundManager::GetSoundInfo(std::string_view id) const {
    // With duplicate ids the first entry wins.
    auto found = std::find_if(soundInfos.begin(), soundInfos.end(), [&](const SoundInfo& s) { return s.id == id; });
    return found == soundInfos.end() ? nullptr : &*found;
}

void SoundManager::Play(std::string_view id, bool loop, float playDelay) {
    // This pointer into soundInfos is kept with the playing sound and read again by StopWhere, so
    // the vector must not be reallocated or replaced while either list has entries.
    const SoundInfo* info = GetSoundInfo(id);
    if (!info || !Switch(info->type)) return;
    Node& child = node().AddChild("sound_" + std::string(id));
    auto& source = child.Add<AudioSource>();
    source.SetClip(info->audioClip);
    source.loop = loop;
    source.SetVolume(info->clipVolume);
    if (playDelay > 0)
        source.PlayDelayed(playDelay);
    else
        source.Play();
    (loop ? loopingAudioSources : playingAudioSources).push_back({info, Ref<AudioSource>(source)});
}

// Tests the sound's info rather than its source, so an entry whose source has died is still
// matched and removed.
template <class Pred>
void SoundManager::StopWhere(Pred pred) {
    for (auto* list : {&playingAudioSources, &loopingAudioSources}) {
        std::erase_if(*list, [&](PlayingSound& sound) {
            if (!pred(*sound.soundInfo)) return false;
            if (AudioSource* source = sound.audioSource.get()) {
                source->Stop();
                world().Destroy(source->node());
            }
            return true;
        });
    }
}

void SoundManager::Stop(std::string_view id) {
    StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
    StopWhere([&](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
    // Without this, turning music on twice would start a second copy of each loop beside the
    // first.
    if (Switch(type) == isOn) return;
    // Set before PlayAtStart, because Play reads the switch and would refuse every sound while it
    // was still off.
    Switch(type) = isOn;
    if (isOn)
        PlayAtStart(type);
    else
        Stop(type);
}

void SoundManager::PlayAtStart(SoundType type) {
    for (const SoundInfo& info : soundInfos)
        if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
}

// The keys must stay the same as those in LoadSaveData, which takes a key it cannot find as on.
SaveMap SoundManager::Save() {
    return SaveMap{{"is_music_on", IsMusicOn}, {"is_sound_effects_on", IsSoundEffectsOn}};
}

void SoundManager::LoadSaveData(bool exists, const JsonValue& saveData) {
    // A missing switch, or one of the wrong type, is on, as on a first start.
    auto read = [&](const char* key) { return !exists || !saveData[key].IsBool() || saveData[key].AsBool(); };
    // Sets the fields directly, not through SetSoundTypeOnOff, so loading by itself neither starts
    // nor stops a sound.
    IsMusicOn = read("is_music_on");
    IsSoundEffectsOn = read("is_sound_effects_on");
}

void ButtonSound::Awake() {
    // A node without a Button is left alone, and PlaySound then runs only when called directly.
    if (Button* button = node().Get<Button>()) button->onClick.Subscribe(Bind(*this, &ButtonSound::PlaySound));
}

void ButtonSound::PlaySound() {
    if (SoundManager* sounds = SoundManager::Exists() ? SoundManager::Instance() : nullptr) sounds->Play(soundId);
}

}  // namespace zirra
