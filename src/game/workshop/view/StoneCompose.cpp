/*
 * Collects gems and a charm for one composition, shows the rate and the cost, and sends the order.
 * Clicks, the fit button and the automatic charm all go through configStoneComposeUI, which leads
 * to placeGem or placeCharm and from there to putPicture; toBackpack undoes one placement. The
 * model's cache for this category is what gets sent, while stoneCount_, stoneArr_ and
 * luckycharmCount mirror it for the display, so they have to change together. composeRequest
 * checks and asks, send orders, and composeHandler clears the panel once the attempt has taken
 * place.
 */
#include "game/workshop/view/StoneCompose.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/MallModel.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BuildGood.hpp"
#include "game/workshop/view/BuildImage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/TabBar.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kCharmSlot = 0;
constexpr int kRateStep = 25;
constexpr std::string_view kCharmPicture = "luckycharm";
// Point 0 is the charm's, points 1 to 4 are the gems', so the gem in stoneArr_[0] is drawn at the
// second point, {40, 176}.
const std::vector<Point> kPoints{{145, 66}, {40, 176}, {110, 176}, {180, 176}, {250, 176}};
const std::vector<int> kGemSubtypes{GoodTypes::STONE_SUB_13, GoodTypes::STONE_SUB_15,
                                    GoodTypes::STONE_SUB_17};
const std::vector<int> kCharmSubtypes{GoodTypes::LUCKYCHARM_SUB_13};

constexpr CodeText kReplyTexts[] = {
    {0, "失败"},           {1, "宝石成功合成"},   {2, "物品不存在"},     {3, "物品不属于您所有"},
    {4, "物品位置不正确"}, {5, "物品类型不正确"}, {6, "物品数量不正确"}, {7, "合成规则不存在"},
    {8, "玩家铜钱不足"},   {9, "背包满"},
};

constexpr std::string_view kHelpText =
    "<font color='#ffff00'>合成说明：</font><br>"
    "1、2级及以上的宝石需要通过合成获得。<br>"
    "2、合成需要<font color='#00b050'>至少两个</font><font color='#FF0000'>同类型</font>、同等级的宝石。<br>"
    "3、放入的宝石越多，越能提高<font color='#ffc000'>合成成功率。</font><br>"
    "4、放入宝石合成符可以提高合成成功率。<br>"
    "5、<font color='#FF0000'>合成失败</font>后所有宝石降低一级，1级宝石会消失。";

constexpr std::string_view kBindQuestion =
    "当前物品未被绑定，使用的材料为绑定材料，当前物品会被<font color='#FF0000'>绑定</font>";

// An unknown template counts as level 0, for which charmForLevel gives the same charm as for
// levels 1 to 3.
int levelOf(int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    return basic ? basic->level : 0;
}

bool isComposedGem(const GoodInfo& record) {
    return std::ranges::find(kGemSubtypes, record.subtype) != kGemSubtypes.end();
}

} // namespace

// Levels up to 3 take 20100, levels 4 and 5 take 20101, and level 6 upwards takes 20102.
int StoneCompose::charmForLevel(int gemLevel) {
    if (gemLevel < 4) {
        return 20100;
    }
    return gemLevel <= 5 ? 20101 : 20102;
}

// The first gem adds nothing and each further one 25, as does the charm: two gems give 25, two
// with a charm 50, four with a charm 3 * 25 + 25 = 100. Without gems the rate is 0 even when a
// charm is counted.
int StoneCompose::rateOf(int gems, bool withCharm) {
    const int charm = withCharm ? kRateStep : 0;
    if (gems <= 0) {
        return 0;
    }
    return gems == 1 ? charm : (gems - 1) * kRateStep + charm;
}

StoneCompose::StoneCompose() {
    setName("composePanel");
    category = ConfigTypes::STONE_COMPOSE;
    type = GoodTypes::STONE;
    subtypes = kGemSubtypes;
    luckycharmType = GoodTypes::LUCKYCHARM;
    luckycharmSubtype = GoodTypes::LUCKYCHARM_SUB_13;
    points = kPoints;
    placeSymbol(*bgLayer, "BuildCompose");
    addChild(goodContainer);
    btnSynthesis->addEventListener(MouseEvent::CLICK, this, &StoneCompose::composeRequest);
    fitButton_ = addButton(*this, "匹配", {.x = 86, .y = 330, .width = 74, .name = "btnFit"},
                           {this, &StoneCompose::fitStoneHandler});
    btnSynthesis->move(8, 330);
    btnSynthesis->setWidth(74);
    btnCancel->move(164, 330);
    btnCancel->setWidth(74);
    helpBtn->move(242, 330);
    helpBtn->setWidth(74);
    // downTabBarChangeHandler relies on this order: index 0 lists the bag's charms, the other the
    // shop's goods.
    downCustomTabBar->setDataProvider({"合成材料", "购买道具"});
    showHelp(kHelpText);
}

void StoneCompose::addEventHandler() {
    BaseBuild::addEventHandler();
    model.addEventListener(BuildModel::BACKPACK_DATA_CHANGE, this, &StoneCompose::backpackDataChange);
    model.addEventListener(BuildModel::REMOVE_GOOD, this, &StoneCompose::removeGoodHandler);
    controller.addEventListener(BuildModel::STONE_COMPOSE, this, &StoneCompose::composeHandler);
}

void StoneCompose::onReset() {
    setLuckycharmList();
    stoneCount_ = 0;
    // Zero means that no kind is fixed yet; the next gem placed sets it.
    curStoneType_ = 0;
    luckycharmTypeId_ = -1;
    freeGemSlots();
    pointIndex = 0;
    // send() turns the button off until a reply comes, so a reset has to turn it on again in case
    // none did.
    btnSynthesis->setEnabled(true);
}

void StoneCompose::freeGemSlots() {
    stoneArr_.fill({});
}

void StoneCompose::setLuckycharmList() {
    const std::vector<Ref<GoodInfo>> charms = model.getGoodsInfoByPos(GoodTypes::LUCKYCHARM, &kCharmSubtypes);
    downPane_NoGoodsTxt->setVisible(charms.empty());
    setData(charms, 1);
}

void StoneCompose::downTabBarChangeHandler(const TabBarEvent& tab) {
    if (tab.index == 0) {
        setLuckycharmList();
        return;
    }
    downPane_NoGoodsTxt->setVisible(false);
    const MallModel& mall = MallModel::getInstance();
    std::vector<Good> goods = mall.getFastGoodOfType(GoodTypes::STONE, &kGemSubtypes);
    const std::vector<Good> charms = mall.getFastGoodOfType(GoodTypes::LUCKYCHARM, &kCharmSubtypes);
    // Gems and charms share one shop list, with the gems first.
    goods.insert(goods.end(), charms.begin(), charms.end());
    setMallData(goods);
}

void StoneCompose::clickGoodHandler(const Ref<BuildGood>& cell) {
    if (cell && cell->data()) {
        configStoneComposeUI(cell->data()->id);
    }
}

int StoneCompose::gemLevel() const {
    return levelOf(curStoneType_);
}

void StoneCompose::workOutRate() {
    // Auto-buy counts like a placed charm, because send() asks for one when none is in. Three gems
    // with auto-buy on show 2 * 25 + 25 = 75.
    setProbability(rateOf(stoneCount_, luckycharmCount > 0 || model.autoBuyRune()));
}

// Empties the panel when a gem of another kind is put in; the caller sets the new curStoneType_
// afterwards.
void StoneCompose::startOver() {
    stoneCount_ = 0;
    pointIndex = 0;
    luckycharmCount = 0;
    setProbability(0);
    freeGemSlots();
    resetGoodsByType(-1);
}

void StoneCompose::configStoneComposeUI(int itemId) {
    removeAutoRuneImage();
    const Ref<GoodInfo> record = model.getGoodById(itemId);
    // A record whose number is down to 0 has no unit left to place.
    if (!record || record->number == 0) {
        return;
    }
    if (record->type == GoodTypes::STONE) {
        placeGem(record);
    } else if (record->type == GoodTypes::LUCKYCHARM) {
        placeCharm(record);
    }
}

void StoneCompose::placeGem(const Ref<GoodInfo>& record) {
    if (!isComposedGem(*record)) {
        return;
    }
    // With three gems in, the fourth first brings in a fitting charm from the bag, or the auto-buy
    // mark if the bag has none. With four in, the charm is still looked after, but the new gem is
    // refused.
    if (stoneCount_ == kMostGems - 1) {
        setAutoRuneIcon();
    } else if (stoneCount_ >= kMostGems) {
        setAutoRuneIcon();
        return;
    }
    // The first gem fixes the kind by its template. A gem of another kind is not refused:
    // everything placed goes back and the panel starts again with it.
    if (curStoneType_ == 0) {
        curStoneType_ = record->typeId;
    } else if (curStoneType_ != record->typeId) {
        startOver();
        curStoneType_ = record->typeId;
    }
    // The price depends on the kind alone, so further gems do not raise it.
    setCost(model.getStoneComposeRule(record->typeId).money);
    // The first free slot is taken, so a gap left by toBackpack is filled before later slots. With
    // stone1 and stone3 in place, the next gem becomes stone2.
    const auto free = std::ranges::find(stoneArr_, std::string{});
    if (free == stoneArr_.end()) {
        return;
    }
    ++stoneCount_;
    // Slots count from 1 because point 0 belongs to the charm.
    const int slot = static_cast<int>(free - stoneArr_.begin()) + 1;
    *free = fmt::format("stone{}", slot);
    workOutRate();
    putPicture(record, slot, *free);
}

void StoneCompose::placeCharm(const Ref<GoodInfo>& record) {
    if (record->subtype != GoodTypes::LUCKYCHARM_SUB_13) {
        return;
    }
    // Tested before checkLuckcharmType, which would accept any charm when no gem is placed.
    if (stoneCount_ < 2) {
        toast("请先放入至少2颗宝石。");
        return;
    }
    if (!checkLuckcharmType(*record)) {
        toast("合成符类型不正确。");
        return;
    }
    // Here -1 means that no charm template is remembered. If another one is, charms already in go
    // back first, so two templates never lie in the panel together.
    if (luckycharmTypeId_ == -1) {
        luckycharmTypeId_ = record->typeId;
    } else if (luckycharmTypeId_ != record->typeId) {
        luckycharmCount = 0;
        resetGoodsByType(GoodTypes::LUCKYCHARM);
        luckycharmTypeId_ = record->typeId;
    }
    // One charm is the most; a further click on a fitting charm is ignored.
    if (luckycharmCount >= 1) {
        return;
    }
    // The count is raised before workOutRate, which reads it.
    luckycharmCount = 1;
    workOutRate();
    putPicture(record, kCharmSlot, std::string(kCharmPicture));
}

// Does the three things that toBackpack undoes: draws the picture, adds one unit to the cache and
// takes one off the count of the list cell. Leaving one out would let the display and the order
// drift apart. A slot outside the points makes at() throw.
void StoneCompose::putPicture(const Ref<GoodInfo>& record, int slot, std::string name) {
    pointIndex = slot;
    auto picture = make<BuildImage>(record);
    picture->setName(std::move(name));
    // The handler lives on the picture itself, so it holds only a weak reference and does not keep
    // the picture alive.
    picture->addEventListener(MouseEvent::CLICK, this,
                              [this, weak = Weak<BuildImage>(picture)] { toBackpack(weak.lock()); });
    addSlotPicture(picture, points.at(static_cast<std::size_t>(slot)));
    model.addCacheGood(*record, category, 1);
    // Without a matching cell the item is still placed, and only the count on display is left
    // alone.
    if (const Ref<BuildGood> cell = getBuildEquipById(record->id); cell && cell->data()) {
        cell->data()->number -= 1;
        cell->updateNumber();
        if (cell->data()->number <= 0) {
            cell->setGrey(true);
        }
    }
}

// Compares the template that charmForLevel names for each gem with the charm's own. One gem of
// another level band is enough to refuse it, and so is a gem whose record can no longer be found.
bool StoneCompose::checkLuckcharmType(const GoodInfo& charm) {
    return std::ranges::all_of(model.getCacheGoodsByType(GoodTypes::STONE, category),
                               [&](const CacheGoods& gem) {
                                   const Ref<GoodInfo> record = model.getGoodById(gem.id);
                                   return record && charmForLevel(levelOf(record->typeId)) == charm.typeId;
                               });
}

// Puts the auto-buy mark on the charm's point, then takes it off again if fewer than three gems
// are in or if a charm template is already set. The mark is drawn before fillLuckycharm, since a
// charm found in the bag clears it on its way through configStoneComposeUI.
void StoneCompose::setAutoRuneIcon() {
    removeAutoRuneImage();
    workOutRate();
    const Point at = points.at(kCharmSlot);
    configAutoStoneUI(at.x, at.y);
    if (stoneCount_ < kMostGems - 1) {
        removeAutoRuneImage();
        return;
    }
    fillLuckycharm(charmForLevel(gemLevel()));
    if (luckycharmTypeId_ > 0) {
        removeAutoRuneImage();
    }
}

void StoneCompose::fillLuckycharm(int charmTypeId) {
    if (const Ref<GoodInfo> charm =
            model.getGoodByTypeID(GoodTypes::LUCKYCHARM, &kCharmSubtypes, charmTypeId)) {
        configStoneComposeUI(charm->id);
    }
}

void StoneCompose::fitStoneHandler() {
    if (stoneCount_ == 0) {
        toast("请先放入宝石");
        return;
    }
    // Four rounds are enough from any start, and surplus ones do no harm: with two gems in, two
    // rounds can fill the panel and placeGem refuses the rest.
    for (int round = 0; round < kMostGems; ++round) {
        if (const Ref<GoodInfo> gem =
                model.getGoodByTypeID(GoodTypes::STONE, &kGemSubtypes, curStoneType_, category)) {
            configStoneComposeUI(gem->id);
        }
    }
    // Below two gems placeCharm would refuse the charm with a message, so no charm is tried.
    if (stoneCount_ < 2) {
        return;
    }
    fillLuckycharm(charmForLevel(gemLevel()));
}

void StoneCompose::toBackpack(const Ref<BuildImage>& picture) {
    if (!picture || !picture->data()) {
        return;
    }
    // Record and name are taken first, as both are still needed after the picture has left the
    // panel.
    const Ref<GoodInfo> record = picture->data();
    const std::string name = picture->name();
    picture->removeFromParent();
    model.reduceCacheGoodsbyID(record->id, category);
    if (const Ref<BuildGood> cell = getBuildEquipById(record->id); cell && cell->data()) {
        cell->data()->number += 1;
        cell->updateNumber();
        cell->setGrey(false);
    }
    if (record->type == GoodTypes::STONE) {
        // Only the slot named by this picture is freed. The other gems keep their slots and do not
        // close up.
        if (const auto slot = std::ranges::find(stoneArr_, name); slot != stoneArr_.end()) {
            slot->clear();
        }
        stoneCount_ = std::max(stoneCount_ - 1, 0);
        // A charm may not lie in the panel without gems, so the last gem out sends it back too and
        // the cost falls to 0.
        if (stoneCount_ == 0) {
            setCost(0);
            luckycharmCount = 0;
            luckycharmTypeId_ = -1;
            resetGoodsByType(GoodTypes::LUCKYCHARM);
        }
    } else {
        luckycharmCount = std::max(luckycharmCount - 1, 0);
    }
    workOutRate();
}

// Only isBind 0 counts as unbound and, in isAllUnBind, only 2 as bound. A gem with the value 1 is
// therefore neither.
bool StoneCompose::isHasUnBind(int itemType) {
    return std::ranges::any_of(model.getCacheGoodsByType(itemType, category),
                               [this](const CacheGoods& entry) {
                                   const Ref<GoodInfo> record = model.getGoodById(entry.id);
                                   return record && record->isBind == 0;
                               });
}

bool StoneCompose::isAllUnBind() {
    return std::ranges::none_of(model.getCacheGoodsByType(GoodTypes::STONE, category),
                                [this](const CacheGoods& entry) {
                                    const Ref<GoodInfo> record = model.getGoodById(entry.id);
                                    return record && record->isBind == 2;
                                });
}

void StoneCompose::composeRequest() {
    if (stoneCount_ < 2) {
        toast("至少需要二个石头！");
        return;
    }
    // The question comes only when something unbound would be mixed with something bound. One
    // unbound and one bound gem ask, as do unbound gems with a bound charm; gems that are all
    // bound go straight to send().
    if (isHasUnBind(GoodTypes::STONE) && (!isAllUnBind() || goodIsBinding(GoodTypes::LUCKYCHARM))) {
        Alert::show(kBindQuestion, "提示", Alert::kYesNo, {this, [this] { send(); }}, {}, "是", "否");
        return;
    }
    send();
}

void StoneCompose::send() {
    // Without a charm placed, the server buys the one for the gems' level.
    int charm = 0;
    // placeGem lets in one kind only, so whichever gem comes last gives the level for all of them.
    for (const CacheGoods& entry : model.getCacheData(category)) {
        const Ref<GoodInfo> record = model.getGoodById(entry.id);
        const Ref<GoodsBasic> basic =
            record ? GoodsListManage::getInstance().getBasicGood(record->typeId) : nullptr;
        if (basic && record->type != GoodTypes::LUCKYCHARM) {
            charm = composeCharmFor(basic->level);
        }
    }
    // With a charm placed the number to buy is 0. The cache is read inside the callback, so the
    // order carries what is placed when it leaves, and the button stays off from then until
    // composeHandler.
    buyThen(charm, luckycharmCount == 0 ? 1 : 0, {this, [this] {
                                                      controller.dispatchEvent(BuildModel::CCMD_15064,
                                                                               model.getCacheData(category));
                                                      btnSynthesis->setEnabled(false);
                                                  }});
}

void StoneCompose::composeHandler(const SCMD15064& reply) {
    toastResult(kReplyTexts, reply.a_state);
    btnSynthesis->setEnabled(true);
    // The updates below may report bag changes; while this flag is up backpackDataChange ignores
    // them. It has to come down again at the end, or the lists would stop following the bag.
    isResultBackChange = true;
    // Both a success and a failure use up the goods, so the panel is cleared. After another
    // answer, such as 8 for too little copper, everything stays in place for a new try.
    if (reply.a_state == 0 || reply.a_state == 1) {
        updateGoodsByType(-1);
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
        setCost(0);
        setProbability(0);
        stoneCount_ = 0;
        luckycharmCount = 0;
        pointIndex = 0;
        freeGemSlots();
        luckycharmTypeId_ = -1;
        removeAutoRuneImage();
    }
    isResultBackChange = false;
}

void StoneCompose::backpackDataChange() {
    if (isResultBackChange) {
        return;
    }
    setUpPaneGoodDataOfIndex();
    // While the shop tab is open the lower list is left alone, or the charms would replace the
    // shop's goods.
    if (downCustomTabBar->index() == 0) {
        setLuckycharmList();
    }
}

// A removed gem empties the gem slots along with the charm, while a removed charm takes out only
// the charm. Goods of other types change nothing.
void StoneCompose::removeGoodHandler(const Ref<GoodInfo>& record) {
    if (!record) {
        return;
    }
    if (record->type == GoodTypes::STONE) {
        removeGoodByType(-1);
        stoneCount_ = 0;
        pointIndex = 0;
        setCost(0);
        freeGemSlots();
        setProbability(0);
    } else if (record->type == GoodTypes::LUCKYCHARM) {
        removeGoodByType(GoodTypes::LUCKYCHARM);
        workOutRate();
    } else {
        return;
    }
    luckycharmCount = 0;
    luckycharmTypeId_ = -1;
}

} // namespace korivan
