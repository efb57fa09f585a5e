/// The window in which a weapon of the player's own career is destroyed, which gives back the spirit power
/// put into it. The bag's discard request does the work, and the bag reports its answer.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class BuildImage;
class CustomTextfield;
class CustomVScrollPane;
class GoodsDynamic;
struct GoodsDetailChange;

class DestroyWeaponVIew : public PopContainer {
public:
    static constexpr int kPerRow = 5;

    DestroyWeaponVIew();

    /// Showing lists the weapons afresh; hiding forgets the choice.
    void setIsPop(bool shown) override;

private:
    void fillList();
    void choose(const Ref<BuildImage>& icon);
    void showWeapon(const GoodsDynamic& detail);
    void takeOut();
    void setBar(double injected, double total);
    void askToDestroy();
    void destroyChosen();
    void onBagChanged();
    void onDetail(const GoodsDetailChange& change);

    Ref<CustomVScrollPane> list_;
    std::vector<Ref<BuildImage>> icons_;
    Ref<Sprite> slot_;
    Ref<DisplayObject> bar_;
    Ref<CustomTextfield> barText_;
    Weak<BuildImage> chosen_;
};

} // namespace korivan
