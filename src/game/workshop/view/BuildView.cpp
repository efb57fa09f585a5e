/*
 * Routes the window's tabs to panels inside it or to separate windows, and drives the quest's
 * guide arrow. Tabs and pages are numbered differently after the decompose tab: act turns a tab
 * into a page, changeIndex turns a page back into a tab, and pick works on pages. pick checks the
 * level, then shows a panel or opens the cultivation or fusion window and notes whether it is up.
 * onDismantled uses those notes to close them again and puts the guide away.
 */
#include "game/workshop/view/BuildView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/art/format.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/LockStage.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/view/EquipAppraisal.hpp"
#include "game/workshop/view/EquipAttachMagic.hpp"
#include "game/workshop/view/EquipComposeView.hpp"
#include "game/workshop/view/EquipDecompose.hpp"
#include "game/workshop/view/EquipLianhua.hpp"
#include "game/workshop/view/EquipmentStrengthen.hpp"
#include "game/workshop/view/EquipmentUpgradeView.hpp"
#include "game/workshop/view/XiLianPanel.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomTabBar.hpp"

namespace korivan {
namespace {

constexpr int kEnchantLevel = 40;
constexpr int kAppraisalLevel = 38;
constexpr int kGemsLevel = 42;
constexpr int kArrowDelay = 60;
/// The tab of the first page that follows the decompose tab with a gap in the page numbers.
constexpr int kFirstLateTab = 6;

int ownLevel() {
    return RoleManager::getInstance().roleBaseInfo->lev();
}

std::string arrowUrl() {
    return artPackageUrl("assets/mapAssets/taskEffect/taskArrow");
}

} // namespace

BuildView::BuildView()
    : WorkshopWindow("title_name_lianqi", 0,
                     {"强 化", "附 魔", "鉴 定", "修 炼", "熔 合", "分 解", "洗 炼", "炼 化"}) {
    setName("buildWindow");
}

BuildView::~BuildView() = default;

bool BuildView::offersOtherPage() const {
    return ownLevel() >= kGemsLevel;
}

Ref<EquipmentStrengthen> BuildView::strengthen() {
    return panel(kStrengthen).as<EquipmentStrengthen>();
}

// Cultivation and fusion give null like unknown pages, because pick opens them as windows and
// never reaches showPanel for them.
Ref<BaseBuild> BuildView::makePanel(int index) {
    switch (index) {
    case kStrengthen: return make<EquipmentStrengthen>();
    case kEnchant: return make<EquipAttachMagic>();
    case kAppraisal: return make<EquipAppraisal>();
    case kDecompose: return make<EquipDecompose>();
    case kReroll: return make<XiLianPanel>();
    case kRefine: return make<EquipLianhua>();
    default: return nullptr;
    }
}

void BuildView::act(int tab) {
    // Tab 5 is page 5, but tab 6 is page 7 and tab 7 is page 8; page 6 does not exist.
    pick(tab >= kFirstLateTab ? tab + 1 : tab);
}

void BuildView::pick(int index) {
    switch (index) {
    case kEnchant:
        // Below the level the method returns before showPanel, so the current panel stays: level
        // 39 gets the message, level 40 gets the panel.
        if (ownLevel() < kEnchantLevel) {
            toast("附魔功能40级开启！");
            return;
        }
        break;
    case kAppraisal:
        if (ownLevel() < kAppraisalLevel) {
            toast("鉴定功能38级开启！");
            return;
        }
        break;
    case kCultivation:
        dispatcher.dispatchEvent(EventName::SHOW_UI_EQUIPUPGRADE, std::nullopt);
        // Read after the event, so the flag records whether the window is really up and not merely
        // that it was asked for.
        openedCultivation_ = BuildController::getInstance().equipUpgradeView()->isPop();
        return;
    case kFusion:
        dispatcher.dispatchEvent(EventName::SHOW_UI_EQUIPCOMPOSE);
        openedFusion_ = BuildController::getInstance().isFusionShown();
        return;
    default: break;
    }
    showPanel(index);
}

void BuildView::changeIndex(int index) {
    // The tab bar is used below, so a request made before the window is built is dropped.
    if (!isBuilt()) {
        return;
    }
    switch (index) {
    case kStrengthen:
    case kEnchant:
    case kAppraisal:
    case kDecompose:
    case kReroll:
    case kRefine: {
        // The reverse of the shift in act: page 7 is tab 6, page 8 is tab 7, and pages up to 5
        // keep their number.
        const int tab = index > kDecompose ? index - 1 : index;
        // When the tab is already selected, the page is picked directly so that the request still
        // takes effect; otherwise the tab bar is moved.
        if (tabs()->getIndex() == tab) {
            pick(index);
        } else {
            tabs()->setIndex(tab);
        }
        break;
    }
    case kCultivation:
    // These two open their windows without moving the tab bar, so the selected tab stays as it
    // was.
    case kFusion: pick(index); break;
    default: break;
    }
}

void BuildView::onBuilt() {
    if (TaskController::getInstance().isStrengthenGuide) {
        guide(1);
    }
}

void BuildView::onDismantled() {
    if (NoviceGuideModel::getInstance().EquipStrengthSprite && panel(kStrengthen)) {
        strengthen()->removeGuider(1);
        strengthen()->removeGuider(2);
    }
    closeWhatTheTabsOpened();
    LockStage::delLock();
    TaskController::getInstance().isStrengthenGuide = false;
    // The arrow is only stopped and detached; the object is kept, and guide adds it again when
    // needed.
    if (arrow_) {
        arrow_->stop();
        arrow_->removeFromParent();
    }
}

void BuildView::closeWhatTheTabsOpened() {
    BuildController& controller = BuildController::getInstance();
    // Both conditions matter: a window opened from elsewhere has no flag and is left alone, and
    // one the player has closed already is not closed twice.
    if (openedCultivation_ && controller.equipUpgradeView()->isPop()) {
        controller.equipUpgradeView()->setIsPop(false);
    }
    if (openedFusion_ && controller.isFusionShown()) {
        controller.equipComposeView()->setIsPop(false);
    }
    openedCultivation_ = false;
    openedFusion_ = false;
}

void BuildView::guide(int step) {
    SourceCache& cache = SourceCache::getInstance();
    // The arrow and its art are set up once; later steps only move it and restart it.
    if (!arrow_) {
        arrow_ = make<BitmapMovieClip>();
        arrow_->setName("guideArrow");
        arrow_->setTouchable(false);
        arrow_->setDelay(kArrowDelay);
        if (cache.has(arrowUrl())) {
            arrow_->setMovieClipData(cache.getMovieClipData(arrowUrl()));
        } else {
            cache.addEventListener(SourceCache::COMPLETE, this, &BuildView::onArrowLoaded);
            // If the art is already being loaded, listening is enough; a load is started only when
            // none is under way.
            if (!cache.isLoading(arrowUrl())) {
                cache.load(arrowUrl());
            }
        }
    }
    if (!arrow_->parent()) {
        addChild(arrow_);
    }
    arrow_->setRotation(0);
    switch (step) {
    case 1: arrow_->move(285, 50); break;
    case 2: arrow_->move(-60, 310); break;
    default: arrow_->move(630, -60); break;
    }
    arrow_->gotoAndPlay(1);
}

void BuildView::onArrowLoaded(const CacheEvent& event) {
    // The cache reports other finished loads as well, so anything but the arrow's art is passed
    // over and the listener stays.
    if (event.url != arrowUrl()) {
        return;
    }
    SourceCache& cache = SourceCache::getInstance();
    // One load is all that is needed. This drops every listener the window has on the cache, so
    // another one added there would go too.
    cache.removeEventListeners(this);
    arrow_->setMovieClipData(cache.getMovieClipData(event.url));
    // guide has already called play, possibly before the art arrived, so playback starts over from
    // the first frame.
    arrow_->gotoAndPlay(1);
}

} // namespace korivan
