#pragma once

// The pet companion on the home and the play screens: one of its pet objects shows, the one the pet shop chose
// ("index_pet"); it slides between a game spot and a larger tutorial spot. Pet scales are in thousandths of the
// node's own scale, so the tutorial spot's 2000 is twice the size.
//
// `Character_Pet_Main_UI` (the home's) also shows the pet's level, experience and bar and keeps the stored level
// in step with the experience; `Character_Pet_Game_UI` (the play screens') can also stand at the complete spot.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {
class Preferences;
class Slider;
class Text;
}  // namespace zirra

namespace zirra::home {

class PetDisplay : public Component {
public:
    Ref<Node> Tr_Pet, Tr_Game, Tr_Tutorial;
    std::vector<Ref<Node>> PetAnimal;
    int indexValue = 0;

    void ResetSwitchPet();
    void TurnOnPet(int indexPet);
    // Sets the "animation" integer of that pet's animator, when it has one.
    void ChangePetAnimaiton(int indexPet, int indexAnimation);
    void SetPetGame();
    void SetPetTutorial();
    Routine UpdatePositionGame();
    Routine UpdatePositionTutorial();

    // The chosen pet as stored; an index outside the pet list is the first pet's.
    int StoredPet() const;

protected:
    Preferences* Store() const;
    void Place(Vec2 position, float scaleThousandths);
};

class Character_Pet_Game_UI : public PetDisplay {
public:
    Ref<Node> Tr_Complete;
    // The scene's binding: show the chosen pet after the first frame's reset and whenever enabled again.
    bool followChoice = true;

    void SetSwitchPet();
    void SetPetComplete();

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool started_ = false;
};

class Character_Pet_Main_UI : public PetDisplay {
public:
    Ref<Text> Text_PetLevel, Text_PetExp;
    Ref<Slider> _SliderPetExp;

    void SetSwitchPet();
    Routine UpdateSetSwitchPet();
    Routine Update_SliderPetExp(float value);
    void LoadPetData();

protected:
    void OnEnable() override;
};

}  // namespace zirra::home
