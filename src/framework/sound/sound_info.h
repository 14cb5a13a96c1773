#pragma once

// A sound the game plays by id: its clip, whether it is an effect or music, whether it loops from the start and
// its volume. The table of them is content: each clip is synthesised from a short note list.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_device.h"

namespace zirra {

enum class SoundType { SoundEffect = 0, Music = 1 };

struct SoundInfo {
    std::string id;
    std::shared_ptr<const SoundClip> audioClip;
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;
    float clipVolume = 1;
};

// The sounds of a table text: an object of ids, each with "notes", and optionally "type" ("effect" or "music"),
// "wave" ("sine", "triangle", "square", "saw"), "volume" (0 to 1, the clip's own) and "loop" (plays and loops
// from the start). A bad entry is reported with `source` and its id and left out; the others stay.
std::vector<SoundInfo> ParseSoundTable(std::string_view text, std::string_view source);
// The table file; none with an error when it cannot be read.
std::vector<SoundInfo> LoadSoundTable(const std::filesystem::path& file);
// Where the table stands in the content folder.
inline constexpr const char* kSoundTablePath = "sounds/sounds.json";

}  // namespace zirra
