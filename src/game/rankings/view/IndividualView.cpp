/*
 * Builds the pop-up card of a ranked player and the equipment panel inside it. Callers push the
 * data in: identity, figure, worn pieces and likes arrive through separate methods, in whatever
 * order, since the constructors have already placed empty labels and slots. A tap on a filled slot
 * goes out as a request for that item's detail, and the answer comes back through setTooltip,
 * which writes it onto the icon standing there. The two vote buttons just raise events; their
 * counts change when updateLovedData is called.
 */
#include "game/rankings/view/IndividualView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/items/GoodsTooltip.hpp"
#include "game/rankings/IndividualRankEquipmentController.hpp"
#include "game/rankings/RankPlayer.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FriendHead.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 230;
constexpr double kHeight = 420;
constexpr double kSlot = 40;
constexpr double kSlotGap = 46;
constexpr double kSlotsLeft = 14;
constexpr double kSlotsTop = 150;
constexpr int kSlotsARow = 4;
constexpr std::uint32_t kCaption = 0xFFCC66;
constexpr double kSlotCaptionSize = 12;
constexpr std::uint32_t kSlotCaption = 0x888888;

/// The name of an empty slot; one of more than two characters goes on two lines, two to a line.
void addSlotCaption(Sprite& slot, std::string_view name) {
    // With the size of 12 a long name gets a box 2 * 12 + 8 = 32 wide, centred at x = (40 - 32) /
    // 2 = 4, so two characters fill a line and the rest wraps. A short name takes the full 40 at x
    // = 0 and sits lower, at y = 11.
    const bool isLong = text::length(name) > 2;
    const double width = isLong ? 2 * kSlotCaptionSize + 8 : kSlot;
    addLabel(slot, name,
             {.x = (kSlot - width) / 2,
              .y = isLong ? 3.0 : 11.0,
              .width = width,
              .size = kSlotCaptionSize,
              .color = kSlotCaption,
              .align = TextAlign::Center,
              .wrap = isLong});
}

/// The card asks for an item's detail at the first tap, which the loading text stands in for until it
/// comes; the own role's worn pieces come without that text.
std::string tipOf(const GoodsInfo& entry) {
    if (!entry.explain.empty()) {
        return entry.explain;
    }
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry.typeId);
    return basic ? GoodsTooltip::loadingText(basic->goods_name, GoodsTables::qualityColor(basic->color))
                 : std::string();
}

} // namespace

IndividualEquipmentView::IndividualEquipmentView() {
    setName("individualEquipment");
    // The extra 10 to the left offsets the panel's own x of 10 in the card, which centres the head
    // on the card rather than on the panel.
    head_ = place<FriendHead>(*this, (kWidth - FriendHead::kSize) / 2 - 10, 0, 0, 0);
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        const int index = slot - 1;
        // Slots count from 1, grid places from 0: slot 6 has index 5, so column 1 and row 1, at x
        // = 14 + 46 = 60 and y = 90 + 46 = 136.
        const double x = kSlotsLeft + (index % kSlotsARow) * kSlotGap;
        const double y = kSlotsTop - 60 + (index / kSlotsARow) * kSlotGap;
        auto holder = place<Sprite>(*this, x, y);
        holder->setName("slot" + std::to_string(slot));
        placeSymbol(*holder, "grideBg", 0, 0, kSlot, kSlot);
        addSlotCaption(*holder, EquipmentVo::label(slot));
        // EquipmentVo::kSlotCount must stay within the 16 places of holders_ and icons_, as both
        // are indexed unchecked.
        holders_[static_cast<std::size_t>(index)] = holder;
        // The tap is bound to the holder, which stays when its icon is replaced, so a new icon
        // needs no new handler.
        onTap(holder, {this, [this, slot] { askDetail(slot); }});
    }
}

IndividualEquipmentView::~IndividualEquipmentView() = default;

void IndividualEquipmentView::showFigure(int career, int sex) {
    head_->show(career, sex);
}

void IndividualEquipmentView::creatPlayer() {
    const RankPlayer& player = RankPlayer::getInstance();
    // A sex above 1 counts as female, anything else, 0 included, as male.
    showFigure(player.zhiye, player.sex > 1 ? PlayerBaseVo::kFemale : PlayerBaseVo::kMale);
}

void IndividualEquipmentView::createRole() {
    showFigure(ownRole().career, ownRole().sex());
}

// Redraws every slot for a new owner. The old icon is disposed before its slot is read, so a slot
// that the new player leaves empty falls back to its caption.
void IndividualEquipmentView::creatEquipment(const EquipmentVo& worn, int playerId) {
    ownerId_ = playerId;
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        if (icons_[index]) {
            icons_[index]->dispose();
            icons_[index] = nullptr;
        }
        if (const Ref<GoodsInfo> entry = worn.at(slot)) {
            const int picture = entry->icon != 0 ? entry->icon : entry->typeId;
            icons_[index] =
                holders_[index]->add<ItemIcon>(picture, entry->id, entry->name, "", tipOf(*entry));
            icons_[index]->move(2, 2);
            icons_[index]->setMouseChildren(false);
        }
    }
}

// Does nothing for an empty slot or while no owner is known. The mount's detail is asked for over
// the bus, that of the other pieces through the controller.
void IndividualEquipmentView::askDetail(int slot) {
    const auto& icon = icons_[static_cast<std::size_t>(slot - 1)];
    if (!icon || ownerId_ == 0) {
        return;
    }
    if (slot == EquipmentVo::kMount) {
        bus().dispatchEvent(EventName::VIEW_OTHER_EQUIP,
                            {.playerID = ownerId_, .goodsID = icon->itemId(), .isRankEquip = true});
    } else {
        IndividualRankEquipmentController::getInstance().sendMesssage15001(ownerId_, icon->itemId());
    }
}

void IndividualEquipmentView::setTooltip(int id, const std::string& html, const Ref<DisplayObject>& picture,
                                         bool isMount, int /*strengthen*/) {
    for (std::size_t index = 0; index < icons_.size(); ++index) {
        const auto& icon = icons_[index];
        const bool isMountSlot = static_cast<int>(index) + 1 == EquipmentVo::kMount;
        // The mount's answer is also accepted by slot, so its id need not equal the one on the
        // icon. The search ends at the first match.
        if (icon && (icon->itemId() == id || (isMount && isMountSlot))) {
            icon->setTips(html);
            if (picture) {
                icon->setPic(picture);
            }
            return;
        }
    }
}

IndividualView::IndividualView() {
    setName("individualView");
    setSize(kWidth, kHeight);
    setTextTitle("玩家信息");
    placeSymbol(*this, "commonBg1", 10, 8, kWidth - 20, kHeight - 18);
    name_ = addLabel(*this, "",
                     {.x = 10,
                      .y = 16,
                      .width = kWidth - 20,
                      .size = 16,
                      .color = 0xFFFF00,
                      .align = TextAlign::Center,
                      .name = "cardName"});
    identity_ = addLabel(*this, "",
                         {.x = 10,
                          .y = 38,
                          .width = kWidth - 20,
                          .size = 13,
                          .align = TextAlign::Center,
                          .name = "cardIdentity"});
    individualEquipment = place<IndividualEquipmentView>(*this, 10, 62);
    const double bottom = kHeight - 96;
    addButton(*this, "赞", {.x = 24, .y = bottom, .width = 60, .height = 30, .name = "lovedButton"},
              {this, [this] { dispatchEvent(CMD_LOVED); }});
    loved_ = addLabel(
        *this, "0",
        {.x = 86, .y = bottom + 6, .width = 40, .size = 14, .color = kCaption, .name = "lovedCount"});
    addButton(*this, "踩", {.x = 130, .y = bottom, .width = 60, .height = 30, .name = "tudButton"},
              {this, [this] { dispatchEvent(CMD_TUD); }});
    fack_ = addLabel(
        *this, "0",
        {.x = 192, .y = bottom + 6, .width = 40, .size = 14, .color = kCaption, .name = "fackCount"});
    fans_ = addLabel(
        *this, "",
        {.x = 16, .y = bottom + 40, .width = kWidth - 32, .size = 13, .wrap = true, .name = "fansName"});
    // The card's background covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

IndividualView::~IndividualView() = default;

// Keeps a copy of the data, which shown() hands out, so the caller's object may go away
// afterwards.
void IndividualView::updateData(const CardData& data) {
    data_ = data;
    name_->setText(data.playerName);
    identity_->setText(data.horde + "  " + std::to_string(data.level) + "级  " + data.playerCareer + "  " +
                       data.playerSex);
}

void IndividualView::updateLovedData(const LovedData& data) {
    loved_->setText(std::to_string(data.lovedCount));
    fack_->setText(std::to_string(data.FackCount));
    // An empty name means no fan and gives the grey placeholder; the fan's level is read only in
    // the other case. The name is escaped because it is set into markup, where an angle bracket in
    // it would be taken for a tag.
    if (data.fansName.empty()) {
        fans_->setHtmlText("头号粉丝：<font color='#888888'>暂无</font>");
    } else {
        fans_->setHtmlText("头号粉丝：<font color='#00FF00'>" + text::escapeMarkup(data.fansName) +
                           "</font>  " + std::to_string(data.fansLev) + "级");
    }
}

} // namespace korivan
