/*
 * Draws the arena's ladder as one strip of symbols and HTML labels per entry, taken from the 16045
 * reply that the model caches. Showing the page subscribes refill to the model's UPDATA_ORDER_LIST
 * and fills once from the cache, and hiding it unsubscribes. refill throws away the old rows and
 * builds new ones, so rows hold no state of their own. A press on an owner's name reaches onLink
 * through the container of the rows and goes out as SHOW_OTHER_PLAYER.
 */
#include "game/mounts/view/BeastFightingOrderPage.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "core/Tools.hpp"
#include "display/Sprite.hpp"
#include "display/text/TextField.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 600;
constexpr double kHeight = 430;
constexpr double kRowHeight = 18;
// Rows start below the headings at y 12. Twenty rows of 18 take 360, so they end at 396, inside
// the panel that ends at 422.
constexpr double kTop = 36;
/// Where each column starts: place, owner, camp, mount, step, level, strength, movement.
constexpr double kColumns[] = {16, 60, 190, 236, 376, 420, 470, 524};
// Matched to kColumns by index, so both arrays must keep the same length and order. The last
// column has no text cell: refill puts a symbol there.
constexpr const char* kHeads[] = {"名次", "主人", "阵营", "坐骑", "阶数", "等级", "战斗力", "升降"};
constexpr int kUp = 1;
constexpr int kDown = 2;

} // namespace

BeastFightingOrderPage::BeastFightingOrderPage() {
    setName("beastFightingOrderPage");
    setSize(kWidth, kHeight);
    setImageTitle("beastFightingOrderTitle");
    placeSymbol(*this, "commonBg1", 8, 8, kWidth - 16, kHeight - 16);
    for (std::size_t i = 0; i < std::size(kHeads); ++i) {
        addLabel(*this, kHeads[i], {.x = kColumns[i], .y = 12, .size = 13, .color = 0xE8EF38});
    }
    rows_ = place<Sprite>(*this, 0, kTop);
    rows_->setName("orderRows");
    // One listener on the container serves the links of every row, so refill can drop rows without
    // unhooking anything.
    rows_->addEventListener(TextEvent::LINK, this, &BeastFightingOrderPage::onLink);
    // The list's panel covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

BeastFightingOrderPage::~BeastFightingOrderPage() = default;

void BeastFightingOrderPage::setIsPop(bool shown) {
    BeastFightingModel& model = BeastFightingModel::getInstance();
    if (shown) {
        model.addEventListener(BeastFightingModel::UPDATA_ORDER_LIST, this, &BeastFightingOrderPage::refill);
        // Fills from the cache at once; a ladder that arrives later redraws the page through the
        // listener.
        refill();
    } else {
        model.removeEventListener(BeastFightingModel::UPDATA_ORDER_LIST, this,
                                  &BeastFightingOrderPage::refill);
    }
    PopContainer::setIsPop(shown);
}

void BeastFightingOrderPage::refill() {
    // Cleared before the cache is tested, so without a ladder the page is empty and shows no stale
    // rows.
    rows_->removeChildren();
    const auto& ladder = BeastFightingModel::getInstance().cache16045();
    if (!ladder) {
        return;
    }
    double y = 0;
    for (const BeastFightingOrderItem& entry : ladder->a_beastFightOrderList) {
        const bool own = entry.b_ownerID == ownRole().id;
        placeSymbol(*rows_, own ? "beastOrderMyBg" : "beastOrderOtherBg", 10, y, kWidth - 20, kRowHeight);
        const std::string color = BeastFightingModel::getBeastQualityColor(entry.f_quality);
        // The cells are parsed as HTML, so both names are escaped and can't bring in markup. The
        // owner's link carries the id: for owner 12 its target is "event:12", and onLink reads 12
        // from the link text.
        const std::string cells[] = {
            number::toText(int{entry.j_order}),
            fmt::format("<a href='event:{}'>{}</a>", entry.b_ownerID, text::escapeMarkup(entry.a_ownerName)),
            Tools::campConversionSingle(entry.c_ownerRealm),
            fmt::format("<font color='{}'>{}</font>", color, text::escapeMarkup(entry.d_name)),
            StringTool::changeTxt("{0}阶", int{entry.i_rank}),
            StringTool::changeTxt("{0}级", int{entry.g_level}),
            number::toText(entry.h_battleEffectiveness)};
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            addHtmlLabel(*rows_, cells[i], {.x = kColumns[i], .y = y, .size = 12});
        }
        // Any other direction leaves the column blank, so no symbol name is formed for a value
        // without an arrow.
        if (entry.k_direction == kUp || entry.k_direction == kDown) {
            placeSymbol(*rows_, fmt::format("beastFightingOrderDirection{}", int{entry.k_direction}),
                        kColumns[7] + 6, y + 2);
        }
        y += kRowHeight;
    }
}

void BeastFightingOrderPage::onLink(const TextEvent& link) {
    dispatcher.dispatchEvent(EventName::SHOW_OTHER_PLAYER, number::parseInt(link.text));
}

void BeastFightingOrderPage::dispose() {
    BeastFightingModel::getInstance().removeEventListener(BeastFightingModel::UPDATA_ORDER_LIST, this,
                                                          &BeastFightingOrderPage::refill);
    // Goes straight to the base class, because this class's own part of hiding, dropping the
    // listener, is already done above.
    if (isPop()) {
        PopContainer::setIsPop(false);
    }
    rows_->removeChildren();
}

} // namespace korivan
