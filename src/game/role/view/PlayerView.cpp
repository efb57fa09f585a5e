/*
 * Shows another player's equipment, attributes, meridians and treasure in one window.
 * creatPlayer() and creatEquipment() draw from the shared OtherPlayer and OtherEquipManager, so
 * those must be filled beforehand. Button presses reach showPage(), which swaps the content of
 * pageHolder_. Item details and treasure texts come in separately, through setTooltip() and
 * onTreasure(), and are matched to what is on display before they are used.
 */
#include "game/role/view/PlayerView.hpp"

#include "display/MovieClip.hpp"
#include "game/friends/intimacy.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/meridians/MeridianController.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/role/FigurePage.hpp"
#include "game/role/OtherEquipManager.hpp"
#include "game/role/OtherPlayer.hpp"
#include "game/role/events.hpp"
#include "game/role/view/EquipItem.hpp"
#include "game/role/view/EquipmentPanel.hpp"
#include "game/role/view/FigurePageButtons.hpp"
#include "game/role/view/IntensifyPointEquipView.hpp"
#include "game/role/view/attributePanels.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr int kPageCount = 4;

} // namespace

// page_ starts at the equipment page because the constructor puts equipPanel into the holder
// itself; showPage() would otherwise take the first press for a change.
PlayerView::PlayerView() : page_(FigurePage::kEquipment) {
    initPopUI();
    setName(OverPaneName::OVER_1_FIGURE);
    setSize(400, 430);
    setImageTitle("title_figureOther");
    placeSymbol(*this, "leftMenuBg", 6, 6);
    buttons_ = add<FigurePageButtons>(kPageCount, "Button_OverSkin25");
    buttons_->addEventListener(FigurePageButtons::PAGE_PRESSED, this, &PlayerView::showPage);
    pageHolder_ = add<Sprite>();
    setHasCloseBtn(true);

    equipPanel = place<EquipmentPanel>(*pageHolder_, 55, 15, true);
    // A child of the equipment panel, so the heart leaves and returns together with that page.
    intimacy_ = place<TipSpot>(*equipPanel, 72, 53);
    intimacy_->setName("intimacyHeart");
    intimacyHeart_ = placeSymbol<MovieClip>(*intimacy_, "IntimacyHeart");
    otherPlayerBase = make<OtherPlayerBaseProp>();
    otherPlayerBase->move(45, -5);
    otherPlayerCommon = make<OtherPlayerCommon>();
    otherPlayerCommon->move(45, 145);
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
    // The weak listener does not keep the window alive on the dispatcher's account.
    dispatcher.addWeakEventListener(EventName::SUBWEAPON_INFO_BACK, this, &PlayerView::onTreasure);
}

PlayerView::~PlayerView() = default;

void PlayerView::setIsPop(bool shown) {
    if (shown) {
        PopManage::getInstance().removeAllLeftArenaRanking();
        // Returns to the equipment page whatever page was left open; if it is already there,
        // showPage() does nothing further.
        buttons_->press(FigurePage::kEquipment);
    }
    PopContainer::setIsPop(shown);
}

void PlayerView::showPage(int page) {
    // Stores the new page and compares the old one in a single step. Pressing the current tab
    // again ends here, so it sends no second request for meridians or treasure.
    if (std::exchange(page_, page) == page) {
        return;
    }
    pageHolder_->removeChildren();
    if (page == FigurePage::kEquipment) {
        pageHolder_->addChild(equipPanel);
    } else if (page == FigurePage::kAttributes) {
        pageHolder_->addChild(otherPlayerBase);
        pageHolder_->addChild(otherPlayerCommon);
    } else if (page == FigurePage::kTreasure) {
        showTreasure();
    } else {
        // With four buttons, the page left over after the three tests is the meridians.
        showMeridians();
    }
}

void PlayerView::showTreasure() {
    // Built on first use; until then treasureText_ is null, which onTreasure() checks.
    if (!treasurePage_) {
        treasurePage_ = make<Sprite>();
        treasurePage_->setName("otherTreasurePage");
        treasurePage_->move(60, 10);
        placeSymbol(*treasurePage_, "commonBg1", 0, 0, 326, 400);
        treasureText_ =
            addHtmlLabel(*treasurePage_, "", {.x = 16, .y = 16, .width = 294, .wrap = true, .leading = 4});
    }
    // Cleared before asking, so the text of a player viewed earlier does not stand there until the
    // answer comes.
    treasureText_->setHtmlText("");
    pageHolder_->addChild(treasurePage_);
    // The pos value marks the request as this window's; onTreasure() accepts just the answers that
    // carry it.
    dispatcher.dispatchEvent(EventName::SUBWEAPON_GETINFO,
                             {.id = OtherPlayer::getInstance().id, .pos = kPosPlayerView});
}

void PlayerView::onTreasure(const TreasureInfo& info) {
    // The event is shared with other askers, such as the own role's window, whose answers must not
    // overwrite this text.
    if (info.pos != kPosPlayerView || !treasureText_) {
        return;
    }
    // An answer without a record means that the player has no active treasure, and gets a fixed
    // sentence.
    treasureText_->setHtmlText(info.subweaponVO
                                   ? SubweaponModel::getInstance().getSubweaponTips(*info.subweaponVO)
                                   : std::string("该玩家法宝未激活"));
}

void PlayerView::showMeridians() {
    MeridianManager::getInstance().dispatchEvent(MeridianManager::SHOWDETAILINFO,
                                                 OtherPlayer::getInstance().id);
    // The first visit creates and places the page; later visits hand the existing one back to the
    // controller.
    if (meridianPage_) {
        MeridianController::showPageOf(meridianPage_, false);
    } else {
        meridianPage_ = MeridianController::makePage(false);
        meridianPage_->move(40, -20);
    }
    pageHolder_->addChild(meridianPage_);
}

void PlayerView::creatPlayer() {
    const OtherPlayer& player = OtherPlayer::getInstance();
    // Goes back to the equipment page for the newly viewed player. The attribute pages are filled
    // right away although they are not on display, since showPage() does not refresh them.
    buttons_->press(FigurePage::kEquipment);
    otherPlayerBase->initData();
    otherPlayerCommon->initData();
    updateHorse(player.horseId, player.horseTypeId);
    intimacyHeart_->gotoAndStop(getIntimacyHeart(player.intimacy));
    intimacy_->setTip(getIntimacyInfo(player.intimacy));
    equipPanel->showHeading(player.name, player.level, player.zhiye, player.fightingValue);
    equipPanel->showSpouse(player.peiou, player.sex);
    equipPanel->showTreasure(player.subweaponFamiliar);
}

void PlayerView::updateHorse(int id, int typeId) {
    const int playerId = OtherPlayer::getInstance().id;
    // Id 0 or an unknown template empties the slot, and no detail is requested.
    if (id == 0 || !GoodsListManage::getInstance().getBasicGood(typeId)) {
        equipPanel->showItem(EquipmentVo::kMount, nullptr, playerId);
        return;
    }
    // Carries just id and template; the strengthening is not known here and reaches the icon
    // through setTooltip().
    const auto mount = make<GoodsInfo>();
    mount->id = id;
    mount->typeId = typeId;
    dispatcher.dispatchEvent(EventName::VIEW_OTHER_EQUIP, {.playerID = playerId, .goodsID = id});
    equipPanel->showItem(EquipmentVo::kMount, mount, playerId)->setName("horseItem");
}

void PlayerView::creatEquipment() {
    const OtherPlayer& player = OtherPlayer::getInstance();
    auto& equipment = OtherEquipManager::getInstance();
    const EquipmentVo& worn = *equipment.ensureEquipment();
    equipPanel->showEquipment(worn, player.id);
    // The slots are already drawn by now. A record without id or career stops the rest, so
    // portrait and strengthening total keep their former state.
    if (player.id == 0 || player.zhiye == 0) {
        Message::show("人物信息有误！");
        return;
    }
    // The fashion piece counts for the portrait only while fashionOnshow is set; otherwise null
    // goes in, as for an empty slot.
    const Ref<GoodsInfo> fashion = equipment.fashionOnshow ? worn.at(EquipmentVo::kFashion) : nullptr;
    equipPanel->showPortrait(EquipmentPanel::portraitCode(fashion, player.zhiye, player.sex, player.level));
    equipPanel->strengthening->updateItems(false);
}

void PlayerView::setTooltip(int id, const std::string& html, const Ref<DisplayObject>& picture, bool isMount,
                            int strengthen) {
    // Id 0 never matches, and a detail whose item is no longer among the icons is dropped
    // silently.
    const Ref<EquipItem> item = id != 0 ? equipPanel->findItem(id) : nullptr;
    if (!item) {
        return;
    }
    item->setTip(html, picture);
    // The mount's icon was made without a strengthening count, so it is supplied here.
    if (isMount) {
        item->setStrenghtCount(strengthen);
    }
    // Set on each call, so a value at or below the limit also switches the effect off.
    item->set7Effect(strengthen > EquipItem::kPlainStrengthening);
}

} // namespace korivan
