/*
 * Small view components that act on a press, on being shown, at the start or on every frame, and
 * share no state. They read nodes, cameras and the display, hand plain numbers to the idle
 * functions for paging, pulsing, zooming and fitting, and write the results back. Missing
 * references are skipped, and PulsateOutline also logs its own.
 */
#include "scenes/idle/idle_shop_shell.h"

#include "engine/scene2d/camera.h"
#include "engine/scene2d/sprite_renderer.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/display.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "idle/shop/settings.h"
#include "platform/log.h"

namespace zirra {

void TextManager::SetActiveText(int index) {
    // Every page is hidden before the index is checked, so an index out of range leaves none
    // showing while currentIndex keeps the last valid page.
    for (const Ref<Node>& page : textObjects)
        if (page) page->SetActive(false);
    if (index < 0 || size_t(index) >= textObjects.size()) return;
    currentIndex = index;
    if (Node* page = textObjects[size_t(index)].get()) page->SetActive(true);
}

void TextManager::ActivateNextText() {
    SetActiveText(idle::NextPage(currentIndex, int(textObjects.size())));
}

void TextManager::ActivatePreviousText() {
    SetActiveText(idle::PreviousPage(currentIndex, int(textObjects.size())));
}

void PulsateOutline::Start() {
    if (!outlinedSpriteRenderer) {
        LogError("OutlinedSpriteRenderer is not assigned!");
        return;
    }
    startTime_ = time().time;
    // Update waits for this flag, so an outline assigned only after Start does not pulse.
    ready_ = true;
}

void PulsateOutline::Update() {
    Image* outline = outlinedSpriteRenderer.get();
    if (!ready_ || stopOutline || !outline) return;
    Color c = outline->color();
    c.a = idle::PulseAlpha(float(time().time - startTime_), pulseSpeed);
    outline->SetColor(c);
}

void Talent_Size_Change::ScaleUp() {
    if (Node* target = targetObject.get()) {
        const Vec2 s = target->scale();
        target->SetScale(Vec2{idle::ZoomUp(s.x, maxScale), idle::ZoomUp(s.y, maxScale)});
    }
}

void Talent_Size_Change::ScaleDown() {
    if (Node* target = targetObject.get()) {
        const Vec2 s = target->scale();
        target->SetScale(Vec2{idle::ZoomDown(s.x, minScale), idle::ZoomDown(s.y, minScale)});
    }
}

void ChangeBackgroundTeam::OnEnable() {
    // The sprite is taken once per showing; a later change in the battle appears when this is next
    // enabled.
    if (gameplayBackground && teamBackground) teamBackground->SetSprite(gameplayBackground->sprite());
}

void FixScrollActiveTeam::OnEnable() {
    if (ScrollView* scroll = node().Get<ScrollView>()) scroll->SetNormalizedPosition({0, 1});
}

void ScaleToFitScreen::Start() {
    const Display* display = world().services().Get<Display>();
    const auto cameras = world().FindObjectsOfType<Camera>();
    if (!sr || !display || cameras.empty()) return;
    const idle::Scale2 s = idle::FitToScreen(cameras.front()->orthographicSize(), float(display->width),
                                             float(display->height), sr->size().x, sr->size().y);
    node().SetScale(Vec2{s.x, s.y});
}

void Letterbox::UpdateLetterbox() {
    const Display* display = world().services().Get<Display>();
    // A window without a size, such as a height of 0, leaves the viewports as they are and avoids
    // dividing by zero.
    if (!display || display->width <= 0 || display->height <= 0 || targetAspect <= 0) return;
    const idle::Viewport v = idle::Letterbox(float(display->width) / float(display->height), targetAspect);
    const Rect box{v.x, v.y, v.width, v.height};
    // This runs every frame, so a viewport is written only when its box differs.
    for (const Ref<Camera>& camera : targetCameras)
        if (Camera* c = camera.get(); c && c->viewport() != box) c->SetViewport(box);
}

void Letterbox::Start() {
    // Cameras are gathered once; one added to the world later is not boxed unless it is put in the
    // list.
    if (targetCameras.empty())
        for (Camera* camera : world().FindObjectsOfType<Camera>()) targetCameras.push_back(*camera);
    UpdateLetterbox();
}

}  // namespace zirra
