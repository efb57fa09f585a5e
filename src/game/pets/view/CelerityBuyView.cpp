/*
 * Asks for a quantity of one mall item and requests the purchase once the player agrees. setData
 * stores the item and fills in the window, so it has to run before confirm, which reads those
 * stored values. confirm closes the window and shows the total; only the yes callback of that
 * question dispatches BUY_GOOD.
 */
#include "game/pets/view/CelerityBuyView.hpp"

#include "base/text.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/shops/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <cstdint>

namespace korivan {
namespace {

constexpr int kMost = 1000;

} // namespace

CelerityBuyView::CelerityBuyView() {
    setName("petQuickBuyWindow");
    setSize(300, 200);
    setImageTitle("CelerityBuyTitle");
    art_ = placeSymbol<MovieClip>(*this, "_celerityBuyView", 10, 10);
    count_ = place<CustomNumericStepper>(*this, 120, 104);
    count_->setName("quickBuyCount");
    count_->setMinimum(1);
    count_->setMaximum(kMost);
    count_->setStepSize(1);
    count_->setValue(1);
    addButton(*this, "确定", {.x = 50, .y = 148, .width = 80, .height = 32, .name = "quickBuyOk"},
              {this, &CelerityBuyView::confirm});
    addButton(*this, "取消", {.x = 170, .y = 148, .width = 80, .height = 32},
              {this, [this] { setIsPop(false); }});
    // The body reaches into the frame's corner: the close button comes back on top of it.
    setHasCloseBtn(true);
}

CelerityBuyView::~CelerityBuyView() = default;

// Can be called again for another item. The chosen count is left as it was, since only the
// constructor sets it to 1.
void CelerityBuyView::setData(int typeId, const std::string& goodName, int goodPrice) {
    typeId_ = typeId;
    goodName_ = goodName;
    goodPrice_ = goodPrice;
    art_->child<TextField>("_cost")->setText(fmt::format("{}元宝", goodPrice));
    // This field parses markup, so the name is escaped before the bold tags are put round it.
    art_->child<TextField>("_goodName")->setHtmlText("<b>" + text::escapeMarkup(goodName) + "</b>");
    const std::string url = fmt::format("assets/icon/mallPic/{}.png", typeId);
    // The picture is created on the first call only; later calls reload it with the new address.
    if (!picture_) {
        picture_ = place<PicLoadingContent>(*this, 26, 30, "", Callback<>{}, 60, 60);
        ToolTipManager::getInstance().setToolTip(
            picture_, GoodsListManage::getInstance().getBasicProp(PItemType::PET_FIGHT_MANUAL));
    }
    picture_->reload(url);
}

void CelerityBuyView::confirm() {
    setIsPop(false);
    const int count = static_cast<int>(count_->value());
    // The product is computed in 64 bits: 1000 pieces at 3,000,000 come to 3,000,000,000, more
    // than a 32-bit int holds.
    Alert::show(fmt::format("确定购买 {}个 {}，共消费{}{}", count, text::escapeMarkup(goodName_),
                            std::int64_t{count} * goodPrice_, "元宝"),
                "", Alert::kQuestion,
                {this,
                 [this, count] {
                     dispatcher.dispatchEvent(EventName::BUY_GOOD,
                                              {.id = typeId_, .num = count, .mallType = 1, .mallSubType = 1});
                 }},
                {}, "是", "否");
}

} // namespace korivan
