/// The pieces of the fight-value window: group buttons, section titles and the ways under them.
#pragma once

#include "game/role/FightValueModel.hpp"
#include "game/role/view/DynamicTitleListAccrordion.hpp"

namespace korivan {

class CustomTextfield;

/// A name and a value on a background, both lit while it is selected.
class FightValueFace {
public:
    FightValueFace(Sprite& owner, std::string_view plainSymbol, std::string_view selectedSymbol);

    void setSelected(bool selected) const;

    Ref<CustomTextfield> nameText;
    Ref<CustomTextfield> valueText;

private:
    Ref<DisplayObject> plain_;
    Ref<DisplayObject> selected_;
};

class FightValueAttributeButton : public Sprite {
public:
    FightValueAttributeButton();

    /// A negative value shows none.
    void updateData(std::string_view title, int value);
    void setSelectd(bool selected) { face_.setSelected(selected); }

private:
    FightValueFace face_;
};

class FightValueSubTitleItem : public DynamicTitleItem {
public:
    FightValueSubTitleItem();

    void updateFightValue(int value, std::string_view sectionName);
    void setSelectd(bool selected) override { face_.setSelected(selected); }

private:
    FightValueFace face_;
};

/// One way to raise a value, with the button that leads there.
class SubTextFieldItem : public Sprite {
public:
    void setContentData(const FightValueSubContentVO& way);
};

/// The ways of one section, and the items that help.
class FightValueSubContenView : public Sprite {
public:
    void updateContentData(const std::vector<FightValueSubContentVO>& ways, double leastHeight);

private:
    /// Gives the top of the last row.
    double addIcons(const std::vector<int>& typeIds, double top);
};

} // namespace korivan
