/// The gem window's purify panel, which no tab shows: a gold weapon, ring or accessory with the purple
/// crystals and jades of its tier becomes its purple counterpart, and a purple accessory's dormant properties
/// wake.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class GoodsBasic;
struct SCMD15057;

class EquipToPurple : public BaseBuild {
public:
    static constexpr int kSlots = 9;

    EquipToPurple();

    void configEquipToPurple(int itemId);
    void equip2PurpleHandler();
    void equip2PurpleBackHandler(const SCMD15057& reply);
    void showErrMsg(int code);
    /// The copper shown for purifying the template; 0 without a template.
    static int checkNeedMoney(int typeId);
    /// Whether a placed item of the type is bound.
    bool isHasBind(int itemType);

    void addEventHandler() override;
    void removeEventHandler() override;
    void destroy() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;
    void downTabBarChangeHandler(const TabBarEvent& tab) override;

private:
    void setDownEquipList();
    void backpackDataChange();
    void placeMaterial(const Ref<GoodInfo>& record);
    /// How many of the slots from `first` up to but not including `end` hold a picture.
    int checkPosNum(int first, int end) const;
    int firstFree(std::initializer_list<int> slots) const;
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void takeBackEverything();
    void toBackpack(const Ref<BuildImage>& picture);
    void send();

    int stoneCount_ = 0;
    bool destroyed_ = false;
};

} // namespace korivan
