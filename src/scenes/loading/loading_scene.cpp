/*
 * Builds the node tree of the loading screen and hands its parts to the components that drive it.
 * BuildLoading, the builder given to the world, lays out the title, calls BuildIntro for the
 * slides, and gives LoadingController the intro, the progress callback and the nodes for START,
 * skip and the network error. Button callbacks reach the controller or the consent component
 * through a Ref tested at the press, so a press after the component is gone does nothing.
 * Components are added before the buttons that call them, and the consent popup is built last,
 * over the rest.
 */
#include "scenes/loading/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app_settings.h"
#include "app/consent.h"
#include "app/intro_manager.h"
#include "app/loading_controller.h"
#include "engine/data/preferences.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"

namespace zirra {

namespace {

// One slide as static text. The picture is shown as it stands, while main, sub and dialogue are
// keys that the localised labels turn into words.
struct Slide {
    const char* picture;  // emoji
    const char* main;
    const char* sub;
    const char* dialogue;
};
constexpr Slide kSlides[] = {
    {"🔎🔤", "Intro_1_Main_ID", "Intro_1_Sub_ID", "Intro_1_Dialogue_ID"},
    {"🏡🪙", "Intro_2_Main_ID", "Intro_2_Sub_ID", "Intro_2_Dialogue_ID"},
    {"📅🎁", "Intro_3_Main_ID", "Intro_3_Sub_ID", "Intro_3_Dialogue_ID"},
};

// Anchors the node to the middle of its parent, so center is an offset from there with y growing
// upward: the title sits at 760 and START at -720. The size is fixed and does not follow the
// parent.
Node& Place(Node& parent, std::string name, Vec2 center, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetSize(size);
    node.SetAnchoredPosition(center);
    return node;
}

// Fills the parent with a localised button, so the caller sets place and size through the parent
// node. The label starts empty and gets its words from the key; the returned parts let the caller
// change it further, as START does with its font size.
kit::ButtonParts Button(Node& parent, std::string name, const char* key, kit::Tone tone,
                        std::function<void()> onClick) {
    kit::ButtonParts parts = kit::ChunkyButton(parent, "button", "", tone, std::move(onClick));
    parts.node->Stretch();
    kit::Localize(*parts.label, key);
    (void)name;
    return parts;
}

// Once the slides are over, the intro's card fades away and leaves START on the plain background.
class IntroExit final : public Component {
public:
    // Set by BuildIntro as the component is added. While it is empty, Update returns early and the
    // card stays.
    Ref<IntroManager> intro;

protected:
    void Update() override {
        const IntroManager* slides = intro.get();
        if (!slides || !slides->IsIntroFinished()) return;
        // The group is added on the first frame of the fade if the node has none, and found again
        // on later frames.
        CanvasGroup& group = node().Get<CanvasGroup>() ? *node().Get<CanvasGroup>() : node().Add<CanvasGroup>();
        // Unscaled time keeps the fade's pace whatever the time scale. From full alpha at 60
        // frames a second a step takes off about 0.056, so the card is gone in about 18 frames.
        // The clamp at 0 lets the test below switch the node off.
        group.SetAlpha(std::max(0.f, group.alpha - time().unscaledDeltaTime / kFade));
        if (group.alpha <= 0) node().SetActive(false);
    }

private:
    static constexpr float kFade = 0.3f;  // seconds
};

// The slideshow: a picture on a panel that fades to black, and the slide's texts over it.
IntroManager& BuildIntro(Node& root) {
    Node& stage = Place(root, "intro", {0, 120}, {900, 900});
    Image& panel = kit::Panel(stage, "picture", kit::colors::White, 60);
    panel.SetRaycastTarget(false);
    // The picture and the texts take turns in the middle of the panel: the texts show once it has gone dark.
    Node& art = Place(stage, "art", {0, 0}, {800, 420});
    // Starts with the first slide's picture, so the card has one before showPicture is first
    // called.
    Text& glyph = kit::Glyph(art, "glyph", kSlides[0].picture, 220);
    CanvasGroup& artFade = art.Add<CanvasGroup>();

    // The manager goes on the root and not on the stage, because IntroExit switches the stage off
    // when the slides end while the controller still refers to the manager.
    IntroManager& intro = root.Add<IntroManager>();
    Node& main = Place(stage, "main", {0, 100}, {820, 110});
    Node& sub = Place(stage, "sub", {0, 0}, {820, 80});
    Node& dialogue = Place(stage, "dialogue", {0, -90}, {820, 80});
    Text& mainText = kit::Label(main, "text", "", kit::sizes::Heading, kit::colors::White);
    Text& subText = kit::Label(sub, "text", "", kit::sizes::Body, kit::colors::Gold);
    Text& dialogueText = kit::Label(dialogue, "text", "", kit::sizes::Small, kit::colors::Paper);
    // The slides hold keys: their texts follow the language even while they show.
    intro.mainTextUI = Label::Of(kit::Localize(mainText, ""));
    intro.subTextUI = Label::Of(kit::Localize(subText, ""));
    intro.dialogueUI = Label::Of(kit::Localize(dialogueText, ""));
    intro.introImageUI = panel;
    intro.imageTint = Color::Hex(0xC9B8F7);  // a soft violet card, darkening to black
    // The manager stores the callbacks below, so they hold Refs and test them instead of keeping
    // plain references to nodes that could be destroyed first.
    Ref<Text> glyphRef = glyph;
    Ref<CanvasGroup> fadeRef = artFade;
    intro.showPicture = [glyphRef](const std::string& picture) {
        if (Text* text = glyphRef.get()) text->SetText(picture);
    };
    // The panel's brightness doubles as the picture's alpha: at 0.25 the emoji is a quarter
    // visible, and at 0 it is gone, which clears the middle for the texts.
    intro.onImageColor = [fadeRef](float brightness) {
        if (CanvasGroup* group = fadeRef.get()) group->SetAlpha(brightness);
    };
    for (const Slide& slide : kSlides)
        intro.introScenes.push_back({slide.picture, slide.main, slide.sub, slide.dialogue, "", ""});
    stage.Add<IntroExit>().intro = intro;
    return intro;
}

void BuildConsentPopup(Node& root, const std::string& privacyPolicy) {
    Node& popup = root.AddChild("consent");
    popup.Stretch();
    overlays::Veil(popup);
    // The parts are placed down from the card's top edge, at half its height minus a distance. The
    // policy button is centred 960 below the top and is 120 high, so it ends at 1020 and needs the
    // card of 1060; without it 900 is enough, with the decline button centred at 800.
    Node& card = Place(popup, "card", {0, 0}, {920, privacyPolicy.empty() ? 900.f : 1060.f});
    kit::Card(card, "frame").Stretch();
    // The consent component sits on the popup's own node, so it goes when the popup is destroyed.
    GDPR& consent = popup.Add<GDPR>();
    consent.privacyPolicyUrl = privacyPolicy;
    Node& shield = Place(card, "shield", {0, card.size().y / 2 - 130}, {300, 160});
    kit::Glyph(shield, "glyph", "🛡️", 130);
    Node& title = Place(card, "title", {0, card.size().y / 2 - 270}, {820, 90});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::Ink), "Consent_Title_ID");
    Node& body = Place(card, "body", {0, card.size().y / 2 - 430}, {800, 220});
    Text& bodyText = kit::Label(body, "text", "", kit::sizes::Small, kit::colors::Ink);
    bodyText.SetWrap(true);
    kit::Localize(bodyText, "Consent_Body_ID");
    Ref<GDPR> answer = consent;
    Node& accept = Place(card, "accept", {0, card.size().y / 2 - 640}, {620, kit::sizes::Button});
    Button(accept, "accept", "Button_ACCEPT_ID", kit::Tone::Green, [answer] {
        if (GDPR* c = answer.get()) c->OnUserClickAccept();
    });
    Node& decline = Place(card, "decline", {0, card.size().y / 2 - 800}, {620, kit::sizes::Button});
    Button(decline, "decline", "Button_DECLINE_ID", kit::Tone::Grey, [answer] {
        if (GDPR* c = answer.get()) c->OnUserClickCancel();
    });
    if (!privacyPolicy.empty()) {
        Node& link = Place(card, "policy", {0, card.size().y / 2 - 960}, {620, 120});
        Button(link, "policy", "Button_PRIVACY_POLICY_ID", kit::Tone::Blue, [answer] {
            if (GDPR* c = answer.get()) c->OnUserClickPrivacyPolicy();
        });
    }
}

void BuildLoading(Scene& scene) {
    Node& root = scene.AddRoot("loading");
    root.Add<Canvas>();
    kit::Background(root, "loading");
    const AppSettings* settings = scene.world().services().Get<AppSettings>();
    // Without settings the address is empty, and the popup then has no policy button.
    const std::string privacyPolicy = settings ? settings->privacyPolicyUrl : std::string();
    MobileToolsManager& tools = root.Add<MobileToolsManager>();
    tools.privacyPolicyUrl = privacyPolicy;

    Node& title = Place(root, "title", {0, 760}, {980, 170});
    kit::Label(title, "text", "Zirra Words", 140, kit::colors::White);
    Node& tagline = Place(root, "tagline", {0, 650}, {980, 70});
    kit::Localize(kit::Label(tagline, "text", "", kit::sizes::Body, kit::colors::Paper), "Loading_Tagline_ID");

    IntroManager& intro = BuildIntro(root);

    Node& progress = Place(root, "progress", {0, -520}, {800, 60});
    const overlays::Meter bar = overlays::MakeMeter(progress, kit::colors::Pink);
    Node& progressLabel = Place(root, "progress label", {0, -440}, {800, 60});
    Text& progressText = kit::Label(progressLabel, "text", "", kit::sizes::Small, kit::colors::White);
    // Shared by the slider callback, which writes it, and the label's formatter, which reads it. A
    // rewrite of the label for another language thus shows the current number.
    auto percent = std::make_shared<int>(0);
    Ref<kit::Localized> progressWords =
        kit::Localize(progressText, "Loading_Progress_ID",
                      [percent](const std::string& text) { return text + " " + std::to_string(*percent) + "%"; });

    LoadingController& loading = root.Add<LoadingController>();
    loading.introManager = intro;
    Ref<LoadingController> controller = loading;
    // Takes progress as a fraction and rounds it to a whole percent, so 0.426 shows as 43%. The
    // number must be stored before Refresh, since the formatter reads it.
    loading.loadingSlider = [bar, percent, progressWords](float value) {
        bar.Set(value);
        *percent = int(std::lround(value * 100));
        if (kit::Localized* words = progressWords.get()) words->Refresh();
    };

    Node& start = Place(root, "start", {0, -720}, {560, 170});
    kit::ButtonParts startButton = Button(start, "start", "Button_START_ID", kit::Tone::Pink, [controller] {
        if (LoadingController* c = controller.get()) c->OnStartButtonPressed();
    });
    startButton.label->SetFontSize(kit::sizes::Heading);
    loading.startButton = start;

    Node& skip = root.AddChild("skip");
    // Anchor and pivot are both the top right corner, so the button's own corner stays 40 left of
    // and 60 below the canvas's, whatever the screen's shape.
    skip.SetAnchors({1, 1}, {1, 1});
    skip.SetPivot({1, 1});
    skip.SetSize({260, 120});
    skip.SetAnchoredPosition({-40, -60});
    Button(skip, "skip", "Button_SKIP_ID", kit::Tone::Glass, [controller] {
        if (LoadingController* c = controller.get()) c->Skip_Intro();
    });
    loading.skipButton = skip;

    Node& error = Place(root, "network error", {0, 120}, {900, 420});  // over the intro, which is over by then
    kit::Card(error, "frame").Stretch();
    Node& errorTitle = Place(error, "title", {0, 140}, {820, 80});
    kit::Localize(kit::Label(errorTitle, "text", "", kit::sizes::Heading, kit::colors::Pink), "Network_Error_Title_ID");
    Node& errorBody = Place(error, "body", {0, 40}, {820, 90});
    kit::Localize(kit::Label(errorBody, "text", "", kit::sizes::Small, kit::colors::Ink), "Network_Error_Body_ID");
    Node& retry = Place(error, "retry", {0, -120}, {460, kit::sizes::Button});
    Button(retry, "retry", "Button_RETRY_ID", kit::Tone::Blue, [controller] {
        if (LoadingController* c = controller.get()) c->RetryInitialization();
    });
    loading.networkErrorUI = error;

    // The consent question comes once, until it is answered.
    const Preferences* store = scene.world().services().Get<Preferences>();
    // The test is for the key alone: whatever value is stored under it keeps the popup away.
    // Without a store the question is asked too.
    if (!store || !store->HasKey("npa")) BuildConsentPopup(root, privacyPolicy);
}

}  // namespace

void RegisterLoadingScene(World& world) {
    world.RegisterScene(kLoadingScene, BuildLoading);
}

}  // namespace zirra
