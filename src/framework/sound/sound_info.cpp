/*
 * Turns a JSON table into playable sounds: the text is parsed, each entry is checked, its notes
 * are synthesised into a clip and the other fields are filled in. Loading from disk only reads the
 * file and hands its text to the same parser. The problems found here are logged, and the result
 * is then a shorter or an empty list.
 */
#include "framework/sound/sound_info.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/synthesize_notes.h"
#include "engine/data/json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra {
namespace {

constexpr std::array<std::pair<std::string_view, Waveform>, 4> kWaves{{
    {"sine", Waveform::Sine},
    {"triangle", Waveform::Triangle},
    {"square", Waveform::Square},
    {"saw", Waveform::Saw},
}};

}  // namespace

std::vector<SoundInfo> ParseSoundTable(std::string_view text, std::string_view source) {
    std::vector<SoundInfo> infos;
    std::string error;
    auto root = JsonValue::Parse(text, &error);
    if (!root || !root->IsObject()) {
        // The fixed reason serves a text that parsed but whose root is, for example, an array,
        // when there is no parser message to show.
        LogError("[SoundManager] {}: not a table of sounds: {}", source, error.empty() ? "not an object" : error);
        return infos;
    }
    for (auto& [id, entry] : root->Members()) {
        // The default stands in for a missing key only. A misspelt type such as "musik" is kept as
        // written, fails the check below and costs the entry its place.
        const std::string type = entry["type"].exists() ? entry["type"].AsString() : "effect";
        const std::string wave = entry["wave"].exists() ? entry["wave"].AsString() : "sine";
        // Names match exactly, so "Sine" counts as unknown.
        auto waveform = std::find_if(kWaves.begin(), kWaves.end(), [&](auto& w) { return w.first == wave; });
        if (!entry.IsObject() || !entry["notes"].IsString() || (type != "effect" && type != "music") ||
            waveform == kWaves.end()) {
            LogError("[SoundManager] {}: sound \"{}\" needs notes, a type \"effect\" or \"music\" and a known wave",
                     source, id);
            continue;
        }
        SynthVoice voice;
        voice.wave = waveform->second;
        auto clip = SynthesizeNotes(entry["notes"].AsString(), voice, &error);
        if (!clip) {
            LogError("[SoundManager] {}: sound \"{}\": {}", source, id, error);
            continue;
        }
        SoundInfo info;
        info.id = id;
        // Shared and const, so copies of the info all refer to one set of samples.
        info.audioClip = std::make_shared<const SoundClip>(std::move(*clip));
        info.type = type == "music" ? SoundType::Music : SoundType::SoundEffect;
        info.playAndLoopOnStart = entry["loop"].AsBool();
        // A volume of 1.5 becomes 1 and -0.2 becomes 0.
        info.clipVolume = entry["volume"].exists() ? std::clamp(entry["volume"].AsFloat(), 0.f, 1.f) : 1.f;
        infos.push_back(std::move(info));
    }
    return infos;
}

std::vector<SoundInfo> LoadSoundTable(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    if (!text) {
        LogError("[SoundManager] Could not read the sound table {}", file.string());
        return {};
    }
    return ParseSoundTable(*text, file.string());
}

}  // namespace zirra
