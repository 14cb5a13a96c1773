#pragma once

// The intro slideshow of the loading screen: each slide shows its picture, fades it to black, then shows its
// texts on black, and the next slide follows. It runs on unscaled time and never holds START back; returning
// players may skip it.

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "framework/label.h"

namespace zirra {

class Graphic;

struct IntroScene {
    std::string image;  // the picture's art name
    std::string mainText, subText, dialogue;
    std::string sfxCue, musicCue;
};

class IntroManager : public Component {
public:
    enum class State { ShowImage, FadeOut, ShowText, Wait };

    std::vector<IntroScene> introScenes;
    Ref<Graphic> introImageUI;
    // The image's own colour at full brightness; it fades from this to black.
    Color imageTint = Color{1, 1, 1, 1};
    // Puts the slide's picture in the image.
    std::function<void(const std::string& image)> showPicture;
    // Hears the image's brightness, 1 white to 0 black, for whatever fades with it.
    std::function<void(float brightness)> onImageColor;
    Label mainTextUI, subTextUI, dialogueUI;
    float imageDisplayTime = 1.5f;     // seconds
    float fadeDuration = 1;            // seconds
    float dialogueDisplayTime = 1.5f;  // seconds

    int currentSceneIndex = 0;
    float timer = 0;
    State currentState = State::ShowImage;
    bool introFinished = false;

    void ShowImage(const IntroScene& slide);
    void ClearTexts();
    void ShowTexts(const IntroScene& slide);
    void NextScene();
    void FinishIntro();
    void SkipIntro() { FinishIntro(); }
    bool IsIntroFinished() const { return introFinished; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetImageColor(float brightness);
};

}  // namespace zirra
