/*
 * Serves all three escort masters with one window, which setInfo points at a master before it is
 * shown. The refresh button only raises DART_REFRESH with the stored NPC id; the text does not
 * change until setInfo or refreshInfo is called again.
 */
#include "game/daily/view/DartNPCView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/daily/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 300;
constexpr double kHeight = 200;

} // namespace

DartNPCView::DartNPCView() : PopContainer(1, true, true) {
    setName("dartNpcView");
    setSize(kWidth, kHeight);
    placeSymbol(*this, "commonBg1", 12, 24, kWidth - 24, kHeight - 72);
    text_ = addHtmlLabel(
        *this, "",
        {.x = 20, .y = 30, .width = kWidth - 40, .size = 14, .wrap = true, .leading = 4, .name = "dartText"});
    addButton(*this, "刷镖",
              {.x = kWidth / 2 - 90,
               .y = kHeight - 42,
               .width = 80,
               .height = 30,
               .style = 9,
               .name = "refreshCart"},
              {this, [this] { bus().dispatchEvent(EventName::DART_REFRESH, npcId_); }});
    // The refresh button above reads npcId_ when it is pressed, not when it is built, so it
    // follows the latest setInfo.
    addButton(*this, "关闭", {.x = kWidth / 2 + 10, .y = kHeight - 42, .width = 80, .height = 30, .style = 9},
              {this, [this] { setIsPop(false); }});
    setCenter();
}

// Several states share a word: 20 and 23 are both green, 22 and 25 both purple. An unlisted state
// leaves the quality blank in the text.
std::string DartNPCView::qualityOf(int isDart) {
    switch (isDart) {
    case 1:
    case 2: return "白色";
    case 20:
    case 23: return "绿色";
    case 21:
    case 24: return "蓝色";
    case 22:
    case 25: return "紫色";
    default: return {};
    }
}

// An unknown id is still stored and sent by the button, but the window keeps its previous title.
void DartNPCView::setInfo(int npcId) {
    npcId_ = npcId;
    switch (npcId) {
    case 20920: setTextTitle("太昊镖师"); break;
    case 20922: setTextTitle("娲皇镖师"); break;
    case 20924: setTextTitle("华阳镖师"); break;
    default: break;
    }
    refreshInfo();
}

void DartNPCView::refreshInfo() {
    text_->setHtmlText(
        "    刷镖需要消耗一个刷镖令，有机会提升镖车的品质，可以获得更丰厚的奖励哦！\n\n当前的镖车品质：" +
        qualityOf(ownRole().isDart) + "\n\n剩余刷镖令数：" +
        std::to_string(GoodsListManage::getInstance().getGoodsNumByTypeId(kRefreshToken)));
}

} // namespace korivan
