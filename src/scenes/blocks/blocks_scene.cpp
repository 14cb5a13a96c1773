/*
 * Sets up the word-blocks game, either as a scene of its own or inside a frame that another scene
 * has made. HostBlocksGame reads the tables and adds the theme and game managers to the frame;
 * BuildBlocks calls it, then adds the daily gifts, the backdrop, the screens and the popups. Each
 * step binds to what earlier ones left in BlocksScene, so their order matters. The click sounds
 * come last, because they go on the buttons that exist by then.
 */
#include "scenes/blocks/blocks_scene.h"

#include <filesystem>

#include "engine/data/folders.h"
#include "engine/input/event_system.h"
#include "engine/ui/controls/button.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "scenes/blocks/blocks_content.h"
#include "scenes/main/main_scene.h"
#include "wordblocks/gift/daily_gift_manager.h"
#include "wordblocks/themes/theme_manager.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra {

namespace {

namespace fs = std::filesystem;

// On the game's main screen the back key leads back to the other games, as its back button does; elsewhere the
// screens and popups take it as usual.
struct BackToGames final : Component {
protected:
    // The handler returns false to pass the key on and true once it has used it. An open popup is
    // tested before the screen, so the key closes that popup first, even over "main".
    void Start() override {
        EventSystem* events = EventSystem::Of(world());
        if (!events) return;
        Ref<BackToGames> self = *this;
        events->backHandlers().Add(*this, [self] {
            if (!self || !ScreenManager::Exists()) return false;
            if (PopupManager::Exists() && !PopupManager::Instance()->activePopups().empty()) return false;
            if (ScreenManager::Instance()->CurrentScreenId() != "main") return false;
            self->world().LoadScene(kMainScene);
            return true;
        });
    }
};

// With an empty content path the packs and the extra-words file keep the defaults of Settings; the
// hints and the rewards come from the table either way.
wordblocks::WordBlocksGameManager::Settings GameSettings(const fs::path& content, const BlocksContent& table) {
    wordblocks::WordBlocksGameManager::Settings settings;
    if (!content.empty()) {
        settings.packInfos = wordblocks::LoadPacks(content / "wordblocks");
        settings.extraWordsFile = DictionaryFile(content);
    }
    settings.hintInfos = table.hints;
    settings.packCompleteReward = table.packReward;
    settings.extraWordsAmount = table.extraWordLetters;
    settings.extraWordsReward = table.extraWordsReward;
    return settings;
}

}  // namespace

// Leaves gift and controller null: the caller makes the first if it wants daily gifts, and
// BuildBlocksGameScreen sets the second. A host passes its own saveId to keep its progress apart
// from the scene's, which uses kDefaultSaveId.
BlocksScene HostBlocksGame(WordGameScene frame, const std::string& saveId) {
    BlocksScene blocks;
    blocks.frame = frame;
    const ContentFolder* content = frame.managers->world().services().Get<ContentFolder>();
    const fs::path folder = content ? content->path : fs::path();
    blocks.table = LoadBlocksContent(folder / "wordblocks");
    Node& managers = *blocks.frame.managers;
    blocks.themes =
        &managers.AddChild("themes").Add<wordblocks::ThemeManager>(BlocksThemeIds(), BlocksThemes(blocks.table.skins));
    blocks.game = &managers.AddChild("wordblocks")
                       .Add<wordblocks::WordBlocksGameManager>(GameSettings(folder, blocks.table), saveId);
    // The game's sound ids, as the sound table spells them.
    SoundManager* sound = blocks.frame.sound;
    // The sound manager is held as a plain pointer, so its life token is watched beside it, and a
    // sound asked for after the manager has gone is dropped. The frame must have a sound manager
    // at this point.
    blocks.game->playSound = [sound, life = std::weak_ptr<const void>(sound->LifeToken())](const std::string& id) {
        if (life.expired()) return;
        // Works on a copy, as the id is const: "level_done", say, is played as "level-done".
        std::string name = id;
        for (char& c : name)
            if (c == '_') c = '-';
        sound->Play(name);
    };
    return blocks;
}

namespace {

void BuildBlocks(Scene& scene) {
    BlocksScene blocks = HostBlocksGame(BuildWordGameScene(scene, kBlocksScene, "blocks"),
                                        wordblocks::WordBlocksGameManager::kDefaultSaveId);
    Node& managers = *blocks.frame.managers;
    const BlocksContent& table = blocks.table;
    blocks.gift = &managers.AddChild("daily gift").Add<wordblocks::DailyGiftManager>(table.gifts);
    blocks.gift->manager = *blocks.game;
    BuildBlocksBackdrop(blocks);
    BuildBlocksGameScreen(blocks);
    BuildBlocksMenuScreens(blocks);
    BuildBlocksPopups(blocks);
    managers.Add<BackToGames>();
    // Every button clicks; the next-level button's own click is the controller's.
    for (Button* button : blocks.frame.canvas->GetAllInChildren<Button>(true))
        if (button->node().name() != "button" || button->node().parent()->name() != "next")
            button->node().Add<ButtonSound>().soundId = "button-click";
}

}  // namespace

void RegisterBlocksScene(World& world) {
    world.RegisterScene(kBlocksScene, BuildBlocks);
}

}  // namespace zirra
