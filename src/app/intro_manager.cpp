/*
 * Runs the intro as a state machine that Update steps through: picture, fade to black, texts,
 * wait, then the next slide. Start shows the first slide, and NextScene shows each later one or
 * ends the show. One timer, zeroed at every change of state, measures all the phases. Once
 * FinishIntro sets introFinished, Update does nothing more.
 */
#include "app/intro_manager.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "platform/log.h"

namespace zirra {

void IntroManager::Start() {
    // With no slides there is nothing to show: the intro is over before it began.
    if (introScenes.empty()) {
        FinishIntro();
        return;
    }
    ShowImage(introScenes.front());
    ClearTexts();
}

void IntroManager::Update() {
    if (introFinished) return;
    timer += time().unscaledDeltaTime;
    switch (currentState) {
        case State::ShowImage:
            if (timer >= imageDisplayTime) {
                timer = 0;
                currentState = State::FadeOut;
            }
            break;
        case State::FadeOut:
            // With a fadeDuration of 2, a timer of 0.5 gives brightness 0.75. The clamp keeps a
            // long frame from pushing it below 0.
            SetImageColor(1 - std::clamp(timer / fadeDuration, 0.f, 1.f));
            if (timer >= fadeDuration) {
                SetImageColor(0);
                timer = 0;
                currentState = State::ShowText;
            }
            break;
        case State::ShowText:
            // This state lasts a single update, so the texts are set and the cues logged once per
            // slide.
            ShowTexts(introScenes[size_t(currentSceneIndex)]);
            timer = 0;
            currentState = State::Wait;
            break;
        case State::Wait:
            if (timer >= dialogueDisplayTime) NextScene();
            break;
    }
}

void IntroManager::SetImageColor(float brightness) {
    Graphic* image = introImageUI.get();
    if (!image) return;
    image->SetColor(Color{imageTint.r * brightness, imageTint.g * brightness, imageTint.b * brightness, imageTint.a});
    if (onImageColor) onImageColor(brightness);
}

void IntroManager::ShowImage(const IntroScene& slide) {
    if (introImageUI) {
        if (showPicture) showPicture(slide.image);
        SetImageColor(1);
    }
    ClearTexts();
}

void IntroManager::ClearTexts() {
    for (const Label* text : {&mainTextUI, &subTextUI, &dialogueUI}) text->Show("");
}

void IntroManager::ShowTexts(const IntroScene& slide) {
    mainTextUI.Show(slide.mainText);
    subTextUI.Show(slide.subText);
    dialogueUI.Show(slide.dialogue);
    // The cues are written to the debug log only; the slideshow plays no sound of its own.
    if (!slide.sfxCue.empty()) LogInfo("Play SFX: {}", slide.sfxCue);
    if (!slide.musicCue.empty()) LogInfo("Play Music: {}", slide.musicCue);
}

void IntroManager::NextScene() {
    ++currentSceneIndex;
    if (currentSceneIndex >= int(introScenes.size())) {
        FinishIntro();
        return;
    }
    ShowImage(introScenes[size_t(currentSceneIndex)]);
    timer = 0;
    currentState = State::ShowImage;
}

// Serves both the natural end and SkipIntro, so it blackens the image and clears the texts from
// whatever phase was running.
void IntroManager::FinishIntro() {
    introFinished = true;
    SetImageColor(0);
    ClearTexts();
    LogInfo("Intro finished.");
}

}  // namespace zirra
