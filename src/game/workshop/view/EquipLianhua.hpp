/// The suit refining panel: a piece of the 60-level demon-suppressing suit, four soul stones, four silver
/// stones and, if the player likes, a protection charm; the server previews the 70-level piece and refines.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class BitmapMovieClip;
struct CCMD15075;
struct CacheEvent;
struct SCMD15075;

class EquipLianhua : public BaseBuild {
public:
    static constexpr int kCopper = 1500000;
    static constexpr int kStonesNeeded = 4;

    EquipLianhua();
    ~EquipLianhua() override;

    void configEquipToLianhua(int itemId);
    void equipLianhuaRequest();
    void lianhuaHandler(const SCMD15075& reply);
    /// Whether no placed material is bound.
    bool isAllUnBind();

    void addEventHandler() override;
    void goodsChangeHandler(const GoodsDetailChange& change) override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

    int soulNum() const { return soulNum_; }
    int silverNum() const { return silverNum_; }
    int protectCharmId() const { return protectCharmId_; }

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;

private:
    void setLuckyCharmList();
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void toBackpack(const Ref<BuildImage>& picture);
    /// Every placed item back to its list, and the counters with them.
    void takeBackAll();
    void empty();
    void removePreview();
    void backpackDataChange();
    void send(const CCMD15075& request);
    int firstFreeSlot(int from, int to) const;
    void initEffect();
    void onCompleteHandler(const CacheEvent& event);
    void showSuccEff();
    void endHandler();

    int soulNum_ = 0;
    int silverNum_ = 0;
    int protectCharmId_ = 0;
    Ref<BitmapMovieClip> mc_;
    OneShot retry_;
};

} // namespace korivan
