/*
 * Presents an item that a quest has given and uses it once the card is closed. setGuider finds the
 * quest in a table, picks the template for the role's career and has present draw the icon and
 * text; openWindow then shows the card and its arrow. CLOSE_CONTAINER leads to useItem, which uses
 * the item from the bag or, if the bag does not list it yet, asks for a refresh and tries once
 * more when that completes. typeId_, questId_ and refreshes_ carry the state from one step to the
 * next, and clear resets them after a successful use.
 */
#include "game/guide/view/TaskGuider.hpp"

#include "game/bag/events.hpp"
#include "game/bag/useFromBag.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Loop.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

using enum TaskGuider::Kind;

constexpr Point kSize{300, 200};
constexpr double kTitleDrop = 15;
constexpr Point kSlot{132, 27};
constexpr Point kIcon{135, 30};
constexpr Point kArrow{320, 201};
constexpr Point kVipIconStart{108, 20};
constexpr int kAutoEquipGrade = 2;
constexpr int kSettingsRequestMs = 1000;

struct GotItem {
    int questId;
    /// The templates of careers 1 to 5, or one for all.
    std::array<int, 5> typeIds;
    std::string_view line;
    // Handed through present to getBasicProp, which builds the tooltip of the icon.
    bool equipmentForm = false;

    // A zero in the second entry marks a row that serves all careers: {23006} leaves typeIds[1] at
    // 0, so the result is 23006 whatever the career. In a row with five entries career 3 reads
    // index 2, which is 25200 for SKILL_BOOK, and a career outside 1 to 5 gives 0.
    int typeIdFor(int career) const {
        if (typeIds[1] == 0) {
            return typeIds[0];
        }
        return career >= 1 && career <= std::ssize(typeIds) ? typeIds[career - 1] : 0;
    }
};

constexpr std::string_view kNewEquipment = "恭喜您获得新的装备！";

// A row with a single id relies on the other four entries being zero-initialised, as typeIdFor
// tests the second one. The lookup takes the first row with a matching quest, so each quest should
// stand here once.
constexpr GotItem kGotItems[] = {
    {SKILL_BOOK, {25000, 25100, 25200, 25300, 25400}, "恭喜您获得第一本技能书！"},
    {HP_BAG, {23006}, "恭喜您获得第一个红药包！"},
    {MP_BAG, {23106}, "恭喜您获得第一个蓝药包！"},
    {FIRST_NEWER_BAG, {31043}, "恭喜您获得新手礼包！"},
    {EQUIP_WEAPON, {17001, 17004, 17010, 17013, 17016}, "恭喜您获得第一把武器！", true},
    {GET_POWEA_EQUIP, {11014, 12014, 13014, 14014, 15014}, "恭喜您获得一把史上最厉害的武器！", true},
    {EQUIP_ARMOR_ONE, {11133, 12133, 13133, 14133, 15133}, "恭喜您获得一件良好的裤子防具！", true},
    {EQUIP_ARMOR_TWO, {11134, 12134, 13134, 14134, 15134}, "恭喜您获得一件良好的鞋子防具！", true},
    {EQUIP_ARMOR_THREE, {11135, 12135, 13135, 14135, 15135}, "恭喜您获得一件良好的腰带防具！", true},
    {EQUIP_ARMOR_FOUR, {11138, 12138, 13138, 14138, 15138}, kNewEquipment, true},
    {EQUIP_ARMOR_FIVE, {11139, 12139, 13139, 14139, 15139}, kNewEquipment, true},
    {EQUIP_ARMOR_SIX, {11141, 12141, 13141, 14141, 15141}, kNewEquipment, true},
    {KORIVANJIYUAN, {10209, 10211, 10213, 10215, 10217}, kNewEquipment, true},
    {KNOW_DAILY_TASK, {28351}, "恭喜您获得天机卷，使用可以接受一个Korivan帖任务！"},
    {DEFORM_TASK, {28045}, "恭喜您获得一个元神幻化符！"},
    {EQUIP_FLY_HORSE, {16009}, "恭喜您获得一个限时的飞行坐骑！"},
    {PET_EGG, {24800}, "恭喜您获得一个传说中的女神天赋宝典！"},
    {VIP_EXP, {28605}, "恭喜您获得VIP体验卡！"},
    {SKILL_BOOK_TWO, {25001, 25101, 25201, 25301, 25401}, "恭喜您获得第二本技能书！"},
    {SKILL_BOOK_THREE, {25002, 25102, 25202, 25302, 25402}, "恭喜您获得第三本技能书！"},
};

// Walks the bag for items whose template has step 2 and keeps the one with the highest color. The
// comparison is strict, so the first one listed wins a tie. Items without a known template are
// passed over, and if nothing matches, nothing is used.
void equipBestOfSecondGrade() {
    const GoodsListManage& goods = GoodsListManage::getInstance();
    Ref<GoodsInfo> best;
    for (const Ref<GoodsInfo>& item : goods.goodsListArr()) {
        const Ref<GoodsBasic> basic = goods.getBasicGood(item->typeId);
        if (basic && basic->step == kAutoEquipGrade && (!best || item->color > best->color)) {
            best = item;
        }
    }
    if (best) {
        useFromBag(*best);
    }
}

} // namespace

TaskGuider::TaskGuider() : PopContainer(1, true, true) {
    setName("taskGuider");
    // A walk that ends at an NPC opens the dialog beneath the card, which stays until the player answers it.
    keepInFront();
    setSize(kSize.x, kSize.y);
    setImageTitle("task_guider", kTitleDrop);
    placeSymbol(*this, "grideBg", kSlot.x, kSlot.y);
    text_ = addLabel(*this, "",
                     {.x = 40, .y = 70, .width = 220, .size = 14, .align = TextAlign::Center, .wrap = true});
    // The button only hides the pop-up. Using the item hangs on CLOSE_CONTAINER below, so that the
    // other ways of closing lead to the same useItem.
    addButton(*this, "领取并使用", {.x = 100, .y = 125, .width = 100}, {this, [this] { setIsPop(false); }});

    addEventListener(CLOSE_CONTAINER, this, &TaskGuider::useItem);
    dispatcher.addWeakEventListener(EventName::PACK_REFRESH_COMPLETE, this, &TaskGuider::onBagRefreshed);
}

void TaskGuider::setGuider(int questId) {
    // Kept for useItem, which has extra steps for some quests when the card closes.
    questId_ = questId;
    if (questId == AUTO_EQUIP_WEAPON) {
        equipBestOfSecondGrade();
        // This quest equips straight from the bag and has nothing to present, so the table is not
        // consulted.
        return;
    }
    // The flag comes on top of the normal presentation: PET_EGG also has a row in the table and
    // goes on to the lookup below.
    if (questId == PET_EGG) {
        NoviceGuideModel::getInstance().usePetEgg = true;
    }
    if (const auto* item = std::ranges::find(kGotItems, questId, &GotItem::questId);
        item != std::end(kGotItems)) {
        present(item->typeIdFor(ownRole().career), item->line, item->equipmentForm);
    }
}

void TaskGuider::present(int typeId, std::string_view line, bool equipmentForm) {
    const GoodsListManage& goods = GoodsListManage::getInstance();
    typeId_ = typeId;
    // A retry that is still under way would use this item, and empty the pop-up, before the player has seen
    // it.
    refreshes_ = Refreshes::None;

    // The previous icon goes first, so that a second setGuider without a close in between does not
    // stack two icons in the slot.
    dropIcon(icon_);
    icon_ =
        IconFactory::createItemIcon(typeId, typeId, "gotItem", "", goods.getBasicProp(typeId, equipmentForm));
    icon_->move(kIcon);
    addChild(icon_);

    std::string html;
    // Without a template the coloured name is left out and the quest's line stands alone.
    if (const Ref<GoodsBasic> basic = goods.getBasicGood(typeId)) {
        html = fmt::format("<b><font size='15' color='{}'>{}</font></b>\n",
                           GoodsTables::qualityColor(basic->color), basic->goods_name);
    }
    text_->setHtmlText(fmt::format("{}<font color='#00FF00'>{}</font>", html, line));
}

void TaskGuider::openWindow() {
    if (!isPop()) {
        setIsPop(true);
        setCenter(true);
    }
    TaskArrowStatic::getInstance().addArrowGuider(kArrow.x, kArrow.y, TaskArrowStatic::kPointsLeft, this);
}

void TaskGuider::useItem() {
    if (questId_ == VIP_EXP) {
        // kVipIconStart is relative to this pop-up, while the controller is given a point in
        // global coordinates.
        const Point start = localToGlobal(kVipIconStart);
        NoviceGuideController::getInstance().addVipIcon(typeId_, start.x, start.y);
    } else if (questId_ == SKILL_BOOK_TWO) {
        // Auto-fight takes the new skill when its settings arrive.
        NoviceGuideModel::getInstance().autoPutInSkill = true;
        // The timer starts before the item is used further down; sending 26002 at once would put
        // the request ahead of the use.
        Loop::getInstance().delay(kSettingsRequestMs,
                                  {this, [] { CustomSocket::getInstance().sendMessage(26002); }});
    }

    if (const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoodsByType(typeId_)) {
        useFromBag(*item);
        clear();
    } else {
        // The first miss turns None into One, which lets onBagRefreshed come back here. A second
        // miss turns One into More, and the refresh that follows only resets the state, so the bag
        // is not asked endlessly. The state is set before the dispatch, in case the refresh
        // completes within it.
        refreshes_ = refreshes_ == Refreshes::None ? Refreshes::One : Refreshes::More;
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    }
}

void TaskGuider::onBagRefreshed() {
    if (refreshes_ == Refreshes::One && typeId_ != 0) {
        useItem();
    } else {
        // typeId_ survives a failed retry, so another close would begin again with a first try.
        refreshes_ = Refreshes::None;
    }
}

// Does not hide the window: useItem, its only caller, runs on the close itself or on the retry
// after it. Zeroing typeId_ also keeps a later bag refresh from using anything.
void TaskGuider::clear() {
    dropIcon(icon_);
    text_->setText("");
    typeId_ = 0;
    questId_ = 0;
    refreshes_ = Refreshes::None;
    TaskArrowStatic::getInstance().removeArrow();
}

} // namespace korivan
