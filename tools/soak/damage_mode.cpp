// Damages each save file and the preference store in turn, in every way a disk or a hand can, then starts the
// game on it: it must start and play, keep the other files' progress, and set an unreadable file aside.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/save/save_manager.h"
#include "modes.h"
#include "platform/files.h"
#include "random_play.h"

namespace zirra::soak {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Every value of a document changed by `change`, leaves and containers alike, from the leaves up.
json Rewrite(const json& value, const std::function<json(const json&)>& change) {
    json out = value;
    if (out.is_object())
        for (auto& [key, item] : out.items()) item = Rewrite(item, change);
    else if (out.is_array())
        for (auto& item : out) item = Rewrite(item, change);
    return change(out);
}

// What lengthening may add to a file in all: twice what a save may hold, so that a file with enough texts and lists
// crosses the limit, while the nesting (a grid is a list of lists of texts) cannot multiply it without end.
constexpr size_t kLengthenBudget = 2 * kDurableFileLimit;

// Every text made 20,000 letters long and every list repeated to 200 entries, from the leaves up, until `budget`
// bytes have been added.
json Lengthen(const json& value, size_t& budget) {
    constexpr size_t kLongText = 20000, kLongList = 200;
    if (value.is_string()) {
        if (budget < kLongText) return value;
        budget -= kLongText;
        return std::string(kLongText, 'Z');
    }
    json out = value;
    if (out.is_object())
        for (auto& [key, item] : out.items()) item = Lengthen(item, budget);
    if (out.is_array() && !out.empty()) {
        for (auto& item : out) item = Lengthen(item, budget);
        std::vector<size_t> sizes;
        for (const auto& item : out) sizes.push_back(item.dump().size() + 1);
        for (size_t i = 0, n = out.size(); out.size() < kLongList && sizes[i % n] <= budget; ++i) {
            budget -= sizes[i % n];
            out.push_back(out[i % n]);
        }
    }
    return out;
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string& bytes, std::mt19937_64& random)> apply;
};

std::string Structured(const std::string& bytes, const std::function<json(const json&)>& change) {
    const json doc = json::parse(bytes, nullptr, false);
    return doc.is_discarded() ? std::string() : Rewrite(doc, change).dump();
}

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"emptied", [](const std::string&, auto&) { return std::string(); }},
        {"cut short", [](const std::string& b, auto&) { return b.substr(0, b.size() / 2); }},
        {"noise",
         [](const std::string& b, auto& random) {
             std::string out(std::max<size_t>(b.size(), 64), '\0');
             for (char& c : out) c = char(random());
             return out;
         }},
        {"nested deep", [](const std::string&, auto&) { return std::string(200000, '[') + std::string(200000, ']'); }},
        {"nested deep in a key",
         [](const std::string&, auto&) {
             std::string out;
             for (int i = 0; i < 50000; ++i) out += "{\"a\":";
             return out + "1" + std::string(50000, '}');
         }},
        {"wrong types",
         [](const std::string& b, auto&) {
             return Structured(b, [](const json& v) -> json {
                 if (v.is_number()) return "seven";
                 if (v.is_string()) return 7;
                 if (v.is_boolean()) return "yes";
                 if (v.is_array()) return json::object({{"x", 1}});
                 if (v.is_object()) return json::array({1, "two"});
                 return v;
             });
         }},
        {"wrong types inside",
         [](const std::string& b, auto&) {
             const json doc = json::parse(b, nullptr, false);
             if (!doc.is_object()) return std::string();
             json out = doc;
             for (auto& [key, item] : out.items())
                 item = Rewrite(item, [](const json& v) -> json {
                     if (v.is_number()) return "seven";
                     if (v.is_string()) return json::array();
                     if (v.is_boolean()) return 1;
                     return v;
                 });
             return out.dump();
         }},
        {"huge numbers",
         [](const std::string& b, auto&) {
             return Structured(b, [](const json& v) -> json {
                 if (v.is_number_integer()) return int64_t(9223372036854775807LL);
                 if (v.is_number_float()) return 1e300;
                 return v;
             });
         }},
        {"negative numbers",
         [](const std::string& b, auto&) {
             return Structured(b, [](const json& v) -> json { return v.is_number() ? json(-1000000000) : v; });
         }},
        {"long lists and texts",
         [](const std::string& b, auto&) {
             const json doc = json::parse(b, nullptr, false);
             if (doc.is_discarded()) return std::string();
             size_t budget = kLengthenBudget;
             return Lengthen(doc, budget).dump();
         }},
        {"short lists",
         [](const std::string& b, auto&) {
             return Structured(b, [](const json& v) -> json { return v.is_array() ? json::array() : v; });
         }},
    };
    return damages;
}

// False, with nothing thrown, when the copy could not be made (the base folder taken away, a full disk).
bool CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::remove_all(to, error);
    fs::create_directories(to, error);
    if (!error) fs::copy(from, to, fs::copy_options::recursive, error);
    return !error;
}

// The document with every list in a fixed order: progress is the same whatever order a manager writes its lists in.
json Canonical(const json& value) {
    json out = value;
    if (out.is_object())
        for (auto& [key, item] : out.items()) item = Canonical(item);
    if (out.is_array()) {
        for (auto& item : out) item = Canonical(item);
        std::sort(out.begin(), out.end(), [](const json& a, const json& b) { return a.dump() < b.dump(); });
    }
    return out;
}

// The files each scene reads when it opens (the preference store, read by all, is the home's here), and with them
// the scene a damaged file is opened in. Every one must be there after the first play.
struct SceneFiles {
    const char* scene;
    std::vector<const char*> files;
};
const SceneFiles kSceneFiles[] = {
    {"main",
     {"preferences.json", "files/SaveFiles/currency.json", "files/SaveFiles/sound.json",
      "files/SaveFiles/wordsearch.json"}},
    {"connect", {"files/SaveFiles/wordconnect.json"}},
    {"blocks",
     {"files/SaveFiles/wordblocks.json", "files/SaveFiles/wordblocks_gift.json",
      "files/SaveFiles/wordblocks_themes.json"}},
    {"pack",
     {"files/SaveFiles/puzzle_pack.json", "files/SaveFiles/pack_wordsearch.json",
      "files/SaveFiles/pack_wordconnect.json", "files/SaveFiles/pack_wordblocks.json"}},
    {"idle",
     {"filesWallet_Stats.text", "filesVillage_Stats.text", "filesTalent_Stats.text", "filesSubHeroes_Stats.text",
      "filesMainHero_Stats.text", "filesInventory_Stats.text", "filesEnemy_Stats.text", "filesBoost_Stats.text",
      "filesArtifact_Stats.text", "filesAchievement_Stats.text", "filesAccountProfile_Stats.text"}},
};

// The scene that reads `file` as it opens; the home for a file no table names.
const char* SceneReading(const std::string& file) {
    for (const SceneFiles& scene : kSceneFiles)
        for (const char* name : scene.files)
            if (file == name) return scene.scene;
    return "main";
}

bool Readable(const std::string& bytes) {
    return json::parse(bytes, nullptr, false).is_object();
}

}  // namespace

int DamageMode(const Args& args) {
    const ScratchFolder baseFolder("damage-base", args.seed);
    const fs::path& base = baseFolder;
    {
        // A player with some progress in every file.
        RandomPlayOptions options;
        options.seed = args.seed;
        options.dataDir = base;
        RandomPlay play(options);
        // Random play, then a while in every scene, so that each one has written its files.
        bool ok = play.Begin() && play.Play(400);
        for (const SceneFiles& scene : kSceneFiles) {
            if (!ok) break;
            play.world()->LoadScene(scene.scene);
            ok = play.Play(10);
        }
        ok = ok && play.Quit();
        if (!ok) {
            fmt::print(stderr, "zirra-soak damage: the first play failed: {}; repeat with --seed {}\n", play.failure(),
                       args.seed);
            return 1;
        }
    }
    const auto baseline = SavedFiles(base);
    for (const SceneFiles& scene : kSceneFiles)
        for (const char* file : scene.files)
            if (!baseline.count(file)) {
                fmt::print(stderr, "zirra-soak damage: the first play left no {}; repeat with --seed {}\n", file,
                           args.seed);
                return 1;
            }
    struct Case {
        std::string file;
        const Damage* damage;
    };
    std::vector<Case> cases;
    for (const auto& [file, bytes] : baseline)
        for (const Damage& damage : Damages()) cases.push_back({file, &damage});
    std::mt19937_64 random(args.seed);
    std::shuffle(cases.begin(), cases.end(), random);
    if (args.rounds > 0 && size_t(args.rounds) < cases.size()) cases.resize(size_t(args.rounds));

    const ScratchFolder dataFolder("damage", args.seed), controlFolder("damage-control", args.seed);
    const fs::path &data = dataFolder, &control = controlFolder;
    std::atomic<int> round = 0;
    const Watchdog watchdog([&] {
        const Case& c = cases[size_t(std::max(round.load(), 1)) - 1];
        return fmt::format("zirra-soak damage: {} {}: hung; repeat with --seed {} --rounds {}", c.file, c.damage->name,
                           args.seed, round.load());
    });
    for (const Case& c : cases) {
        ++round;
        auto fail = [&](const std::string& what) {
            fmt::print(stderr, "zirra-soak damage: {} {}: {}; repeat with --seed {} --rounds {}\n", c.file,
                       c.damage->name, what, args.seed, round.load());
            return 1;
        };
        if (args.verbose) {
            // Named before it runs, so that a crash says which case it was.
            fmt::print("{} {}: ", c.file, c.damage->name);
            std::fflush(stdout);
        }
        if (!CopyFolder(base, data)) return fail("cannot copy the played data folder");
        const std::string damaged = c.damage->apply(baseline.at(c.file), random);
        std::ofstream(data / c.file, std::ios::binary | std::ios::trunc) << damaged;

        const std::string stem = fs::path(c.file).filename().string();
        const char* scene = SceneReading(c.file);
        RandomPlayOptions options;
        options.seed = random();
        options.inputs = 120;
        options.dataDir = data;
        options.scene = scene;
        options.tolerated = [&stem](const std::string& text) { return text.find(stem) != std::string::npos; };
        // Started in the scene that reads the file and left at once, beside an undamaged copy started the same way: the
        // other files come out as the undamaged copy's do (time-based keys change alike in both).
        auto startAndLeave = [&](const fs::path& folder) {
            RandomPlayOptions home = options;
            home.dataDir = folder;
            RandomPlay first(home);
            const bool ok = first.Begin() && first.Quit();
            return ok ? std::string() : first.failure();
        };
        if (const std::string failure = startAndLeave(data); !failure.empty()) return fail(failure);
        if (!CopyFolder(base, control)) return fail("cannot copy the played data folder");
        if (const std::string failure = startAndLeave(control); !failure.empty()) return fail("undamaged: " + failure);
        const auto after = SavedFiles(data), expected = SavedFiles(control);
        for (const auto& [file, bytes] : expected) {
            if (file == c.file) continue;
            const auto it = after.find(file);
            if (it == after.end()) return fail(file + " is gone");
            const json want = json::parse(bytes, nullptr, false), now = json::parse(it->second, nullptr, false);
            if (Canonical(want) != Canonical(now))
                return fail(file + " differs from the undamaged run's: " + it->second.substr(0, 300));
        }
        // And the game plays on.
        {
            RandomPlay play(options);
            if (!play.Run()) return fail(play.failure());
        }
        // The damaged bytes are never lost: still in place where nothing read them, else kept aside. A file above
        // the limit is refused however well it reads.
        const bool refused = !Readable(damaged) || damaged.size() > kDurableFileLimit ||
                             (c.file.rfind("files/SaveFiles/", 0) == 0 && NestingDepth(damaged) > kMaxSaveDepth);
        if (!damaged.empty() && refused && SavedFiles(data)[c.file] != damaged) {
            bool kept = false;
            std::error_code error;
            for (const auto& entry : fs::directory_iterator((data / c.file).parent_path(), error)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind(stem + ".unreadable-", 0) == 0) {
                    std::ifstream in(entry.path(), std::ios::binary);
                    kept = kept || std::string(std::istreambuf_iterator<char>(in), {}) == damaged;
                }
            }
            if (!kept) return fail("the unreadable file was replaced without being kept aside");
        }
        if (args.verbose)
            fmt::print("fine\n");
        else if (round % 25 == 0)
            fmt::print("zirra-soak damage: seed {}, {} of {} damaged files fine\n", args.seed, round.load(),
                       cases.size());
        std::fflush(stdout);
    }
    fmt::print("zirra-soak damage: {} damaged files, seed {}, the game started and played on every one\n", cases.size(),
               args.seed);
    return 0;
}

}  // namespace zirra::soak
