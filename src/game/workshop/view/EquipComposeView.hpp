/// The weapon fusion window: a lower weapon goes into a higher one of the same kind, which keeps its rank,
/// colour and attributes and takes the lower one's spirit power and cultivation level. The server previews
/// the fused weapon and fuses; the window warns first about what the fusion destroys or binds.
///
/// It takes the worn weapon off to offer it, and wears a weapon again when it closes with none worn. It
/// stands left of the screen's middle, with the weapon list right of it.
#pragma once

#include "game/shell/drop/dropTargets.hpp"
#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class BuildIconSlot;
class ExtendSprite;
class GoodsDynamic;
class GoodsInfo;
class IItemIcon;
struct GoodsDetailChange;
struct IconContainerEvent;
struct SCMD15000;
struct SCMD15070;

class EquipComposeView : public PopContainer, public IComposeDropTarget {
public:
    /// The main quest whose guide the fusion window carries.
    static constexpr int kFusionQuest = 20310;

    EquipComposeView();
    ~EquipComposeView() override;

    void setIsPop(bool shown) override;
    /// The answer to a preview request.
    void showPreView(const SCMD15000& reply);
    /// A bag item dropped on one of the weapon slots.
    void addItem(const Ref<GoodsInfo>& item, int slot) override;
    /// Shows the fusion quest's guide over the window.
    void setGuide();
    static bool checkStone(const GoodsDynamic& detail);
    /// An icon of a bag item as the slots take it.
    static Ref<IItemIcon> iconOf(const Ref<GoodsInfo>& item);

    const Ref<BuildIconSlot>& equip1() const { return equip1_; }
    const Ref<BuildIconSlot>& equip2() const { return equip2_; }
    const Ref<BuildIconSlot>& equipPreview() const { return equipPreview_; }
    /// The details of the weapons placed, as last read; empty when a slot is empty or its details are
    /// missing.
    const Ref<GoodsDynamic>& good1() const { return good1_; }
    const Ref<GoodsDynamic>& good2() const { return good2_; }
    /// The weapon to wear again on closing; 0 for none.
    int lastSuccessItem() const { return lastSuccessId_; }

private:
    void takeInWornWeapon();
    void offerQuestWeapon();
    void clear();
    void onPutIn(const IconContainerEvent& event, const Ref<BuildIconSlot>& slot);
    void onPullOut(const IconContainerEvent& event);
    void onSlotClick(const Ref<BuildIconSlot>& slot, bool onIcon);
    void checkItem();
    void emptyPreview();
    void clickHandler();
    void send();
    bool checkColorAlert() const;
    std::string countPreViewTooltip(const GoodsDynamic& detail) const;
    void composeHandler(const SCMD15070& reply);
    void onCloseContainer();
    void helpHandler();

    Ref<BuildIconSlot> equip1_;
    Ref<BuildIconSlot> equip2_;
    Ref<BuildIconSlot> equipPreview_;
    Ref<GoodsDynamic> good1_;
    Ref<GoodsDynamic> good2_;
    int lastSuccessId_ = 0;
    bool guideStepRaised_ = false;
    Ref<ExtendSprite> help_;
};

} // namespace korivan
