// The word-search popups of the main scene: the completed level, the continue offer at time-up, the pause, the
// letter choice, the unlock, the language, the shortages, the failed board and the category menu's choice.

#include <fmt/core.h>

#include "app/reward_ad_button.h"
#include "app/store_popup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"
#include "scenes/main/word_search_parts.h"
#include "scenes/main/word_search_screens.h"
#include "scenes/popups/coin_popups.h"
#include "wordsearch/difficulties.h"
#include "wordsearch/ui/category_selected_popup.h"
#include "wordsearch/ui/highlight_letter_popup.h"
#include "wordsearch/ui/level_completed_popup.h"
#include "wordsearch/ui/level_continue_popup.h"
#include "wordsearch/ui/select_language_popup.h"
#include "wordsearch/ui/unlock_category_popup.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {

using namespace wordsearch;

namespace {

// The frame of one popup: the veil, the card, the localised title on its ribbon, and a close button in the
// corner where the popup may be closed without a choice.
template <class P>
P& Frame(MainScene& main, const std::string& id, const char* titleKey, kit::Tone tone, Vec2 size, Node*& body,
         bool closeButton) {
    // The frame is made with an empty title because the text comes from the localisation key just
    // below. The body goes back to the caller through the reference argument, and the popup itself
    // is the return value.
    kit::PopupParts parts = kit::PopupFrame(*main.frame.popups, id + " popup", "", tone, size);
    P& popup = parts.node->Add<P>();
    popup.animContainer = parts.card;
    kit::Localize(*parts.title, titleKey);
    body = parts.body;
    // Popups built without this button, such as the completed level, the continue offer and the
    // pause, have to be left through one of their own choices.
    if (closeButton) {
        Node& close = Place(*parts.card, "close", {1, 1}, {-20, 40}, {100, 100});
        Ref<P> self = popup;
        kit::RoundButton(close, "button", kit::icons::Close, kit::Tone::Grey, [self] {
            if (P* p = self.get()) p->Hide(true);
        }).node->Stretch();
    }
    // Registers the popup under the id that the rest of the game shows it by. The node's name is
    // that id with " popup" added, so the two are not interchangeable.
    main.frame.AddPopup(id, popup);
    return popup;
}

// A chunky button across the body, `top` units below its top edge.
kit::ButtonParts Choice(Node& body, const char* name, const char* key, kit::Tone tone, float top,
                        std::function<void()> onClick, float width = 620, const std::string& prefix = {}) {
    // Place puts the node's centre at the given point, so half the height is added to `top`. With
    // `top` 410 the button's upper edge is 410 units below the body's, whatever the button height
    // is.
    Node& slot = Place(body, name, {0.5f, 1}, {0, -top - kit::sizes::Button / 2}, {width, kit::sizes::Button});
    auto parts = kit::ChunkyButton(slot, "button", "", tone, std::move(onClick));
    // The button fills its slot, so the slot is what has a position and a size. Callers that show,
    // hide or move a choice therefore take `node->parent()` and not the button's node.
    parts.node->Stretch();
    if (prefix.empty())
        kit::Localize(*parts.label, key);
    else
        kit::Localize(*parts.label, key, [prefix](const std::string& text) { return prefix + " " + text; });
    return parts;
}

// With a key the text wraps and is localised. Without one it starts empty on a single unwrapped
// line, for the popup or the caller to fill through the returned label.
Text& Line(Node& body, const char* name, float top, float height, float size, Color color, const char* key = nullptr) {
    Node& row = Place(body, name, {0.5f, 1}, {0, -top - height / 2}, {700, height});
    Text& text = kit::Label(row, "text", "", size, color);
    if (key) {
        text.SetWrap(true);
        kit::Localize(text, key);
    }
    return text;
}

// The box is larger than the glyph, 1.4 times as wide and 1.2 times as high, but stays centred on
// it. For size 190 at `top` 10 the box is 266 by 228 and its upper edge lies 9 units above the
// body's.
Node& Emoji(Node& body, const char* name, const std::string& emoji, float top, float size) {
    Node& row = Place(body, name, {0.5f, 1}, {0, -top - size / 2}, {size * 1.4f, size * 1.2f});
    kit::Glyph(row, "glyph", emoji, size);
    return row;
}

// Turns a popup's method into a button callback. It keeps a Ref and not the reference it was
// given, so a press that comes after the popup is gone is ignored.
template <class P>
std::function<void()> Call(P& popup, void (P::*method)()) {
    Ref<P> self = popup;
    return [self, method] {
        if (P* p = self.get()) (p->*method)();
    };
}

// The buttons are laid out in two shared places, at 410 and at 580, with three in each. All are
// built here, and the popup gets each slot so that it can show the ones that fit the moment; any
// two shown in the same place would overlap.
void BuildCompleted(MainScene& main) {
    Node* body = nullptr;
    auto& popup = Frame<LevelCompletedPopup>(main, "level_completed", "WordSearch_Completed_Title_ID", kit::Tone::Pink,
                                             {820, 900}, body, false);
    Emoji(*body, "trophy", "🏆", 10, 190);
    // Hung from the body's parent and not the body, with its centre 170 units above that node's
    // top edge, so the burst shows over the head of the popup.
    Node& confetti = Place(*body->parent(), "confetti", {0.5f, 1}, {0, 170}, {760, 140});
    kit::Glyph(confetti, "glyph", "🎉 ✨ 🎊", 90);
    popup.effectConfettiBurst = confetti;

    Node& rewards = Place(*body, "rewards", {0.5f, 1}, {0, -300}, {500, 100});
    popup.rewardsContainer = rewards;
    // The coin and key pills fill the same container and lie on top of each other, so the popup
    // needs both containers to choose between them. Each is 340 wide: the container's 500 less 80
    // at either side.
    const auto reward = [&](const char* name, const char* emoji, Ref<Node>& container, Ref<Text>& amount,
                            Ref<Text>& rate) {
        auto pill = kit::Pill(rewards, name, emoji, "", kit::colors::Paper, kit::colors::Ink);
        pill.node->Stretch({80, 0}, {80, 0});
        container = *pill.node;
        amount = *pill.value;
        // The rate sits outside the pill: its centre is 70 units past the right edge and it is 120
        // wide, so it starts 10 units clear of the pill.
        Node& ratio = Place(*pill.node, "rate", {1, 0.5f}, {70, 0}, {120, 90});
        rate = kit::Label(ratio, "text", "", kit::sizes::Body, kit::colors::Pink);
    };
    reward("coins", "🪙", popup.coinRewardContainer, popup.coinRewardAmountText, popup.rateCoinRewardsText_Ads);
    reward("keys", "🗝️", popup.keyRewardContainer, popup.keyRewardAmountText, popup.rateKeyRewardsText_Ads);

    // Both effects share the centre of the rewards row, so the coins or keys start from the amount
    // just won. They are added after the row and draw over it.
    Node& coinsFly = Place(*body, "coins effect", {0.5f, 1}, {0, -300}, {600, 120});
    kit::Glyph(coinsFly, "glyph", "🪙 🪙 🪙", 80);
    popup.effectCoinsAttraction = coinsFly;
    Node& keysFly = Place(*body, "keys effect", {0.5f, 1}, {0, -300}, {600, 120});
    kit::Glyph(keysFly, "glyph", "🗝️ 🗝️", 80);
    popup.effectKeysAttraction = keysFly;

    popup.rewardsClaimButton_Ads = Choice(*body, "claim video", "Ads_2x_Reward_ID", kit::Tone::Gold, 410,
                                          Call(popup, &LevelCompletedPopup::OnClickClaimCompletedRewards_Ads), 620, "🎬")
                                       .node->parent();
    popup.rewardsClaimButton = Choice(*body, "claim", "Button_CLAIM_ID", kit::Tone::Green, 580,
                                      Call(popup, &LevelCompletedPopup::OnClickClaimCompletedRewards))
                                   .node->parent();
    // This button and "play again" share a place and a handler, OnClickNext; they differ only in
    // their words. The handler can't tell from the call which of the two was pressed.
    popup.nextLevelButton = Choice(*body, "next level", "WordSearch_Next_Level_ID", kit::Tone::Green, 410,
                                   Call(popup, &LevelCompletedPopup::OnClickNext))
                                .node->parent();
    popup.playAgainButton = Choice(*body, "play again", "WordSearch_Play_Again_ID", kit::Tone::Green, 410,
                                   Call(popup, &LevelCompletedPopup::OnClickNext))
                                .node->parent();
    // The same pairing as above: "categories" and "home" both call OnClickLeave, so where the
    // player lands is not decided by the button.
    popup.backToCategoriesButton = Choice(*body, "categories", "WordSearch_Back_Categories_ID", kit::Tone::Violet, 580,
                                          Call(popup, &LevelCompletedPopup::OnClickLeave))
                                       .node->parent();
    popup.backToHomeButton = Choice(*body, "home", "WordSearch_Back_Home_ID", kit::Tone::Violet, 580,
                                    Call(popup, &LevelCompletedPopup::OnClickLeave))
                                 .node->parent();
}

void BuildContinue(MainScene& main) {
    Node* body = nullptr;
    auto& popup = Frame<LevelContinuePopup>(main, "level_continue", "WordSearch_Continue_Title_ID", kit::Tone::Blue,
                                            {820, 980}, body, false);
    Emoji(*body, "clock", "⏰", 10, 170);
    // The row is split into halves of 0.48 with a gap of 0.04. At 620 units that gives two pills
    // of 297.6 and 24.8 between them: the time to be gained on the left, its price on the right.
    Node& offer = Place(*body, "offer", {0.5f, 1}, {0, -270}, {620, 100});
    popup.rewardsContainer = offer;
    auto time = kit::Pill(offer, "time", "⏱️", "", kit::colors::Paper, kit::colors::Ink);
    time.node->SetAnchors({0, 0}, {0.48f, 1});
    time.node->SetOffsets({0, 0}, {0, 0});
    popup.TimerTimeAttackContainer = *time.node;
    popup.addTimeAmountText = *time.value;
    auto price = kit::Pill(offer, "price", "🪙", "", kit::colors::Paper, kit::colors::Ink);
    price.node->SetAnchors({0.52f, 0}, {1, 1});
    price.node->SetOffsets({0, 0}, {0, 0});
    popup.coinRewardContainer = *price.node;
    popup.coinRewardAmountText = *price.value;
    // The three ways out stand 160 units apart, at 380, 540 and 700. As with the completed level,
    // the popup keeps the slots and not the inner buttons.
    popup.ButtonPlay_Continue_Ads = Choice(*body, "video", "WordSearch_Continue_Video_ID", kit::Tone::Gold, 380,
                                           Call(popup, &LevelContinuePopup::OnClickPlayContinue_Ads), 620, "🎬")
                                        .node->parent();
    popup.ButtonPlay_Continue_Coins = Choice(*body, "coins", "WordSearch_Continue_Coins_ID", kit::Tone::Green, 540,
                                             Call(popup, &LevelContinuePopup::OnClickPlayContinue_Coins), 620, "🪙")
                                          .node->parent();
    popup.ButtonPlay_NoThanks = Choice(*body, "give up", "WordSearch_Give_Up_ID", kit::Tone::Pink, 700,
                                       Call(popup, &LevelContinuePopup::OnClickNoThanks))
                                    .node->parent();
}

// Resume, or give up the board: a timed journey level in play drops its board as at time-up; any other keeps
// it. The countdown's own test decides, since the timed flag outlives its level on the random boards after it.
// Leaving goes by the level-complete way back, which pops the screen in every game mode (the plain back opens
// this very popup in a challenge or a daily).
struct PausePopup final : Popup {
    // Stops the clock while the popup is up, but only when the countdown may run; on an untimed
    // board, or with no manager, the timer is left untouched.
    void OnShowing(const PopupData& in) override {
        Popup::OnShowing(in);
        WordSearchGameManager* m = WordSearchGameManager::Instance();
        if (m && m->CountdownMayRun()) m->StopTimer_TimeAttack();
    }
    void GiveUp() {
        // A second press while the popup is closing stops here. Without this test a quick double
        // press would go back twice and take the player out of one screen too many.
        if (state() == State::Hidden || state() == State::Hidding) return;
        WordSearchGameManager* m = WordSearchGameManager::Instance();
        // The two ways out exclude each other: a timed board ends through the manager alone, and
        // no screen is popped from here. With no manager the test fails and the plain screen
        // change is used.
        if (m && m->CountdownMayRun())
            m->SetNoThanks();
        else if (ScreenManager* screens = ScreenManager::Instance())
            screens->Back_LevelComplete();  // the plain back asks to pause a challenge or daily board again
        // Reached on both paths, and also when neither manager exists, so the popup closes in any
        // case.
        Hide(false);
    }
    void Resume() { Hide(false); }
};

void BuildPause(MainScene& main) {
    Node* body = nullptr;
    auto& popup =
        Frame<PausePopup>(main, "level_pause", "WordSearch_Pause_Title_ID", kit::Tone::Violet, {760, 640}, body, false);
    Emoji(*body, "pause", "⏸️", 10, 140);
    Choice(*body, "resume", "WordSearch_Resume_ID", kit::Tone::Green, 200, Call(popup, &PausePopup::Resume));
    Choice(*body, "give up", "WordSearch_Give_Up_ID", kit::Tone::Pink, 360, Call(popup, &PausePopup::GiveUp));
}

// Run as the prefab for each letter button of the choice below, so it must set up a bare node
// completely. The letter itself isn't known here: the label starts empty and is bound to the item
// as `letterText`.
void BuildLetterButton(Node& clone) {
    // The same 130 by 130 as the grid's cells; change the two together.
    clone.SetSize({130, 130});
    clone.Add<Button>();
    auto& item = clone.Add<HighlightLetterButton>();
    Ref<HighlightLetterButton> self = item;
    auto parts = kit::ChunkyButton(clone, "button", "", kit::Tone::Violet, [self] {
        if (HighlightLetterButton* b = self.get()) b->OnButtonClicked();
    });
    parts.node->Stretch();
    parts.label->SetFontSize(kit::sizes::Heading);
    item.letterText = *parts.label;
}

void BuildLetterChoice(MainScene& main) {
    Node* body = nullptr;
    auto& popup = Frame<HighlightLetterPopup>(main, "choose_highlight_letter", "WordSearch_Letter_Title_ID",
                                              kit::Tone::Gold, {900, 1120}, body, true);
    Node& letters = body->AddChild("letters");
    letters.Stretch({10, 10}, {10, 30});
    auto& grid = letters.Add<GridLayout>();
    grid.SetCellSize({130, 130});
    grid.SetSpacing({16, 16});
    // Sized for the whole alphabet; a board with fewer letters keeps them in the middle of the card.
    grid.SetChildAlignment(Alignment::MiddleCenter);
    // Five columns take 5 × 130 + 4 × 16 = 714 units of width. An alphabet of 26 letters needs six
    // rows, 6 × 130 + 5 × 16 = 860 units high, which has to fit the card's 1120 with its title.
    grid.SetConstraint(GridLayout::Constraint::FixedColumnCount, 5);
    popup.letterButtonContainer = letters;
    // The prefab is a function and not a node: the popup calls it to build its buttons, so there
    // is no template to keep hidden.
    popup.letterButtonPrefab = BuildLetterButton;
    Node& none = Place(*body, "none", {0.5f, 0.5f}, {0, 0}, {700, 300});
    Text& noneText = kit::Label(none, "text", "", kit::sizes::Body, kit::colors::Ink);
    noneText.SetWrap(true);
    kit::Localize(noneText, "WordSearch_No_Letters_ID");
    // The notice lies in the middle of the body, over the letters, so it starts hidden and the
    // popup switches it on when there is nothing to choose.
    none.SetActive(false);
    popup.noLettersToShow = none;
}

void BuildUnlock(MainScene& main) {
    Node* body = nullptr;
    auto& popup = Frame<UnlockCategoryPopup>(main, "unlock_category", "WordSearch_Unlock_Title_ID", kit::Tone::Violet,
                                             {800, 860}, body, true);
    // Emoji is called here for its placed row; the glyph it makes stays empty. The popup is bound
    // to the second glyph, of size 150, added to that row.
    popup.categoryIconImage = kit::Glyph(Emoji(*body, "icon", "", 20, 160), "glyph", "", 150);
    popup.categoryNameText = Line(*body, "name", 240, 90, kit::sizes::Heading, kit::colors::Ink);
    Node& price = Place(*body, "price", {0.5f, 1}, {0, -400}, {300, 96});
    // Both pills stretch over the same `price` node, so a category's price can be shown in coins
    // or in keys but not both side by side.
    const auto pill = [&](const char* name, const char* emoji, Ref<Text>& amount) -> Node& {
        auto parts = kit::Pill(price, name, emoji, "", kit::colors::Gold, kit::colors::Ink);
        parts.node->Stretch();
        amount = *parts.value;
        return *parts.node;
    };
    popup.coinsUnlockContainer = pill("coins", "🪙", popup.unlockCoinAmountText);
    popup.keysUnlockContainer = pill("keys", "🗝️", popup.unlockKeyAmountText);
    Choice(*body, "unlock", "WordSearch_Unlock_ID", kit::Tone::Green, 520,
           Call(popup, &UnlockCategoryPopup::OnClickUnlock));
}

void BuildLanguage(MainScene& main) {
    Node* body = nullptr;
    auto& popup = Frame<SelectLanguagePopup>(main, "select_language", "WordSearch_Language_Title_ID", kit::Tone::Blue,
                                             {820, 760}, body, true);
    popup.languageText = Line(*body, "language", 60, 120, kit::sizes::Heading, kit::colors::Ink);
    // The method to call is passed as a member pointer and wrapped by Call. Each button is 330
    // wide with its centre 175 from the middle, which leaves 20 units between the two. Their
    // labels get no key here and are bound to the popup.
    const auto step = [&](const char* name, float x, const char* glyph, void (SelectLanguagePopup::*go)(),
                          Ref<Text>& label) {
        Node& slot = Place(*body, name, {0.5f, 1}, {x, -300}, {330, kit::sizes::Button});
        auto parts = kit::ChunkyButton(slot, "button", "", kit::Tone::Violet, Call(popup, go), glyph);
        parts.node->Stretch();
        label = *parts.label;
    };
    step("previous", -175, kit::icons::Left, &SelectLanguagePopup::PrevLanguage, popup.prevText);
    step("next", 175, kit::icons::Right, &SelectLanguagePopup::NextLanguage, popup.nextText);
    Ref<SelectLanguagePopup> self = popup;
    // A lambda and not Call, because two steps are needed in this order: the language is saved
    // first, and then the popup is hidden.
    auto save = Choice(*body, "save", "Button_SAVE_ID", kit::Tone::Green, 440, [self] {
        if (SelectLanguagePopup* p = self.get()) {
            p->SaveLanguage();
            p->Hide(false);
        }
    });
    popup.saveText = *save.label;
}

// A notice with a title, a line and its buttons.
struct NoticePopup final : Popup {};

// The parts stand at fixed heights: the icon at 10, the text from 200 to 380 and the closing
// button at 560. `extra` may fill the space between, from about 400. It runs at once during the
// build and isn't kept, so it may refer to locals of the caller.
void BuildNotice(MainScene& main, const char* id, const char* titleKey, const char* emoji, const char* bodyKey,
                 const std::function<void(Node& body, NoticePopup&)>& extra) {
    Node* body = nullptr;
    auto& popup = Frame<NoticePopup>(main, id, titleKey, kit::Tone::Pink, {800, 820}, body, true);
    Emoji(*body, "icon", emoji, 10, 150);
    Line(*body, "body", 200, 180, kit::sizes::Body, kit::colors::Ink, bodyKey);
    // An empty function is allowed and leaves the notice with its closing button alone, as for the
    // failed board.
    if (extra) extra(*body, popup);
    Ref<NoticePopup> self = popup;
    Choice(*body, "ok", "Button_CLOSE_ID", kit::Tone::Violet, 560, [self] {
        if (NoticePopup* p = self.get()) p->Hide(true);
    });
}

void BuildNotices(MainScene& main) {
    BuildNotice(
        main, "not_enough_coins", "WordSearch_No_Coins_Title_ID", "🪙", "WordSearch_No_Coins_Body_ID",
        [](Node& body, NoticePopup&) {
            // The same position and size that Choice would give with `top` 400; the slot is placed
            // by hand because the reward button brings its own contents.
            Node& slot = Place(body, "free", {0.5f, 1}, {0, -400 - kit::sizes::Button / 2}, {620, kit::sizes::Button});
            BuildRewardAdButton(slot, 25, "not_enough_coins");
        });
    BuildNotice(main, "not_enough_keys", "WordSearch_No_Keys_Title_ID", "🗝️", "WordSearch_No_Keys_Body_ID",
                [](Node& body, NoticePopup&) {
                    // The exchange is looked up by id at the press, not at the build, so its popup
                    // may be registered after this one. The notice isn't closed here when the
                    // exchange opens.
                    Choice(body, "exchange", "Store_Title_ID", kit::Tone::Gold, 400, [] {
                        if (PopupManager* popups = PopupManager::Instance()) popups->Show(kStorePopupId);
                    });
                });
    BuildNotice(main, "board_failed", "WordSearch_Board_Failed_Title_ID", "🧩", "WordSearch_Board_Failed_Body_ID",
                {});
}

// Two pages share the body, the choice of mode and the choice of difficulty. Both stretch over all
// of it and each has a CanvasGroup, through which the popup can show one and put the other out of
// reach.
void BuildCategorySelected(MainScene& main) {
    Node* body = nullptr;
    auto& popup = Frame<CategorySelectedPopup>(main, "category_selected", "WordSearch_Choose_Title_ID",
                                               kit::Tone::Violet, {860, 1080}, body, true);
    popup.categoryIconImage = kit::Glyph(Emoji(*body, "icon", "", 0, 140), "glyph", "", 130);
    popup.categoryNameText = Line(*body, "name", 170, 90, kit::sizes::Heading, kit::colors::Ink);
    Ref<CategorySelectedPopup> self = popup;
    // Makes a callback that passes a fixed action name to the popup. Only the pointer is captured,
    // not the characters, so `what` must outlive the button; the string literals used below do.
    const auto action = [self](const char* what) {
        return [self, what] {
            if (CategorySelectedPopup* p = self.get()) p->OnAction(what);
        };
    };

    Node& mode = body->AddChild("mode");
    mode.Stretch();
    popup.selectModeContainer = mode.Add<CanvasGroup>();
    Line(mode, "random", 290, 70, kit::sizes::Small, kit::colors::Violet).SetText("");
    // Found by path, so it depends on the row's name and on the "text" child that Line makes.
    // Localising the label here leaves wrapping off, which a key given to Line would turn on.
    kit::Localize(*mode.Find("random/text")->Get<Text>(), "WordSearch_Random_ID");
    auto casual = Choice(mode, "casual", "Button_NEW_GAME_ID", kit::Tone::Green, 370,
                         Call(popup, &CategorySelectedPopup::OnCasualSelected), 360);
    // Choice centres its slots, so each one of a pair is moved sideways and keeps its height. At
    // 360 wide and 190 from the middle, the two leave a gap of 20 units.
    casual.node->parent()->SetAnchoredPosition({-190, casual.node->parent()->anchoredPosition().y});
    popup.casualPlayButtonText = *casual.label;
    casual.label->node().Get<kit::Localized>()->SetText("");
    auto resume =
        Choice(mode, "continue", "WordSearch_Continue_Saved_ID", kit::Tone::Blue, 370, action("casual_continue"), 360);
    resume.node->parent()->SetAnchoredPosition({190, resume.node->parent()->anchoredPosition().y});
    // The group is on the button's node inside the slot, so dimming or disabling this choice
    // leaves its neighbour and the rest of the page as they are.
    popup.casualContinueButton = resume.node->Add<CanvasGroup>();
    Line(mode, "levels", 560, 70, kit::sizes::Small, kit::colors::Violet);
    kit::Localize(*mode.Find("levels/text")->Get<Text>(), "WordSearch_Levels_ID");
    auto next = Choice(mode, "next", "WordSearch_Next_Level_ID", kit::Tone::Green, 640, action("progress_play"), 360);
    next.node->parent()->SetAnchoredPosition({-190, next.node->parent()->anchoredPosition().y});
    popup.progressPlayButton = next.node->Add<CanvasGroup>();
    auto all =
        Choice(mode, "all levels", "WordSearch_All_Levels_ID", kit::Tone::Blue, 640, action("progress_levels"), 360);
    all.node->parent()->SetAnchoredPosition({190, all.node->parent()->anchoredPosition().y});
    popup.progressLevelsButton = all.node->Add<CanvasGroup>();
    popup.progressMessageText = Line(mode, "message", 800, 90, kit::sizes::Small, kit::colors::Ink);

    Node& difficulty = body->AddChild("difficulty");
    difficulty.Stretch();
    popup.selectDifficultyContainer = difficulty.Add<CanvasGroup>();
    struct Level {
        const char* name;
        const char* key;
    };
    static constexpr Level kLevels[] = {{"easy", "WordSearch_Easy_ID"},
                                        {"medium", "WordSearch_Medium_ID"},
                                        {"hard", "WordSearch_Hard_ID"},
                                        {"expert", "WordSearch_Expert_ID"}};
    // The loop reads the row table with the index of a button, so a difficulty added to one list
    // and not the other must fail the build.
    static_assert(std::size(kLevels) == kThemeDifficultyRows.size());
    // The buttons go down in steps of 170, at 290, 460, 630 and 800.
    float top = 290;
    for (size_t i = 0; i < std::size(kLevels); ++i) {
        const Level& level = kLevels[i];
        // The popup is told the row from the table and not the button's position, so the order on
        // screen can differ from the order of the rows. The row is captured by value, since the
        // loop's variable is gone by the time of a press.
        const int row = kThemeDifficultyRows[i];
        Choice(difficulty, level.name, level.key, kit::Tone::Violet, top, [self, row] {
            if (CategorySelectedPopup* p = self.get()) p->OnDifficultySelected(row);
        });
        top += 170;
    }
}

}  // namespace

// The flag `homeBuildsStore` is needed as well as the lookup by id: the main scene builds its home
// screen after the word search, so a lookup alone would find nothing yet and a second popup would
// be added under the same id.
void BuildWordSearchPopups(MainScene& main) {
    BuildCompleted(main);
    BuildContinue(main);
    BuildPause(main);
    BuildLetterChoice(main);
    BuildUnlock(main);
    BuildLanguage(main);
    BuildNotices(main);
    BuildCategorySelected(main);
    // The continue popup and the key shortage open the exchange, and the free-coins button the video-coins popup:
    // the home screen builds its own, elsewhere they are built here.
    if (!main.homeBuildsStore && !main.frame.popupManager->GetPopupById(kStorePopupId))
        main.frame.AddPopup(kStorePopupId, BuildStorePopup(*main.frame.popups));
    // Tested apart from the exchange, so a scene that has already registered one of the two still
    // gets the other.
    if (!main.homeBuildsStore && !main.frame.popupManager->GetPopupById(kRewardGrantedPopupId))
        main.frame.AddPopup(kRewardGrantedPopupId, BuildRewardGrantedPopup(*main.frame.popups));
}

}  // namespace zirra
