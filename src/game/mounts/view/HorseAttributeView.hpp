/// The overview page of the mount window: the mount list on the left, and the chosen mount on the right.
#pragma once

#include <string_view>

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class HorseDataVO;
class PicLoadingContent;

class HorseAttributeView : public Sprite {
public:
    /// The navigation row asks the window for one of its pages: overview, evolve, train, soul, album.
    static constexpr Event<> HORSE_ATTRIBUTE{"horse_attribute"};
    static constexpr Event<> HORSE_ANAGENESIS{"horse_anagenesis"};
    static constexpr Event<> HORSE_DOMESTICATE{"horse_domesticate"};
    static constexpr Event<> HORSE_CHATCHSOUL{"horse_chatchsoul"};
    static constexpr Event<> HORSE_HANDBOOK{"horse_handbook"};
    /// The navigation events in page order.
    static constexpr const Event<>* kNavigation[] = {&HORSE_ATTRIBUTE, &HORSE_ANAGENESIS, &HORSE_DOMESTICATE,
                                                     &HORSE_CHATCHSOUL, &HORSE_HANDBOOK};
    /// Where the other pages stand.
    static constexpr double kPageX = 180;
    static constexpr double kPageY = 40;

    HorseAttributeView();

    /// Redraws the list from the model and keeps the chosen mount, by its id.
    void updateAppendHorseList();
    void isShowRight(bool show);
    /// Lights the navigation button of the page shown, 0 to 4.
    void markPage(int page);
    /// The chosen mount, as the list last drew it; or none.
    Ref<HorseDataVO> preelectionHorseVO() const { return chosen_; }
    /// Shows the outcome of an order for a moment in the mount's picture, under the mount, where it covers
    /// none of the figures beside it. Whether it is shown: the overview's figures are on show.
    bool tell(std::string_view text);
    void dispose() override;

private:
    void buildLeft();
    void buildRight();
    void choose(const Ref<HorseDataVO>& horse);
    void showChosen();
    void order(int type);
    /// 骑乘 puts the role on the chosen mount; on it, the button reads 下马 and takes it off.
    void rideOrDismount();
    bool ridesTheChosen() const;
    void showRideLabel();

    Ref<Sprite> left_;
    Ref<Sprite> right_;
    Ref<Sprite> rows_;
    Ref<CustomTextfield> count_;
    std::vector<Ref<CustomButton>> rowButtons_;
    std::vector<Ref<CustomButton>> tabs_;
    Ref<HorseDataVO> chosen_;
    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> title_;
    Ref<CustomTextfield> values_;
    Ref<CustomTextfield> souls_;
    Ref<CustomTextfield> bonuses_;
    Ref<CustomButton> fightButton_;
    Ref<CustomButton> rideButton_;
    Ref<CustomTextfield> notice_;
};

} // namespace korivan
