/// The wash window: rolls the own treasure's added properties anew, shows the washed ones beside those in
/// force with how each changed, and keeps whichever the player chooses.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextfield;
class MaterialBuyer;
class MovieClip;
class SWMeterialItem;
class ValueBar;
struct SubWeaponProp;

class RefreshSubweapon : public PopContainer {
public:
    static constexpr int kWashStone = 32016;
    static constexpr std::size_t kRows = 4;

    RefreshSubweapon();
    ~RefreshSubweapon() override;

    void initData();
    bool chooseState() const { return choosing_; }
    void setChooseState(bool choosing);
    /// The copper and spirit power of a wash at a potential level.
    static std::pair<int, int> costOf(int step);

private:
    struct Row {
        Ref<CustomTextfield> name;
        Ref<ValueBar> bar;
    };

    void showRows(std::array<Row, kRows>& rows, const std::vector<SubWeaponProp>& props);
    void wash();
    void choose(int operaType);

    Ref<Sprite> pictureHolder_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> step_;
    std::array<Row, kRows> current_;
    std::array<Row, kRows> washed_;
    std::array<Ref<MovieClip>, kRows> marks_;
    Ref<CustomTextfield> spirit_;
    Ref<CustomTextfield> copper_;
    Ref<SWMeterialItem> material_;
    Ref<MaterialBuyer> buyer_;
    Ref<CustomCheckBox> stone_;
    Ref<CustomCheckBox> autoBuy_;
    Ref<CustomButton> wash_;
    Ref<CustomButton> save_;
    Ref<CustomButton> cancel_;
    bool choosing_ = false;
};

} // namespace korivan
