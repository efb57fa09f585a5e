/*
 * Shows eight pearl slots in a ring on the left and the pearls that sit in no slot in a two-column
 * scroll list on the right. The constructor gives every slot a dimmed default icon, and later
 * changes swap icons through putIcon, so a slot is never left without one. Clicking a worn pearl
 * only sends a request over the bus; the ring changes when updateSinglePearl, deleteSinglePearl or
 * updateEquipPearl is called. The help text takes the place of the list, and the later of the two
 * list updates decides whether it shows.
 */
#include "game/achievements/view/AchievePearlPanel.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/records.hpp"
#include "game/achievements/view/PearlIcon.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Loading.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace korivan {
namespace {

// Clockwise from the top; slot 1 is index 0.
constexpr Point kSlotAt[AchievePearlPanel::kSlotCount] = {{141, 57},  {226, 87}, {257, 174}, {226, 259},
                                                          {141, 290}, {54, 259}, {24, 174},  {54, 87}};
constexpr int kFirstPearl = 30000;
// Type ids come in blocks of five for each slot: slot 3 starts at 30000 + 5 * 2 = 30010.
constexpr int kTypesPerSlot = 5;
constexpr double kRingWidth = 330;
constexpr double kListWidth = 320;
constexpr double kListHeight = 380;
constexpr double kIconGap = 10;
constexpr double kFirstRowY = 5;
constexpr unsigned kScrollSkin = 3;
constexpr double kEmptySlotAlpha = 0.45;

constexpr std::pair<std::string_view, std::string_view> kEffectNames[] = {
    {"hp_add", "气血增加"},  {"mp_add", "法力增加"},  {"att_add", "攻击增加"},  {"def_add", "防御增加"},
    {"dod_add", "闪躲增加"}, {"hit_add", "命中增加"}, {"crit_add", "暴击增加"}, {"anti_add", "全抗增加"}};

constexpr const char* kHelpPieces[] = {
    "1.Korivan之旅是记录了您在游戏中的点点滴滴，每满足成就的达成条件，即可完成相应的成就，",
    "并可获得成就点，并且能够获得成就称号。Korivan之旅包括：任务成就、神装成就、试练成就、Korivan成就、",
    "Korivan成就、互动成就六大部分。\n\n2.奇珍异宝是记录一些特别的成就，达成领取条件后，",
    "可领取珍贵的八神珠奖励，八神珠可大幅增加人物的属性。 \n\n3.获得八神珠后，在本界面中可查看八神珠的情况。",
    "并且可进行装备八神珠的操作。八神珠与装备一样，拥有各种特效属性。",
    "\n\n注：同类型的神珠，只能佩戴一个；神珠佩戴后才能产生作用。"};

/// The first "[ach,key,value]" segment of the catalogue's other data, as the attribute's name, the value and
/// "%".
std::optional<std::string> effectOf(const GoodsBasic& goods) {
    std::string_view rest = goods.other_data;
    while (true) {
        const std::size_t open = rest.find('[');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        // Searching from the opening bracket skips a stray closing one before it.
        const std::size_t close = rest.find(']', open);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        // The segment keeps its brackets, so "[ach,hp_add,5]" splits into "[ach", "hp_add" and
        // "5]". That is why the first part is compared with its bracket and the last one loses its
        // final character below, giving "气血增加5%".
        const std::vector<std::string> parts = text::split(rest.substr(open, close + 1 - open), ",");
        // Must come before the continue, or a segment of another kind would be found again
        // forever.
        rest.remove_prefix(close + 1);
        if (parts.size() != 3 || parts[0] != "[ach") {
            continue;
        }
        // Stays empty for a key missing from the table; the value is then returned without a name.
        std::string effect;
        for (const auto& [key, name] : kEffectNames) {
            if (parts[1] == key) {
                effect = name;
            }
        }
        return effect + parts[2].substr(0, parts[2].size() - 1) + "%";
    }
}

Ref<GoodsBasic> goodsOf(int typeId) {
    return GoodsListManage::getInstance().getBasicGood(typeId);
}

// Empty for a type missing from the catalogue, so one absent entry does not spoil the combined tip
// of a slot.
std::string inactiveText(int typeId) {
    const Ref<GoodsBasic> goods = goodsOf(typeId);
    if (!goods) {
        return "";
    }
    const std::string colour = GoodsTables::qualityColor(goods->color);
    return fmt::format(
        "<font color='{0}' size='15'><b>{1}(未激活)</b></font>\n<font color='#CCFFCC'>{2}</font>\n"
        "<font color='#FFCC00'>佩戴效果：{3}</font>",
        colour, goods->goods_name, goods->intro, effectOf(*goods).value_or(""));
}

} // namespace

// A type missing from the catalogue still gets an icon, with an empty name. The effect line from
// getTips is appended to the basic properties.
Ref<IItemIcon> AchievePearlPanel::pearlIcon(int id, int typeId) {
    const Ref<GoodsBasic> goods = goodsOf(typeId);
    const auto icon = IconFactory::createItemIcon(
        typeId, id, goods ? goods->goods_name : "", "1",
        GoodsListManage::getInstance().getBasicProp(typeId, true, true) + AchievePearlPanel::getTips(typeId),
        {}, true);
    icon->setButtonMode(true);
    return icon;
}

AchievePearlPanel::AchievePearlPanel() {
    setName("achievePearlPanel");
    const Ref<DisplayObject> ring = placeSymbol(*this, "Eight_Pearl_Main_UI", 0, 0);
    const Ref<DisplayObject> ringTitle = placeSymbol(*this, "CurrentAdornEightPearlTitle", 0, 6);
    // Centred over the ring and rounded down to a whole pixel: a title 101 wide goes to x 114, not
    // 114.5.
    ringTitle->setX(std::floor((kRingWidth - ringTitle->width()) / 2));
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        putIcon(slot, getDefaultIcon(slot));
    }
    const double left = kRingWidth + 5;
    placeSymbol(*this, "commonBg1", left, 0, kListWidth, kListHeight);
    const Ref<DisplayObject> listTitle = placeSymbol(*this, "HaveEightPearlTitle", left, 8);
    listTitle->setX(left + std::floor((kListWidth - listTitle->width()) / 2));
    // With these sizes the pane starts at x 347 and is 295 by 325, so the list can scroll once its
    // rows are taller than 325.
    pane_ = place<CustomVScrollPane>(*this, left + 12, 40, kListWidth - 25, kListHeight - 55, kScrollSkin);
    pane_->setName("ownedPearls");
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    pane_->verticalScrollBar()->setVisible(false);
}

AchievePearlPanel::~AchievePearlPanel() = default;

// Slot 2 covers 30005 onwards: the icon is that of 30007, and the tip describes 30007, 30005 and
// 30006 in that order. No click listener is added, so an empty slot sends no request.
Ref<IItemIcon> AchievePearlPanel::getDefaultIcon(int slot) {
    const int first = kFirstPearl + kTypesPerSlot * (slot - 1);
    const int best = first + 2;
    const std::string tips =
        inactiveText(best) + "\n\n" + inactiveText(first) + "\n\n" + inactiveText(first + 1);
    const auto icon = IconFactory::createItemIcon(best, best, "", "1", tips, {}, true);
    icon->setButtonMode(true);
    // Dimmed: the slot is empty.
    icon->setAlpha(kEmptySlotAlpha);
    return icon;
}

// Begins with a line break because it is appended to other tip text; empty when the pearl has no
// readable effect.
std::string AchievePearlPanel::getTips(int typeId) {
    const Ref<GoodsBasic> goods = goodsOf(typeId);
    const std::optional<std::string> effect = goods ? effectOf(*goods) : std::nullopt;
    return effect ? "\n<font color='#FFCC00'>佩戴效果：" + *effect + "</font>" : "";
}

// The position counts from 1, and at() throws outside 1 to 8, so callers check values from the
// server first. The old icon loses its listeners, leaves the panel and is disposed before the slot
// is overwritten, because the slot holds the panel's reference to it.
void AchievePearlPanel::putIcon(int position, const Ref<IItemIcon>& icon) {
    Ref<IItemIcon>& slot = slots_.at(position - 1);
    if (slot) {
        slot->removeEventListeners(this);
        removeChild(slot);
        slot->dispose();
    }
    slot = icon;
    icon->setName("pearlSlot" + std::to_string(position));
    icon->move(kSlotAt[position - 1].x, kSlotAt[position - 1].y);
    addChild(icon);
}

void AchievePearlPanel::updateSinglePearl(int id, int typeId, int position) {
    if (position < 1 || position > kSlotCount) {
        return;
    }
    const Ref<IItemIcon> icon = pearlIcon(id, typeId);
    // The id is captured by value, as the handler runs long after this call. Equip 0 asks to take
    // the pearl off.
    icon->addEventListener(MouseEvent::CLICK, this, [id] {
        bus().dispatchEvent(EventName::ACHIEVEMENT_EQUIP_PEARL, {.id = id, .equip = 0});
    });
    putIcon(position, icon);
}

void AchievePearlPanel::deleteSinglePearl(int /*id*/, int /*typeId*/, int position) {
    if (position >= 1 && position <= kSlotCount) {
        putIcon(position, getDefaultIcon(position));
    }
}

// Touches only the slots named in the list; the others keep their icons, and deleteSinglePearl is
// what empties one.
void AchievePearlPanel::updateEquipPearl(const std::vector<SCMD38004Item>& list) {
    showHelp(list.empty());
    for (const SCMD38004Item& pearl : list) {
        updateSinglePearl(pearl.a_id, pearl.b_typeId, pearl.c_position);
    }
}

void AchievePearlPanel::updateUnEquipPearl(const std::vector<SCMD38005Item>& list) {
    std::vector<SCMD38005Item> sorted = list;
    // Sorts a copy, since the caller's list is const, and keeps pearls of the same type in the
    // order received.
    std::ranges::stable_sort(sorted, {}, [](const SCMD38005Item& pearl) { return int{pearl.b_typeId}; });
    for (const Ref<PearlIcon>& icon : owned_) {
        icon->dispose();
    }
    owned_.clear();
    const Ref<ScrollPaneContent>& content = pane_->content();
    content->clear();
    showHelp(sorted.empty());
    double height = 0;
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        const SCMD38005Item& pearl = sorted[index];
        const auto icon = make<PearlIcon>(pearl.a_id, pearl.b_typeId);
        const bool isSecond = index % 2 == 1;
        // Index 0 goes left and 1 right in the first row, 2 left in the second: the halved index
        // is the row.
        icon->move(isSecond ? icon->width() + kIconGap : 0,
                   kFirstRowY + static_cast<double>(index / 2) * icon->height());
        content->addChildAt(icon, content->numChildren());
        // Only the left icon adds to the height, so a row counts once and a lone last pearl still
        // gets its row: five pearls make three rows.
        if (!isSecond) {
            height += icon->height();
        }
        owned_.push_back(icon);
    }
    content->setHeight(height);
    const Ref<ScrollBar>& bar = pane_->verticalScrollBar();
    // Read before the pane is updated so that the player's place can be restored. It is limited
    // below because a shorter list may end earlier: 200 becomes 120 when 120 is the new maximum.
    const double position = bar->scrollPosition();
    pane_->update();
    const bool overflows = height > pane_->height();
    bar->setVisible(overflows);
    if (overflows) {
        bar->setScrollPosition(std::min(position, bar->maxScrollPosition()));
    }
    Loading::removeOpen();
}

// Hiding the help only detaches it, so its existence alone does not mean it is visible.
bool AchievePearlPanel::showsHelp() const {
    return help_ && help_->parent();
}

// Builds the label on first use and keeps it for later calls. Needs pane_, whose position it takes
// over.
void AchievePearlPanel::showHelp(bool shown) {
    if (!shown) {
        // help_ may still be null here, when no list has been empty so far.
        removeChild(help_);
        return;
    }
    if (!help_) {
        std::string words;
        for (const char* const piece : kHelpPieces) {
            words += piece;
        }
        help_ = addHtmlLabel(*this, words,
                             {.x = pane_->x(),
                              .y = pane_->y(),
                              .width = 290,
                              .size = 14,
                              .wrap = true,
                              .leading = 4,
                              .name = "pearlHelp"});
        return;
    }
    addChild(help_);
}

} // namespace korivan
