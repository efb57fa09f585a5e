/*
 * Builds a small panel that shows the offered items, a message and one button, and slides it up
 * from below the stage. The number of items decides the rest: a single one sets `typeId_`, from
 * which the name, the wording and the effect of the button follow, while several leave it 0 and
 * get the general wording. A press either asks for the new weapon to be composed or uses each
 * listed item. It then raises `EQUIPCLOSE` and has the tray remove the panel.
 */
#include "game/shell/tray/EquipNotification.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Tween.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr int kFirstTreasure = 32000;
/// One for each career.
constexpr std::array kNewWeapons{11006, 12006, 13006, 14006, 15006};

constexpr Point kFirstItemPlace{25, 30};
constexpr Point kButtonPlace{160, 33};
constexpr double kNameDrop = 8;
/// It rests where the text pops rest, at the left above the chat: at the right edge it would lie on the
/// skill buttons and the potion slot that a newcomer is about to press.
constexpr double kLeftMargin = 4;
constexpr int kRise = 100 + 118;
constexpr double kSlideSeconds = 0.5;

struct Wording {
    const char* message;
    const char* action;
};

bool isNewWeapon(int typeId) {
    return std::ranges::find(kNewWeapons, typeId) != kNewWeapons.end();
}

// The single item's type picks the wording. Type 0, which stands for several items, matches
// neither special case and gets the last one.
Wording wordingOf(int typeId) {
    if (typeId == kFirstTreasure) {
        return {"恭喜您获得了法宝天枢剑", "立即使用"};
    }
    if (isNewWeapon(typeId)) {
        return {"您获得了新的武器", "熔合武器"};
    }
    return {"点‘立刻更换’提升战斗力", "立刻更换"};
}

std::string colouredName(int typeId) {
    // A type without basic data gives an empty name, so the panel still appears with its picture
    // and button.
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    if (!basic) {
        return {};
    }
    return fmt::format("<font color='{}'>{}</font>", GoodsListManage::qualityColor(basic->color),
                       basic->goods_name);
}

} // namespace

EquipNotification::EquipNotification(std::vector<int> typeIds)
    : list_(std::move(typeIds)), typeId_(list_.size() == 1 ? list_.front() : 0) {
    if (const Ref<DisplayObject> background = Reflection::createInstance("_tooltipPanel")) {
        addChild(background);
    }
    showItems();
    const Wording wording = wordingOf(typeId_);
    addLabel(*this, wording.message,
             {.x = 5, .y = 73, .width = 230, .color = 0xFFFF00, .align = TextAlign::Center});
    addButton(*this, wording.action, {.x = kButtonPlace.x, .y = kButtonPlace.y},
              {this, &EquipNotification::onButton});
    addEventListener(ADDED_TO_STAGE, this, &EquipNotification::slideIn);
    // A changed screen size alters both the resting height and the scale, so the panel slides in
    // again.
    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       &EquipNotification::slideIn);
    AssetManagement::scaleDisPlay(*this);
}

void EquipNotification::showItems() {
    // A long row is drawn smaller, so that it ends before the button.
    const Ref<Sprite> row = place<Sprite>(*this, kFirstItemPlace.x, kFirstItemPlace.y);
    double right = 0;
    for (const int typeId : list_) {
        // Each item starts 1 to the right of the one before. With items 48 wide, the places are 0,
        // 49 and 98.
        const auto item = place<AwardItem>(*row, items_.empty() ? 0 : right + 1, 0);
        item->setData(typeId, AwardItem::kNoCount, true);
        right = item->x() + item->width();
        items_.push_back(item);
    }
    if (typeId_ != 0) {
        addHtmlLabel(*row, colouredName(typeId_), {.x = right, .y = kNameDrop, .size = 15});
    }
    // The room is 160 - 25 = 135. A row 180 wide is scaled by 135 / 180 = 0.75, while one of 135
    // or less keeps its size.
    if (const double room = kButtonPlace.x - kFirstItemPlace.x; row->width() > room) {
        row->setScale(room / row->width());
    }
}

void EquipNotification::slideIn() {
    // The size event can also arrive while the panel is off the stage, where there is nothing to
    // slide.
    if (isOnStage()) {
        // It starts with its top at the lower edge of the stage, and so out of sight, then rises
        // by the scaled `kRise` of 218.
        move(AssetManagement::getWidth(kLeftMargin), StageProxy::height());
        Tween::to(this, kSlideSeconds, {.y = StageProxy::height() - AssetManagement::getHeight(kRise)});
    }
}

void EquipNotification::onButton() {
    // Only a new weapon offered alone is composed. Offered together, 11006 and 12006 leave
    // `typeId_` at 0, so the button uses them instead.
    if (isNewWeapon(typeId_)) {
        GameDispatcher::getInstance().dispatchEvent(EventName::AUTOCOMPOSE_EQUIP);
    } else {
        useItems();
    }
    dispatchEvent(EQUIPCLOSE, this);
    announceProcessed();
}

void EquipNotification::useItems() const {
    for (const int typeId : list_) {
        // The item is looked up at the time of the press, and a type for which none is found is
        // skipped.
        if (const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoodsByType(typeId)) {
            GameDispatcher::getInstance().dispatchEvent(EventName::PACK_CHANGE,
                                                        {.UseType = PackUse::kUse,
                                                         .id = item->id,
                                                         .typeID = item->typeId,
                                                         .num = 1,
                                                         .goodsType = item->type,
                                                         .goodSubType = item->subtype});
        }
    }
}

void EquipNotification::dispose() {
    NotificationBase::dispose();
    GameDispatcher::getInstance().removeEventListeners(this);
    removeChildren();
    // The list is emptied before its items are disposed, so a second call finds nothing left to
    // dispose.
    for (const Ref<AwardItem>& item : std::exchange(items_, {})) {
        item->dispose();
    }
    typeId_ = 0;
}

} // namespace korivan
