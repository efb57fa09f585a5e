/// The sublimation panel: two purple armour pieces of one suit and a gold piece of the same level stage
/// become the purple piece of the gold piece's place. The server previews the piece and sublimes.
///
/// Unlike the other panels it hears its replies and the mirror for as long as it exists, from its
/// construction to `destroy`.
#pragma once

#include "game/workshop/view/BaseBuild.hpp"

namespace korivan {

class BuildIconSlot;
struct SCMD15000;
struct SCMD15061;
struct SuitComposeOrder;

class SuitEquipCompose : public BaseBuild {
public:
    static constexpr int kFirstSuit = 0;
    static constexpr int kSecondSuit = 1;
    static constexpr int kGold = 2;

    SuitEquipCompose();
    ~SuitEquipCompose() override;

    /// Places a tapped piece where it belongs.
    void configSuitComposeHandler(int itemId);
    void suitEquipComposeRequest();
    /// The copper of a level stage; 0 for a stage that has none.
    static int getSuitComposeMoney(int stage);
    /// Whether the two templates share career and level stage, saying which they do not.
    static bool checkFit(int typeId1, int typeId2);
    /// Whether the piece has a gem in a hole.
    static bool checkStone(const GoodInfo& record);
    /// With false, whether no placed piece is bound; with true, whether none is unbound.
    bool isAllUnBindorBind(bool bound) const;

    void removeEventHandler() override;
    void destroy() override;
    void removeGoodHandler(const Ref<GoodInfo>& record) override;

    const Ref<GoodInfo>& placed(int slot) const;
    const Ref<BuildIconSlot>& preView() const { return preView_; }

protected:
    void onReset() override;
    void clickGoodHandler(const Ref<BuildGood>& cell) override;

private:
    void hookOwnListeners();
    void setDownEquipList();
    void putPicture(const Ref<GoodInfo>& record, int slot);
    void takeBack(int slot);
    void toBackpack(int slot);
    void checkPreView();
    void emptyPreview();
    void send();
    void suitComposePreHandler(const SCMD15000& detail);
    void suitComposeHandler(const SCMD15061& reply);
    void backpackDataChange();
    SuitComposeOrder order() const;

    Ref<GoodInfo> _suitGood1;
    Ref<GoodInfo> _suitGood2;
    Ref<GoodInfo> _goldGood;
    Ref<BuildIconSlot> preView_;
    bool destroyed_ = false;
};

} // namespace korivan
