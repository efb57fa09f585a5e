/// The fight-value window: a player's fight value by group and section, and the ways to raise each.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class DynamicTitleListAccrordion;
class FightValueAttributeButton;
class MovieClip;
class PicLoadingContent;

class FightValueView : public PopContainer {
public:
    FightValueView();

    /// Showing fills the window.
    void setIsPop(bool shown) override;
    void updateFightValueView();
    /// The identity, the total and the rank.
    void updateRoleInfo();
    /// Shows a group, from 0 to 3.
    void changeAttribute(int group);

private:
    Ref<PicLoadingContent> portrait_;
    Ref<MovieClip> vipStone_;
    Ref<Sprite> topPanel_;
    std::vector<Ref<FightValueAttributeButton>> groupButtons_;
    Ref<DynamicTitleListAccrordion> sections_;
};

} // namespace korivan
