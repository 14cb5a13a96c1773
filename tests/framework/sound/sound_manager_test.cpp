/*
 * Drives a SoundManager against a fake audio device and looks at the nodes, sources and voices it
 * creates. Start() builds the manager from the small table in infos, or from the shipped one when
 * infos is empty, and runs a frame; stored switches must be in storage before that. A sound then
 * lasts until the test erases its voice from the device, and a few frames later its node is gone.
 * Other tests cover the table parser alone and compare the ids named in the game code with the
 * shipped table.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "../fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/data/folders.h"
#include "engine/ui/controls/button.h"
#include "framework/save/save_manager.h"

namespace zirra {
namespace {

// A device whose voices play until the test ends them.
struct FakeDevice : AudioDevice {
    // The voices now sounding. Erasing a number here is how a test lets a sound come to its end,
    // since IsPlaying looks it up.
    std::set<int> playing;
    std::vector<bool> loops;
    // Voices are numbered from 1 and no number is reused, so this is also the count of sounds
    // started so far.
    int last = 0;
    bool audible() const override { return true; }
    int Play(const SoundClip&, float, bool loop) override {
        loops.push_back(loop);
        playing.insert(++last);
        return last;
    }
    void Stop(int voice) override { playing.erase(voice); }
    void SetVolume(int, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    bool IsPlaying(int voice) const override { return playing.count(voice) != 0; }
    void StopAll() override { playing.clear(); }
};

struct Sounds : FrameworkFixture {
    const std::string file = "/data/SaveFiles/sound.json";
    // Members of this struct die before those of the base class, so without the reset in the
    // destructor the world would outlive the device.
    FakeDevice device;
    // One entry of each kind: an effect that plays once, music that loops and music that does not.
    std::vector<SoundInfo> infos = ParseSoundTable(R"({
        "pop":   {"notes": "C5 0.1"},
        "theme": {"type": "music", "loop": true, "notes": "C4 0.5"},
        "quiet": {"type": "music", "notes": "E4 0.5"}
    })",
                                                   "test");

    Sounds() { world->services().Provide<AudioDevice>(&device); }
    // The sources stop their voices as they go, so the world goes before the device.
    ~Sounds() override { world.reset(); }

    SoundManager& Start() {
        Node& root = world->activeScene().AddRoot("managers");
        root.Add<SaveManager>();
        auto& sounds = root.Add<SoundManager>(infos);
        // The looping music is expected to be running when Start returns, so the first frame is
        // run here.
        Frames(1);
        return sounds;
    }
    std::vector<std::string> Children(SoundManager& sounds) {
        std::vector<std::string> names;
        // A destroyed node can still be listed among the children for a while, so dead ones are
        // skipped.
        for (auto& child : sounds.node().children())
            if (child->IsAlive()) names.push_back(child->name());
        return names;
    }
};

TEST_F(Sounds, FirstStartHasBothSwitchesOnAndStartsTheLoopingMusic) {
    SoundManager& sounds = Start();
    EXPECT_TRUE(sounds.IsMusicOn);
    EXPECT_TRUE(sounds.IsSoundEffectsOn);
    EXPECT_EQ(Children(sounds), std::vector<std::string>{"sound_theme"});
    EXPECT_EQ(sounds.loopingAudioSources.size(), 1u);
    world->SetPaused(true);
    EXPECT_EQ(storage.files[file], R"({"is_music_on":true,"is_sound_effects_on":true})");
}

TEST_F(Sounds, EachOneShotHasItsOwnNodeUntilItEnds) {
    SoundManager& sounds = Start();
    sounds.Play("pop");
    sounds.Play("pop");
    sounds.Play("nothing");  // no such id: nothing
    EXPECT_EQ(Children(sounds), (std::vector<std::string>{"sound_theme", "sound_pop", "sound_pop"}));
    // The theme took voice 1 at the start, so the two pops are voices 2 and 3.
    device.playing.erase(2);
    device.playing.erase(3);
    Frames(2);
    EXPECT_EQ(Children(sounds), std::vector<std::string>{"sound_theme"});
    EXPECT_TRUE(sounds.playingAudioSources.empty());
}

TEST_F(Sounds, ASoundPlayedWithADelayWaitsAndThenPlays) {
    SoundManager& sounds = Start();
    const int before = device.last;
    sounds.Play("pop", false, 0.5f);
    // With a delay of 0.5 s, 15 frames at 60 a second are 0.25 s and 35 are about 0.58 s. The node
    // exists through the wait, but the device is asked for a voice only at the end of it.
    Frames(15);
    EXPECT_EQ(device.last, before);  // still waiting
    EXPECT_EQ(Children(sounds), (std::vector<std::string>{"sound_theme", "sound_pop"}));
    Frames(20);
    EXPECT_EQ(device.last, before + 1);
    device.playing.erase(device.last);
    Frames(2);
    EXPECT_EQ(Children(sounds), std::vector<std::string>{"sound_theme"});
}

TEST_F(Sounds, TheMusicSwitchStopsAndRestartsItsLoopsAndLeavesEffectsAlone) {
    storage.files[file] = R"({"is_music_on":false,"is_sound_effects_on":true})";
    SoundManager& sounds = Start();
    EXPECT_TRUE(Children(sounds).empty());  // the music switch was stored off
    sounds.Play("quiet");
    sounds.Play("pop");
    EXPECT_EQ(Children(sounds), std::vector<std::string>{"sound_pop"});

    // Switching music on starts the looping theme. "quiet", asked for while the switch was off, is
    // not made up for, so one source is counted.
    sounds.SetSoundTypeOnOff(SoundType::Music, true);
    sounds.SetSoundTypeOnOff(SoundType::Music, true);  // already on: nothing more starts
    EXPECT_EQ(sounds.loopingAudioSources.size(), 1u);
    sounds.SetSoundTypeOnOff(SoundType::Music, false);
    Frames(1);
    EXPECT_TRUE(sounds.loopingAudioSources.empty());
    EXPECT_EQ(Children(sounds), std::vector<std::string>{"sound_pop"});
    sounds.SetSoundTypeOnOff(SoundType::SoundEffect, false);  // stops the effect still playing
    sounds.Play("pop");
    EXPECT_TRUE(sounds.playingAudioSources.empty());
}

TEST_F(Sounds, AButtonPlaysItsSoundWhenClicked) {
    SoundManager& sounds = Start();
    Node& node = world->activeScene().AddRoot("button");
    auto& button = node.Add<Button>();
    // The id is set after Add has returned and no frame runs before the click, so the component
    // has to look at soundId when the button is clicked.
    node.Add<ButtonSound>().soundId = "pop";
    button.onClick.Invoke();
    EXPECT_EQ(Children(sounds), (std::vector<std::string>{"sound_theme", "sound_pop"}));
}

TEST_F(Sounds, ASwitchOfTheWrongTypeReadsAsOn) {
    // The text "no" is not a boolean, so it falls back to on, as at a first start, while the
    // proper false beside it is obeyed.
    storage.files[file] = R"({"is_music_on":"no","is_sound_effects_on":false})";
    SoundManager& sounds = Start();
    EXPECT_TRUE(sounds.IsMusicOn);
    EXPECT_FALSE(sounds.IsSoundEffectsOn);
}

// The sound ids the code under `src` plays by name: the literals handed to a play call or a button's sound, with
// '_' read as '-' as the word-blocks scene passes them on.
std::set<std::string> SoundIdsInCode(const std::filesystem::path& src) {
    // Group 1 holds the id of a play call, group 2 that of a soundId assignment. Ids with digits
    // or capitals, and ids put together at run time, are not matched. The raw string needs its own
    // delimiter because the pattern contains a closing bracket followed by a quote.
    static const std::regex call(
        R"re(\b(?:PlaySound|Sound|Play|playSound)\(\s*"([a-z][a-z_-]*)"|soundId\s*=\s*"([a-z][a-z_-]*)")re");
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            // Only one of the two groups takes part in a match. Play("coins_awarded") gives
            // "coins-awarded" once the underscores are replaced.
            std::string id = (*m)[1].matched ? (*m)[1].str() : (*m)[2].str();
            std::replace(id.begin(), id.end(), '_', '-');
            ids.insert(id);
        }
    }
    return ids;
}

TEST(SoundTable, BadEntriesAreReportedAndLeftOutWhileTheRestStay) {
    LogCapture log;
    auto infos = ParseSoundTable(R"({"a": {"notes": "C5 0.1"}, "b": {"notes": "H9 1"}, "c": {"type": "speech",
                                    "notes": "C5 0.1"}, "d": {"wave": "square", "volume": 3, "notes": "C5 0.1"}})",
                                 "sounds.json");
    // Entry "b" fails on its notes and "c" on its type. "d" stays although its volume of 3 is out
    // of range, and is cut down to 1. The size is asserted because the next lines index the list.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].id, "d");
    EXPECT_EQ(infos[1].clipVolume, 1);
    auto errors = log.Take(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].text.find("sounds.json: sound \"b\""), std::string::npos);
    EXPECT_NE(errors[1].text.find("\"c\""), std::string::npos);
}

TEST_F(Sounds, WithoutATableOfItsOwnItPlaysEverySoundThatTheGamesPlayFromTheShippedTable) {
    ContentFolder content{ZIRRA_CONTENT_DIR};
    world->services().Provide(&content);
    // An empty table makes the manager load the shipped one from the content folder provided
    // above.
    infos.clear();
    SoundManager& sounds = Start();
    EXPECT_TRUE(Texts().empty());
    std::set<std::string> ids;
    for (auto& info : sounds.soundInfos) {
        ids.insert(info.id);
        EXPECT_FALSE(info.audioClip->samples.empty()) << info.id;
    }
    // Every id the games' code names, as the word-blocks scene spells them; the first few prove the reading.
    const std::set<std::string> played = SoundIdsInCode(std::filesystem::path(ZIRRA_CONTENT_DIR).parent_path() / "src");
    // If the pattern stopped matching, the set would be empty and the loop over it below would
    // pass without checking anything. These known ids guard against that.
    for (const char* id :
         {"coin", "coins-awarded", "button-click", "hint-used", "level-complete", "letter-selected", "word-extra"})
        EXPECT_TRUE(played.count(id)) << id << " is not read from the code";
    for (const std::string& id : played) EXPECT_TRUE(ids.count(id)) << id << " has no sound";
    EXPECT_TRUE(ids.count("music"));
}

}  // namespace
}  // namespace zirra
