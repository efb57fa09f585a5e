/*
 * Builds the window's content on each opening and drops it on closing, while the two line lists
 * and the gold and warehouse texts are kept for the next opening. The selected tab sets the tier,
 * and with it the prize line, the costs and the preview icons. A draw button checks the gold,
 * sends the request over the bus and locks the buttons; the winnings arrive through playSealMovie,
 * whose tick unlocks them, raises END and lists the stacks. Server records come as data or as
 * finished lines and end up in the same list.
 */
#include "game/sealing/view/SealView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/CustomSoundManager.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/chat/chatLinks.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/sealing/SealPreviewItemsDataModel.hpp"
#include "game/sealing/events.hpp"
#include "game/sealing/records.hpp"
#include "game/sealing/view/SealItemNotify.hpp"
#include "game/sealing/view/SealPreviewItems.hpp"
#include "game/sealing/view/sealIcons.hpp"
#include "ui/icons/icons.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <array>
#include <optional>

namespace korivan {
namespace {

// What a tier shows in place of one of the two placeholder ids of its preview list.
struct Placeholder {
    int typeId = 0;
    const char* tips = "";
};

struct Tier {
    const char* name;
    // The lowest level that gets the tab; the first tier's value is not checked, as its tab is
    // always there.
    int fromLevel;
    // The price in gold by count code minus one, so for 1, 10 and 50 draws.
    std::array<int, 3> costs;
    const char* prize;
    Placeholder gems;
    std::optional<Placeholder> equipment;
};

constexpr int kGemPicture = 21303;

// The position is the tier code minus one, which tabs, requests and records all rely on. The
// levels must rise, because setTabsByLevel stops at the first tier that is out of reach.
const Tier kTiers[] = {
    {"精怪小妖",
     0,
     {4, 36, 166},
     "50级极品紫色套装",
     {kGemPicture, "1-2级宝石"},
     Placeholder{11208, "50级极品装备\n\n\n\n"}},
    {"嗜血妖王",
     58,
     {8, 72, 332},
     "60级极品紫色套装",
     {kGemPicture, "1-3级宝石"},
     Placeholder{11214, "60级极品装备\n\n\n\n"}},
    {"地狱妖皇",
     71,
     {16, 144, 664},
     "70级极品紫色套装",
     {kGemPicture, "1-4级宝石"},
     Placeholder{11220, "70级极品装备\n\n\n\n"}},
    {"仙帝巨妖", 81, {40, 380, 1800}, "神装道具", {kGemPicture, "1-4级宝石"}, std::nullopt},
};

// In the order of Tier::costs, since one index picks the label, the cost and the count code.
constexpr const char* kDrawLabels[] = {"镇妖1次", "镇妖10次", "镇妖50次"};
constexpr double kTabWidth = 130;
constexpr double kNarrowTabWidth = 70;
constexpr double kTabHeight = 36;
// Entries 0 to 8 of a preview list go to the first grid and 9 to 17 to the second; further ones
// are not shown.
constexpr int kPreviewsAGrid = 9;
constexpr int kPreviews = 18;
constexpr double kListWidth = 210;
constexpr double kMovieFrameMs = 80;
constexpr std::uint32_t kCaption = 0xF3E3B5;
constexpr std::uint32_t kValue = 0xFFE36A;

/// The name of a tier code; empty for any other code.
std::string tierName(int code) {
    return code >= 1 && code <= static_cast<int>(std::size(kTiers)) ? kTiers[code - 1].name : "";
}

std::string qualityColorOf(int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // A type without a template gets the colour of quality 0.
    return GoodsTables::qualityColor(basic ? basic->color : 0);
}

std::vector<TabEntry> tabsUpTo(std::size_t count, double width) {
    std::vector<TabEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back({kTiers[i].name, width, kTabHeight});
    }
    return entries;
}

Ref<CustomTextfield> makeLine(const std::string& html, double width, const Listener<TextEvent>& onLink = {}) {
    // The holder is there just because addHtmlLabel needs a parent. The line leaves it before it
    // goes out of scope, and so comes back without a parent, ready for a list.
    Sprite holder;
    Ref<CustomTextfield> line = addHtmlLabel(holder, html, {.width = width, .wrap = true}, onLink);
    line->removeFromParent();
    return line;
}

} // namespace

SealView::SealView() {
    setName("sealWindow");
    setSize(800, 430);
    setImageTitle("SealViewTitle");
}

std::string SealView::recordLine(const SCMDSealRecordInfo& record) {
    // The name stands both in the link and in the visible text, where a character such as < would
    // break the markup.
    const std::string name = text::escapeMarkup(record.d_playerName);
    const std::string winner = StringTool::changeTxt(
        "<a href='event:1,{0},{1}'><font color='#FEDB4F'>[{1}]</font></a>", record.a_playerId, name);
    // The item link reads "2,item id,player id,1" and the winner's link "1,player id,name"; onLink
    // tells them apart by the first number.
    const std::string prize =
        StringTool::changeTxt("击败了{0}，获得<font color='{1}'>[<a href='event:2,{2},{3},1'>{4}</a>]</font>",
                              tierName(record.c_type), qualityColorOf(record.b_typeId), record.b_itemId,
                              record.a_playerId, text::escapeMarkup(record.e_itemName));
    return winner + prize;
}

std::string SealView::ownLine(const SCMDSealItemData& stack) {
    return StringTool::changeTxt("<font color='{0}'>[{1}]</font> x {2}", qualityColorOf(stack.c_typeId),
                                 text::escapeMarkup(stack.d_name), static_cast<int>(stack.b_total));
}

void SealView::setIsPop(bool shown) {
    // A repeated call must not reach build, which would add a second content over the first.
    if (shown == isPop()) {
        return;
    }
    if (shown) {
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        setCenter(true);
        // The order matters: build creates the tab bar, setTabsByLevel fills it, and only then is
        // there a tab to select. The explicit showTier fills the first page without relying on
        // setIndex to raise TAB_CHANGE.
        build();
        setTabsByLevel();
        tabs_->setIndex(0);
        showTier(0);
    } else {
        PopContainer::setIsPop(false);
        discard();
    }
}

void SealView::build() {
    // Made at the first opening and then reused, so their lines survive a closing.
    if (!selfNotify_) {
        selfNotify_ = make<SealItemNotify>(230, 150, kMostOwnLines);
        selfNotify_->setName("ownWinnings");
        globalNotify_ = make<SealItemNotify>(230, 158, kMostServerLines);
        globalNotify_->setName("serverRecords");
    }
    content_ = add<Sprite>();
    Sprite& content = *content_;
    tabs_ = place<CustomTabBar>(content, 0, 8);
    tabs_->setName("tierTabs");
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &SealView::showTier);

    placeSymbol(content, "SealViewBg", 8, 50, 532, 372);
    addLabel(content, "剩余元宝:", {.x = 24, .y = 60, .color = kCaption});
    // Starts with the text kept by updateSealData, which may have been called while the window was
    // closed.
    goldLabel_ =
        addLabel(content, goldText_,
                 {.x = 96, .y = 60, .width = 80, .color = kValue, .align = TextAlign::Right, .name = "gold"});
    addLabel(content, "仓库容量", {.x = 210, .y = 60, .color = kCaption});
    warehouseLabel_ = addLabel(content, warehouseText_,
                               {.x = 280,
                                .y = 60,
                                .width = 90,
                                .color = kValue,
                                .align = TextAlign::Center,
                                .name = "warehousePlaces"});
    addButton(content, "镇妖仓库", {.x = 430, .y = 54, .width = 96, .height = 30, .name = "warehouseButton"},
              {this, [](const MouseEvent&) { bus().dispatchEvent(EventName::SEAL_RISE_WAREHOUSE_VIEW); }});

    placeSymbol(content, "SealViewGridBg", 52, 98, 135, 135);
    placeSymbol(content, "SealViewGridBg", 360, 98, 135, 135);
    firstGrid_ = place<SealPreviewItems>(content, 62, 108);
    secondGrid_ = place<SealPreviewItems>(content, 370, 108);
    tipLine_ = addHtmlLabel(content, "",
                            {.x = 24, .y = 250, .width = 500, .align = TextAlign::Center, .name = "tipLine"});

    costLabels_.clear();
    drawButtons_.clear();
    for (int i = 0; i < 3; ++i) {
        // The three columns start at 50, 210 and 370, and their buttons pass the count codes 1, 2
        // and 3 to draw.
        const double x = 50 + i * 160;
        costLabels_.push_back(addLabel(
            content, "", {.x = x - 10, .y = 300, .width = 110, .color = kValue, .align = TextAlign::Center}));
        drawButtons_.push_back(
            addButton(content, kDrawLabels[i],
                      {.x = x, .y = 328, .width = 90, .height = 36, .name = "draw" + std::to_string(i + 1)},
                      {this, [this, i](const MouseEvent&) { draw(i + 1); }}));
    }

    placeSymbol(content, "SealViewPlayerInfoListHeadBg", 548, 50, 240, 28);
    placeSymbol(content, "commonBg4", 548, 80, 240, 156);
    content.addChild(selfNotify_);
    selfNotify_->move({552, 82});
    placeSymbol(content, "SealViewServerInfoListHeadBg", 548, 240, 240, 28);
    placeSymbol(content, "commonBg4", 548, 270, 240, 152);
    content.addChild(globalNotify_);
    globalNotify_->move({552, 262 + 10});
    selfNotify_->update();
    globalNotify_->update();
}

void SealView::discard() {
    // Stops the tick that would work on the content dropped below. A draw cut off here raises no
    // END and adds no lines to the player's own list.
    movie_.cancel();
    moviePlaying_ = false;
    if (!content_) {
        return;
    }
    tabs_->removeEventListeners(this);
    firstGrid_->clear();
    secondGrid_->clear();
    // Both lists leave the content before it is dropped, so that the next build can add them to
    // the new one.
    selfNotify_->removeFromParent();
    globalNotify_->removeFromParent();
    removeChild(content_);
    // A null content_ is how the other methods know that the window is closed, so the pointers to
    // its parts are reset along with it.
    content_ = nullptr;
    tabs_ = nullptr;
    goldLabel_ = nullptr;
    warehouseLabel_ = nullptr;
    tipLine_ = nullptr;
    firstGrid_ = nullptr;
    secondGrid_ = nullptr;
    costLabels_.clear();
    drawButtons_.clear();
}

void SealView::setTabsByLevel() {
    const int level = ownRole().lev();
    std::size_t count = 1;
    // At level 60 the second tier (58) counts and the third (71) ends the loop, which gives two
    // tabs; from level 81 on there are four.
    while (count < std::size(kTiers) && level >= kTiers[count].fromLevel) {
        ++count;
    }
    tabs_->setTab(tabsUpTo(count, kTabWidth));
}

void SealView::changeTabBar() {
    if (!content_) {
        return;
    }
    const int selected = tabs_->getIndex();
    // The listener is off while the tabs are replaced and the old selection is restored, so
    // neither step can run showTier and refill the page.
    tabs_->removeEventListeners(this);
    tabs_->setTab(tabsUpTo(std::size(kTiers), kNarrowTabWidth));
    tabs_->setIndex(selected);
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &SealView::showTier);
}

void SealView::showTier(int index) {
    if (!content_ || index < 0 || index >= static_cast<int>(std::size(kTiers))) {
        return;
    }
    const Tier& tier = kTiers[index];
    tipLine_->setHtmlText(StringTool::changeTxt(
        "击败<font color='#FF0000'>{0}</font>有机会获得<font color='#FFD700'>{1}</font>", tier.name,
        tier.prize));
    for (std::size_t i = 0; i < costLabels_.size(); ++i) {
        costLabels_[i]->setText(StringTool::changeTxt("花费：{0}元宝", tier.costs[i]));
    }
    firstGrid_->clear();
    secondGrid_->clear();
    // Tabs count from 0 and tiers from 1.
    const std::vector<unsigned>& previews = SealPreviewItemsDataModel::getInstance().previewsOf(index + 1);
    // The grid is chosen by position in the list, so a skipped entry still counts: entry 9 goes to
    // the second grid even if the first received only eight icons.
    for (std::size_t i = 0; i < previews.size() && i < kPreviews; ++i) {
        Ref<ItemIcon> icon;
        if (previews[i] == SealPreviewItemsDataModel::kGemsPlaceholder) {
            icon = makePlaceholderIcon(tier.gems.typeId, tier.gems.tips);
        } else if (previews[i] == SealPreviewItemsDataModel::kEquipmentPlaceholder) {
            // The last tier has no equipment to stand for, so its place stays empty.
            if (!tier.equipment) {
                continue;
            }
            icon = makePlaceholderIcon(tier.equipment->typeId, tier.equipment->tips);
        } else {
            icon = makePreviewIcon(static_cast<int>(previews[i]));
        }
        (i < kPreviewsAGrid ? firstGrid_ : secondGrid_)->putIn(icon);
    }
}

// Takes the count code, not the number of draws. On the third tab, code 2 costs
// kTiers[2].costs[1], 144 gold, and sends type 3 with total 2.
void SealView::draw(int total) {
    if (!tabs_) {
        return;
    }
    // A negative index, with no tab selected, counts as the first tier.
    const int index = std::max(tabs_->getIndex(), 0);
    const int cost = kTiers[index].costs[total - 1];
    // Gold equal to the cost is enough. Too little ends here, before anything is sent or locked.
    if (RoleManager::getInstance().roleInfo->glod() < cost) {
        Alert::show("元宝不足", "提示信息", Alert::kCancelOnly, {}, {}, {}, "取消");
        return;
    }
    bus().dispatchEvent(EventName::SEAL_BUTTON_CLICK, {.type = index + 1, .total = total});
    // These buttons stay off until unlockButton, so that further clicks send no second request
    // while the first is under way.
    for (const Ref<CustomButton>& button : drawButtons_) {
        button->setEnabled(false);
    }
    CustomSoundManager::getInstance().play(CustomSoundName::ZHUXIE);
}

void SealView::unlockButton() {
    // With the window closed the list is empty and nothing happens; the next build makes new
    // buttons.
    for (const Ref<CustomButton>& button : drawButtons_) {
        button->setEnabled(true);
    }
}

void SealView::updateSealData(int gold) {
    // The text is stored even when there is no label, for the next build to show.
    goldText_ = number::toText(gold);
    if (goldLabel_) {
        goldLabel_->setText(goldText_);
    }
}

void SealView::updateWarehouseInfo(int used) {
    // Shows the places in use out of 750, so 12 becomes "12/750".
    warehouseText_ = number::toText(used) + "/750";
    if (warehouseLabel_) {
        warehouseLabel_->setText(warehouseText_);
    }
}

void SealView::clearNotifyRecords() {
    if (globalNotify_) {
        globalNotify_->clear();
    }
}

void SealView::updateRecords(const std::vector<SCMDSealRecordInfo>& records) {
    // The list exists from the first opening on, so records are also taken in while the window is
    // closed again, but not before that opening.
    if (!globalNotify_) {
        return;
    }
    // Each line goes on top, so the last record of the vector ends up first. Lines already held
    // stay below unless clearNotifyRecords ran before.
    for (const SCMDSealRecordInfo& record : records) {
        addServerLine(recordLine(record));
    }
    globalNotify_->update();
}

void SealView::insertRecords(const std::vector<std::string>& lines) {
    if (!globalNotify_) {
        return;
    }
    for (const std::string& line : lines) {
        addServerLine(line);
    }
    // Once for the whole batch, as addToContent does not update the pane itself.
    globalNotify_->update();
}

void SealView::addServerLine(const std::string& html) {
    globalNotify_->addToContent(makeLine(html, kListWidth, {this, &SealView::onLink}));
}

void SealView::onLink(const TextEvent& link) {
    // A click on a player's name does nothing here; an item link is split at its commas and
    // followed at the pointer's position.
    if (link.text.starts_with("1,")) {
        return;
    }
    followChatLink(text::split(link.text, ","), Stage::getInstance().pointer());
}

void SealView::playSealMovie(const std::vector<SCMDSealItemData>& records, int /*type*/) {
    // Without content there are no buttons to unlock and nothing to animate, so the winnings are
    // not listed either.
    if (!content_) {
        return;
    }
    moviePlaying_ = true;
    // The animation has no frames of its own, so it ends at its first tick.
    movie_.start(kMovieFrameMs, {this, [this, records] {
                                     moviePlaying_ = false;
                                     unlockButton();
                                     // Listeners of END run with the buttons already unlocked but
                                     // before the new winnings are in the list.
                                     dispatchEvent(END);
                                     for (const SCMDSealItemData& stack : records) {
                                         selfNotify_->addToContent(makeLine(ownLine(stack), kListWidth + 10));
                                     }
                                     selfNotify_->update();
                                 }});
}

} // namespace korivan
