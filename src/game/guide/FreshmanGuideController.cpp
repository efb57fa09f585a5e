/*
 * Answers two events: one toggles the growth handbook, the other carries a link tapped in a text.
 * Links that lead to a place are looked up in a table and sent on as a walking request, and the
 * rest open a window, some only from a certain level. Both book windows are made when first needed
 * and then kept.
 */
#include "game/guide/FreshmanGuideController.hpp"

#include "game/crossserver/crossServerShield.hpp"
#include "game/daily/events.hpp"
#include "game/guide/events.hpp"
#include "game/guide/view/FreshmanGuideView.hpp"
#include "game/guide/view/GrowUpView.hpp"
#include "game/practice/events.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/sealing/events.hpp"
#include "game/shops/events.hpp"
#include "game/workshop/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"
#include <algorithm>

namespace korivan {
namespace {

// These are the lowest levels admitted. The refusal texts below spell the same numbers out, so a
// changed limit needs its text changed too.
constexpr int kPracticeLevel = 26;
constexpr int kManorLevel = 30;
constexpr int kHonorShopNpc = 10222;
constexpr int kGoldToPurplePage = 4;

struct LinkedWalk {
    std::string_view link;
    FindVo target;
};

constexpr FindVo npc(int typeId, int sceneId) {
    return {.type = FindVo::kNpc, .sceneId = sceneId, .npcId = typeId};
}

// Links are matched as whole texts, so "31a" is a walk while "31b" and "31c" are handled in
// `followLink`. Link "16" leads to NPC 20127 in scene 320; "15" names a tile instead of an NPC.
constexpr LinkedWalk kWalks[] = {
    {"11", npc(20910, 300)},
    {"14", npc(20124, 300)},
    {"15", {.type = FindVo::kNearTile, .sceneId = 300, .x = 66, .y = 118}},
    {"16", npc(20127, 320)},
    {"19", npc(20915, 300)},
    {"21", npc(20202, 101)},
    {"31a", npc(20204, 300)},
    {"32", npc(20800, 300)},
};

int roleLevel() {
    return ownRole().lev();
}

} // namespace

void FreshmanGuideController::init() {
    dispatcher.addEventListener(EventName::SHOW_GROW_KNOWLEDGE, this,
                                &FreshmanGuideController::toggleHandbook);
    dispatcher.addEventListener(EventName::GROWUP_TEXTEVENT_CHANGE, this,
                                &FreshmanGuideController::followLink);
}

Ref<GrowUpView> FreshmanGuideController::growupView() {
    // The listener is added along with the window, once, so reopening the handbook never makes one
    // request open the questions twice.
    if (!growupView_) {
        growupView_ = makeScaled<GrowUpView>();
        growupView_->addEventListener(GrowUpView::ASK_QUESTIONS, this, &FreshmanGuideController::openView);
    }
    return growupView_;
}

void FreshmanGuideController::openView() {
    if (!view_) {
        view_ = makeScaled<FreshmanGuideView>();
    }
    // A window already open is brought to the front instead of being closed, unlike the handbook,
    // which the same request shows and hides in turn.
    if (view_->isPop()) {
        view_->swapTop();
    } else {
        view_->setIsPop(true);
    }
}

void FreshmanGuideController::toggleHandbook() {
    const Ref<GrowUpView> handbook = growupView();
    handbook->togglePop();
}

// The table is searched first, and only a link missing from it reaches the comparisons. A link
// known to neither is ignored without a message.
void FreshmanGuideController::followLink(const std::string& link) {
    if (const auto* walk = std::ranges::find(kWalks, link, &LinkedWalk::link); walk != std::end(kWalks)) {
        dispatcher.dispatchEvent(EventName::FIND_ELEMENT, walk->target);
    } else if (link == "13") {
        openPractice();
    } else if (link == "22") {
        openManor();
    } else if (link == "31b") {
        dispatcher.dispatchEvent(EventName::HONOR_SHOP_RISE, kHonorShopNpc);
    } else if (link == "31c") {
        dispatcher.dispatchEvent(EventName::SHOW_UI_STONEBUILD, kGoldToPurplePage);
    } else if (link == "41") {
        dispatcher.dispatchEvent(EventName::SHOW_SEAL_VIEW);
    }
}

void FreshmanGuideController::openPractice() {
    // Level 26 itself passes; 25 gets the message.
    if (roleLevel() < kPracticeLevel) {
        raiseSystemMessage("您的等级不够26级，无法修炼！");
    } else {
        dispatcher.dispatchEvent(EventName::SHOW_UI_OFFLINE);
    }
}

void FreshmanGuideController::openManor() {
    // This comes before the level check, so a refused player is not told about the level as well.
    if (refusedByCrossServerShield()) {
        return;
    }
    if (roleLevel() < kManorLevel) {
        Message::show("30级才能拥有神之庄园");
    } else {
        dispatcher.dispatchEvent(EventName::FARM_BTN_CLCIK);
    }
}

} // namespace korivan
