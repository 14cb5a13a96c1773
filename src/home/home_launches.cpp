/*
 * Starts play from the home screen's buttons. Most handlers note the chosen mode or level on the
 * GameManager hub, and the board launches then pass a save id, a level number and often a word
 * count to the word-search manager. The Play_ methods for challenge and daily boards read the
 * level or date back from the hub, so it must be stored there before they run. A replay that costs
 * a video takes a longer path: RequestVideo arms a flag and shows the video, its callback enters a
 * RewardClosed_ method, and FinishVideoReplay decides whether play begins.
 */
#include "home/home_manager.h"

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/draw/art_library.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/screen_manager.h"
#include "home/home_rules.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/localization.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::home {

namespace {

using State = GameManager::GameState;

// Each placement name is used twice, once when the video is requested and again when its outcome
// is recorded. Both sides share the constant so that the two records carry the same name.
constexpr const char* kChallengePlacement = "RV_home_challenge_level_playbutton";
constexpr const char* kDailyPlacement = "RV_home_dailychallenge_playbutton_previous";
constexpr const char* kJourneyPlacement = "RV_home_journey_playbutton_previous";

// The result may be null, so callers test it before starting a board.
wordsearch::WordSearchGameManager* Game() {
    return wordsearch::WordSearchGameManager::Instance();
}

// The game screen's mode caption: the text of `key` in the player's language, with "{0}" filled in by `value`.
void Caption(World& world, const Ref<Text>& caption, const std::string& key, Color color,
             const std::string& value = {}) {
    // The caption is optional: without a text object nothing is looked up. Without the
    // localization service the key itself is shown.
    Text* t = caption.get();
    if (!t) return;
    const Localization* texts = world.services().Get<Localization>();
    std::string text = texts ? texts->Text(key) : key;
    // Only the first "{0}" is replaced, and 3 is the length of that mark. A text "Day {0}" with
    // the value "5 May" becomes "Day 5 May"; with the default empty value the mark is simply
    // removed.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    t->SetText(std::move(text));
    t->SetColor(color);
}

}  // namespace

// --- Mode only ---

void HomeManager::Play_GameMode(int gameMode) {
    if (GameManager* hub = GameManager::Instance()) hub->game_mode = gameMode;
    Pulse();
    StatusPlay();
}

// Unlike Play_GameMode, this only records the mode: there is no vibration and the game status
// stays as it was.
void HomeManager::Click_Play_GameMode(int gameMode) {
    if (GameManager* hub = GameManager::Instance()) hub->game_mode = gameMode;
}

void HomeManager::ClickTutorial(int /*tutorialType*/) {
    if (GameManager* hub = GameManager::Instance()) hub->game_mode = int(HubGameMode::Tutorial);
    Pulse();
    Report();
    StatusPlay();
}

// Chooses between the category mode and the tutorial by the stored tutorial flag. A missing store,
// a missing key or a value other than 1 all lead to the tutorial.
void HomeManager::ClickPlay() {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->game_mode_old = 0;
    const Preferences* store = Prefs();
    if (store && store->HasKey("complete_the_tutorial") && store->GetInt("complete_the_tutorial") == 1) {
        Play_GameMode(int(HubGameMode::Category));
    } else {
        if (hub) {
            hub->game_mode = int(HubGameMode::Tutorial);
            // The tutorial type has to be put on the hub here, because ClickTutorial ignores its
            // argument.
            hub->tutorialType = 0;
        }
        ClickTutorial(0);
    }
    Report();
    StatusPlay();
    Pulse();
}

void HomeManager::ClickPlay_SwipyMenu() {
    GameManager* hub = GameManager::Instance();
    if (hub) {
        // This 0 lasts only until ClickPlay below, which sets the category or tutorial mode in its
        // place.
        hub->game_mode = 0;
        hub->LogEvent_CloudAnalytics_click_home_play_mode_menu();
    }
    ClickPlay();
}

void HomeManager::Load_Ranking() {
    if (GameManager* hub = GameManager::Instance()) hub->game_mode = int(HubGameMode::Journey);
}

void HomeManager::Play_Challenge_Journey(int level) {
    if (GameManager* hub = GameManager::Instance()) hub->level_Journery = level;
    Report();
    StatusPlay();
}

// --- Launches ---

void HomeManager::OnLevelListItemClicked_Journey_Level(int levelIndex) {
    if (GameManager* hub = GameManager::Instance()) hub->game_mode = int(HubGameMode::Journey);
    // The level list's index goes to the game unchanged, and the same index picks the background
    // on the next line.
    if (auto* game = Game()) game->StartLevel_SaveID(kJourneySaveId, levelIndex);
    ChangeGamePlayBG(levelIndex);
    if (lists.levelMapPrepare) lists.levelMapPrepare();
}

void HomeManager::OnLevelListItemClicked_Lyrics_Master(const std::string& saveID) {
    // The category is made active before the levels screen is shown, so a screen that reads it
    // while opening gets the new one.
    if (auto* game = Game()) game->SetActiveCategory_SaveID(saveID);
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show("levels");
}

void HomeManager::Click_Challenge_Level(int level) {
    GameManager* hub = GameManager::Instance();
    // The level is stored first because Play_Challenge_Level takes its number from the hub, either
    // right away or later from the video's callback.
    if (hub) hub->level_Challenge = level;
    const Preferences* store = Prefs();
    // A level counts as cleared when its own stored value is above zero. For level 7 the key is
    // "complete_ChallengeLevel_7"; a value of 0 starts the board at once and 1 asks for a video.
    // Without a store the level counts as not cleared.
    if (!store || store->GetInt("complete_ChallengeLevel_" + std::to_string(level)) <= 0) {
        Play_Challenge_Level();
        if (hub) hub->SetGameStatus(State::Play_ChallengeLevel);
    } else {
        // A cleared level is replayed only after a video.
        Click_Challenge_Level_Show_Ads();
    }
    if (hub) hub->LogEvent_CloudAnalytics_EventPlayChallengeMode_Ads();
    Report();
    StatusPlay();
}

// Takes no argument so that a first play and a paid replay can share it. The level comes from the
// hub, and is 0 when there is no hub.
void HomeManager::Play_Challenge_Level() {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->game_mode = int(HubGameMode::Challenge);
    const int n = hub ? hub->level_Challenge : 0;
    if (auto* game = Game()) game->StartCasual_SaveID(kChallengeSaveId, n, ChallengeWordCount(n));
    Caption(world(), text_GameModeInfo, "GameMode_Challenge_ID", kChallengeCaption);
    Report();
    StatusPlay();
}

// Song levels start directly: no cleared mark is looked up and no video is asked for.
void HomeManager::Click_Song_Challenge_Level(int level) {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->level_Challenge = level;
    Play_Song_Challenge_Level();
    if (hub) {
        hub->SetGameStatus(State::Play_ChallengeLevel);
        hub->LogEvent_CloudAnalytics_EventPlayChallengeMode_Ads();
    }
    Report();
    StatusPlay();
}

void HomeManager::Play_Song_Challenge_Level() {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->game_mode = int(HubGameMode::Challenge);
    const int n = hub ? hub->level_Challenge : 0;
    // The save id is derived from the level here, while the plain challenge boards use one fixed
    // id and tell their levels apart by the number passed with it.
    if (auto* game = Game()) game->StartCasual_SaveID(SongChallengeSaveId(n), n, SongChallengeWordCount(n));
    Caption(world(), text_GameModeInfo, "GameMode_Challenge_ID", kChallengeCaption);
    // The song board is shown without the top picture. ChangeGamePlayBG and Play_DailyChallenge
    // switch it on again for their own boards.
    if (Image* top = imageGamePlayBG_Top.get()) top->node().SetActive(false);
    Report();
    StatusPlay();
}

void HomeManager::Click_DailyChallenge() {
    if (Preferences* store = Prefs()) {
        // Opening the daily challenge also marks the tutorial as complete, so a later ClickPlay
        // goes to the category mode.
        store->SetInt("complete_the_tutorial", 1);
        store->Save();
    }
    GameManager* hub = GameManager::Instance();
    if (hub) hub->game_mode_old = int(HubGameMode::DailyChallenge);
    // The video icon on the button is itself the test for needing a video, so code that shows or
    // hides the icon also changes what a click does. With no icon in the scene the board starts
    // without a video.
    const bool needsVideo = imageAdsPlayDailyChallenge && imageAdsPlayDailyChallenge->activeSelf();
    // The order of these cases matters: a running countdown blocks everything, then a day that
    // cannot be played is refused, and only after that is a video offered. Nobody is asked to
    // watch a video for a day that would not start.
    if (switch_Timer_Daily_Challenge) {
        // The month is done: the button only counts down.
    } else if (hub && !DayPlayable(hub->date_DailyChallenge)) {
        // A day after today is never started, whatever the selection holds.
        LogInfo("The daily board of a day after today is not open yet");
    } else if (needsVideo) {
        Click_Daily_Challenge_PreviousDays();
    } else {
        Play_DailyChallenge();
        if (hub) hub->LogEvent_CloudAnalytics_EventPlayDailyMode();
        Report();
        StatusPlay();
    }
    Pulse();
}

void HomeManager::Click_DailyChallenge_SwipyMenu() {
    if (GameManager* hub = GameManager::Instance()) hub->game_mode = int(HubGameMode::DailyChallenge);
    Report();
    Click_DailyChallenge();
}

void HomeManager::Play_DailyChallenge() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    hub->game_mode = int(HubGameMode::DailyChallenge);
    const Date day = hub->date_DailyChallenge;
    // The day is tested again because this method is also entered from the video's callback, not
    // just from the button. By this point the mode has already changed to daily, even if the
    // method returns here.
    if (!DayPlayable(day)) return;
    if (Image* top = imageGamePlayBG_Top.get()) top->node().SetActive(true);
    // The board's level is derived from the date, and the same number selects the background.
    const int level = DailyLevel(day);
    ChangeGamePlayBG(level);
    if (auto* game = Game()) game->StartCasual_SaveID(kDailySaveId, level, DailyWordCount(day));
    // The caption must be written after ChangeGamePlayBG, which empties that text.
    Caption(world(), text_GameModeInfo, "GameMode_Daily_ID", kDailyCaption, FormatDay(day));
    Report();
    StatusPlay();
}

// --- Backgrounds ---

void HomeManager::ChangeGamePlayBG(int levelIndex) {
    // Showing the picture and emptying the caption happen before the checks, so they take effect
    // even for a negative level or an empty picture list. Callers that want a caption set it
    // afterwards.
    if (Image* top = imageGamePlayBG_Top.get()) top->node().SetActive(true);
    if (Text* t = text_GameModeInfo.get()) t->SetText("");
    if (spriteGamePlayBG_Top.empty() || levelIndex < 0) return;
    // Levels beyond the list wrap around: with ten pictures, level 23 gives 3, which is then
    // remapped. The empty list was turned away above, so the division is never by zero.
    int i = levelIndex % int(spriteGamePlayBG_Top.size());
    i = RemapGamePlayBG(i);
    // The remapped index is tested against both lists, since it may lie past the end of either
    // one. In that case the previous picture and colour stay.
    if (i >= int(spriteGamePlayBG_Top.size()) || i >= int(colorGamePlayBG_Bottom.size())) {
        LogWarning("No game background {} for level {}", i, levelIndex);
        return;
    }
    if (Image* top = imageGamePlayBG_Top.get())
        if (auto* library = world().services().Get<ArtLibrary>())
            top->SetSprite(library->Find(spriteGamePlayBG_Top[size_t(i)]));
    if (Image* bottom = imageGamePlayBG_Bottom.get()) bottom->SetColor(colorGamePlayBG_Bottom[size_t(i)]);
}

void HomeManager::ChangeGamePlayBG_Category(int levelIndex) {
    // Here the checks come first, so a bad level or an empty list leaves the picture and the
    // caption untouched.
    if (spriteGamePlayBG_Top.empty() || colorGamePlayBG_Bottom.empty() || levelIndex < 0) return;
    if (Image* top = imageGamePlayBG_Top.get()) {
        top->node().SetActive(true);
        if (auto* library = world().services().Get<ArtLibrary>())
            top->SetSprite(library->Find(spriteGamePlayBG_Top[size_t(levelIndex) % spriteGamePlayBG_Top.size()]));
    }
    // The colour wraps by its own list's length and no remapping is applied. With 12 pictures and
    // 10 colours, level 11 takes picture 11 and colour 1.
    if (Image* bottom = imageGamePlayBG_Bottom.get())
        bottom->SetColor(colorGamePlayBG_Bottom[size_t(levelIndex) % colorGamePlayBG_Bottom.size()]);
    if (Text* t = text_GameModeInfo.get()) t->SetText("");
}

// --- Replays for a video ---

namespace {

// Asks for a video; nothing happens when none is ready.
bool RequestVideo(HomeManager& home, const char* placement, void (HomeManager::*callback)(bool)) {
    Ads* ads = home.world().services().Get<Ads>();
    if (!ads || !ads->IsRewardedVideoAvailable()) return false;
    // The flag is armed before the video is shown, because the callback pays out only if it finds
    // the flag set.
    home.switchRewardAds_DailyChallenge_PreviousDays = true;
    if (GameManager* hub = GameManager::Instance()) {
        hub->switch_Ads_playing = true;
        hub->Record_RV_Placement(placement);
    }
    // The callback keeps a Ref and resolves it when the video ends, so nothing is called on a
    // controller that the Ref no longer finds.
    ads->ShowRewardedVideo([self = Ref<HomeManager>(home), callback](bool completed) {
        if (HomeManager* h = self.get()) (h->*callback)(completed);
    });
    return true;
}

}  // namespace

void HomeManager::Click_Challenge_Level_Show_Ads() {
    RequestVideo(*this, kChallengePlacement, &HomeManager::RewardClosed_Challenge_Level_NoCooldownTimes_Ads);
}

void HomeManager::Click_Daily_Challenge_PreviousDays() {
    RequestVideo(*this, kDailyPlacement, &HomeManager::RewardClosed_DailyChallenge_NoCooldownTimes_Ads);
}

void HomeManager::Click_Journey_Show_Ads() {
    RequestVideo(*this, kJourneyPlacement, &HomeManager::RewardClosed_Journey_NoCooldownTimes_Ads);
}

void HomeManager::FinishVideoReplay(bool completed, const char* placement, bool opensDay,
                                    const std::function<void(GameManager&)>& tellHub,
                                    const std::function<void()>& play) {
    GameManager* hub = GameManager::Instance();
    // The showing is recorded for every outcome, while the earned record below needs a video
    // watched to the end and the flag set.
    if (hub) hub->Record_Analytics_ad_rewarded_shown(placement);
    if (completed && switchRewardAds_DailyChallenge_PreviousDays) {
        // The day is opened and saved before the board starts. This step applies to the daily
        // replay alone; the challenge and journey replays pass false for opensDay.
        if (Preferences* store = Prefs(); opensDay && store && hub) {
            const std::string key = DayStateKey(hub->date_DailyChallenge);
            // A day already won keeps its state.
            if (store->GetInt(key, -1) != kWonDay) store->SetInt(key, kOpenedByVideo);
            store->Save();
        }
        if (hub) {
            tellHub(*hub);
            hub->Record_Analytics_ad_rewarded_earned(placement);
        }
        // Play begins even without a hub, after the hub, if there is one, has been told its
        // status.
        play();
        Report();
        StatusPlay();
    } else if (!completed && switchRewardAds_DailyChallenge_PreviousDays) {
        switchRewardAds_DailyChallenge_PreviousDays = false;
    }
    // Runs on every path, since RequestVideo set switch_Ads_playing when it showed the video and
    // an early close has to release it too.
    if (hub) hub->Delay_Switch_Ads_playing_false();
}

void HomeManager::RewardClosed_Challenge_Level_NoCooldownTimes_Ads(bool completed) {
    LogInfo("Closed rewarded from:  -> Completed {}", completed ? "True" : "False");
    FinishVideoReplay(
        completed, kChallengePlacement, false,
        [](GameManager& hub) {
            hub.SetGameStatus(State::Play_ChallengeLevel);
            hub.LogEvent_CloudAnalytics_EventPlayChallengeMode_Ads();
        },
        [this] { Play_Challenge_Level(); });
}

void HomeManager::RewardClosed_DailyChallenge_NoCooldownTimes_Ads(bool completed) {
    FinishVideoReplay(
        completed, kDailyPlacement, true,
        [](GameManager& hub) {
            hub.SetGameStatus(State::Play_DailyChallenge_PreviousDays);
            hub.LogEvent_CloudAnalytics_EventPlayDailyMode_Ads();
        },
        [this] { Play_DailyChallenge(); });
}

// This replay only puts the hub in journey mode and starts no board itself, unlike the challenge
// and daily replays.
void HomeManager::RewardClosed_Journey_NoCooldownTimes_Ads(bool completed) {
    LogInfo("Closed rewarded from:  -> Completed {}", completed ? "True" : "False");
    FinishVideoReplay(
        completed, kJourneyPlacement, false,
        [](GameManager& hub) {
            hub.SetGameStatus(State::Play_DailyChallenge_PreviousDays);
            hub.LogEvent_CloudAnalytics_EventPlayDailyMode_Ads();
        },
        [this] { Click_Play_GameMode(int(HubGameMode::Journey)); });
}

// Does its own day bookkeeping instead of going through FinishVideoReplay, so a change to the
// state key or to the rule that keeps a won day must be made in both places.
void HomeManager::CompleteMethod(bool completed) {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->Record_Analytics_ad_rewarded_shown(kDailyPlacement);
    if (completed && switchRewardAds_DailyChallenge_PreviousDays) {
        if (Preferences* store = Prefs(); store && hub) {
            const std::string key = DayStateKey(hub->date_DailyChallenge);
            if (store->GetInt(key, -1) != kWonDay) store->SetInt(key, kOpenedByVideo);
            store->Save();
        }
        if (hub) {
            hub->SetGameStatus(State::Play_DailyChallenge_PreviousDays);
            hub->LogEvent_CloudAnalytics_EventPlayDailyMode_Ads();
            hub->Record_Analytics_ad_rewarded_earned(kDailyPlacement);
        }
    }
    Play_GameMode(int(HubGameMode::Challenge));
}

}  // namespace zirra::home
