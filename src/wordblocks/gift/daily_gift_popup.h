#pragma once

// The popup "daily_gift": closed boxes to choose from. The chosen one rises to the middle, opens and shows its
// gift while the others fade; coins fly to the counter before the popup closes.

#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/object.h"
#include "framework/ui/popup.h"

namespace zirra {
class Button;
class Text;
}  // namespace zirra

namespace zirra::wordblocks {

class DailyGiftManager;

class GiftBox final : public Component {
public:
    Ref<Node> giftBase, giftTop, giftContainer;
    Ref<Text> giftImage, giftAmountText;
    Ref<Button> button;

    Node* CoinMarker() const;
    // Ends once the box stands open.
    Routine PlayOpenAnimation(std::string image, int amount);
};

class DailyGiftPopup final : public Popup {
public:
    std::vector<Ref<GiftBox>> giftBoxes;
    // Where the chosen box goes and the scale it takes there, and the curve of that move and scale over their
    // second: the fraction of the way done at each fraction of the time. Without keys the move runs straight.
    Ref<Node> giftAnimMarker;
    Curve giftAnimCurve = Curve::EaseInOut(0, 0, 1, 1);
    Ref<DailyGiftManager> manager;

    void OnGiftSelected(int index);

protected:
    void OnShowing(const PopupData& inData) override;

private:
    Routine GiftRoutine(Ref<GiftBox> box, std::string giftId, std::string image, int amount);
};

}  // namespace zirra::wordblocks
