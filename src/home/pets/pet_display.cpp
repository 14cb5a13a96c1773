/*
 * Shows the chosen pet object and moves Tr_Pet between its spots. Both SetSwitchPet versions read
 * the stored choice, hide every pet and then turn on the chosen one, so a choice made elsewhere
 * appears at the next call. The slides are routines that step position and scale together. The
 * main display also passes the pet through CheckPetLevel, which may store a new level, before it
 * fills the texts and the bar.
 */
#include "home/pets/pet_display.h"

#include "engine/anim/animator.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/pets/pet_levels.h"

namespace zirra::home {

namespace {
constexpr int kSlideSteps = 20;
constexpr float kSlideStep = 0.01f;
// Scales, in thousandths, at either end of the two slides.
constexpr float kTutorialScale = 2000, kGameScaleArriving = 800, kGameScaleLeaving = 1000;
}  // namespace

Preferences* PetDisplay::Store() const {
    return world().services().Get<Preferences>();
}

int PetDisplay::StoredPet() const {
    const Preferences* store = Store();
    const int index = store ? store->GetInt("index_pet") : 0;
    // With 5 pets, a stored 7 gives 0. An empty list gives 0 too, which TurnOnPet then ignores.
    return index >= 0 && index < int(PetAnimal.size()) ? index : 0;
}

void PetDisplay::ResetSwitchPet() {
    for (auto& pet : PetAnimal)
        if (pet) pet->SetActive(false);
}

void PetDisplay::TurnOnPet(int indexPet) {
    if (indexPet >= 0 && indexPet < int(PetAnimal.size()) && PetAnimal[size_t(indexPet)])
        PetAnimal[size_t(indexPet)]->SetActive(true);
}

void PetDisplay::ChangePetAnimaiton(int indexPet, int indexAnimation) {
    if (indexPet < 0 || indexPet >= int(PetAnimal.size()) || !PetAnimal[size_t(indexPet)]) return;
    if (auto* animator = PetAnimal[size_t(indexPet)]->Get<Animator>())
        animator->SetInteger("animation", indexAnimation);
}

void PetDisplay::Place(Vec2 position, float scaleThousandths) {
    if (!Tr_Pet) return;
    Tr_Pet->SetAnchoredPosition(position);
    Tr_Pet->SetScale(scaleThousandths / 1000);
}

void PetDisplay::SetPetGame() {
    // Puts the pet at the start of the slide at once; if Tr_Game is unset, the routine ends
    // without moving it and the pet stays here.
    if (Tr_Pet && Tr_Tutorial) Tr_Pet->SetAnchoredPosition(Tr_Tutorial->anchoredPosition());
    StartRoutine(UpdatePositionGame());
}

void PetDisplay::SetPetTutorial() {
    StartRoutine(UpdatePositionTutorial());
}

Routine PetDisplay::UpdatePositionGame() {
    if (!Tr_Pet || !Tr_Game || !Tr_Tutorial) co_return;
    const Vec2 from = Tr_Tutorial->anchoredPosition(), to = Tr_Game->anchoredPosition();
    Vec2 at = from;
    float scale = kTutorialScale;
    Place(at, scale);
    // The 20 waits of 0.01 s take at least 0.2 s in all. The scale falls by 60 a step, from 2000
    // to 800.
    for (int i = 0; i < kSlideSteps; ++i) {
        co_await Seconds(kSlideStep);
        at += (to - from) / float(kSlideSteps);
        scale += (kGameScaleArriving - kTutorialScale) / kSlideSteps;
        Place(at, scale);
    }
    // Lands exactly on the spot, whatever rounding the added steps have gathered.
    Place(to, kGameScaleArriving);
}

Routine PetDisplay::UpdatePositionTutorial() {
    if (!Tr_Pet || !Tr_Game || !Tr_Tutorial) co_return;
    const Vec2 from = Tr_Game->anchoredPosition(), to = Tr_Tutorial->anchoredPosition();
    Vec2 at = from;
    // Starts at 1000, although the slide to the game spot ends at 800, so the scale rises by 50 a
    // step to 2000.
    float scale = kGameScaleLeaving;
    Place(at, scale);
    for (int i = 0; i < kSlideSteps; ++i) {
        co_await Seconds(kSlideStep);
        at += (to - from) / float(kSlideSteps);
        scale += (kTutorialScale - kGameScaleLeaving) / kSlideSteps;
        Place(at, scale);
    }
    Place(to, kTutorialScale);
}

void Character_Pet_Game_UI::Start() {
    ResetSwitchPet();
    if (Tr_Pet && Tr_Game) Place(Tr_Game->anchoredPosition(), 1000);
    // Lets OnEnable show the pet from now on; a pet shown before this point would have been hidden
    // by the reset above.
    started_ = true;
    if (followChoice) SetSwitchPet();
}

void Character_Pet_Game_UI::OnEnable() {
    if (started_ && followChoice) SetSwitchPet();
}

void Character_Pet_Game_UI::SetSwitchPet() {
    indexValue = StoredPet();
    ResetSwitchPet();
    TurnOnPet(indexValue);
}

void Character_Pet_Game_UI::SetPetComplete() {
    if (Tr_Pet && Tr_Complete) Place(Tr_Complete->anchoredPosition(), 1500);
}

void Character_Pet_Main_UI::OnEnable() {
    SetSwitchPet();
}

void Character_Pet_Main_UI::SetSwitchPet() {
    indexValue = StoredPet();
    ResetSwitchPet();
    TurnOnPet(indexValue);
    Preferences* store = Store();
    if (!store) return;
    // Passing true resets a negative stored level to 1 before the level is shown.
    const PetShown shown = CheckPetLevel(*store, indexValue, true);
    if (Text_PetLevel) Text_PetLevel->SetText(std::to_string(shown.level));
    if (Text_PetExp) Text_PetExp->SetText(shown.ExperienceText());
    if (_SliderPetExp) _SliderPetExp->SetValue(shown.Fill());
}

Routine Character_Pet_Main_UI::UpdateSetSwitchPet() {
    co_await Seconds(0.51f);
    SetSwitchPet();
}

Routine Character_Pet_Main_UI::Update_SliderPetExp(float value) {
    co_await Seconds(0.025f);
    // For a value of 0.8 the bar runs 0, 0.04 and so on up to 0.76; the line after the loop sets
    // 0.8 itself.
    for (int i = 0; i < 20; ++i) {
        if (_SliderPetExp) _SliderPetExp->SetValue(value * float(i) / 20);
        co_await Seconds(0.025f);
    }
    if (_SliderPetExp) _SliderPetExp->SetValue(value);
}

void Character_Pet_Main_UI::LoadPetData() {
    Preferences* store = Store();
    if (!store) return;
    // Called only for what CheckPetLevel stores; the values it returns are not used here.
    for (int i = 0; i < int(PetAnimal.size()); ++i) CheckPetLevel(*store, i, false);
}

}  // namespace zirra::home
