/// The gem window's compose panel: two to four gems of one kind, and a compose charm that suits their level,
/// make one gem of the next level; each gem and the charm raise the chance.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

#include <array>

namespace korivan {

struct SCMD15064;

class StoneCompose : public BaseBuild {
public:
    static constexpr int kMostGems = 4;

    StoneCompose();

    void configStoneComposeUI(int itemId);
    void composeRequest();
    void composeHandler(const SCMD15064& reply);
    void fitStoneHandler();
    /// Places one compose charm of the template from the bag.
    void fillLuckycharm(int charmTypeId);
    /// Whether a placed item of the type is unbound.
    bool isHasUnBind(int itemType);
    /// Whether no placed gem is bound.
    bool isAllUnBind();
    /// Whether the charm suits the level of every placed gem.
    bool checkLuckcharmType(const GoodInfo& charm);
    /// The compose charm for gems of this level.
    static int charmForLevel(int gemLevel);
    /// The rate shown for so many gems, with or without a charm counted.
    static int rateOf(int gems, bool withCharm);

    void addEventHandler() override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;
    void setAutoRuneIcon() override;

private:
    void setLuckycharmList();
    void backpackDataChange();
    void workOutRate();
    void startOver();
    void placeGem(const Ref<GoodInfo>& record);
    void placeCharm(const Ref<GoodInfo>& record);
    void putPicture(const Ref<GoodInfo>& record, int slot, std::string name);
    void toBackpack(const Ref<BuildImage>& picture);
    void send();
    int gemLevel() const;
    void freeGemSlots();

    Ref<CustomButton> fitButton_;
    int stoneCount_ = 0;
    int curStoneType_ = 0;
    /// The picture in each gem slot, empty for a free one.
    std::array<std::string, kMostGems> stoneArr_{};
    int luckycharmTypeId_ = -1;
};

} // namespace korivan
