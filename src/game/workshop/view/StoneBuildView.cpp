/*
 * Translates between two numberings, the window's tabs and its pages, and makes the panel for a
 * page. The two agree from 0 to 3, but tab 4 stands for page 7, because page 4 is a panel without
 * a tab. act takes tab numbers and changeIndex takes page numbers, so a value meant for one must
 * not be handed to the other.
 */
#include "game/workshop/view/StoneBuildView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/EquipToPurple.hpp"
#include "game/workshop/view/EquipmentPerforated.hpp"
#include "game/workshop/view/MosaicStone.hpp"
#include "game/workshop/view/StoneCompose.hpp"
#include "game/workshop/view/StoneRemove.hpp"
#include "game/workshop/view/SuitEquipCompose.hpp"
#include "ui/navigation/CustomTabBar.hpp"

namespace korivan {
namespace {

/// The sublimation tab follows the four gem tabs; the page numbers between belong to other windows.
constexpr int kSuitComposeTab = 4;

} // namespace

StoneBuildView::StoneBuildView()
    : WorkshopWindow("title_StoneBuild", 1, {"合 成", "打 孔", "镶 嵌", "拆 除", "升 华"}) {
    setName("stoneBuildWindow");
}

Ref<BaseBuild> StoneBuildView::makePanel(int index) {
    switch (index) {
    case kCompose: return make<StoneCompose>();
    case kPerforate: return make<EquipmentPerforated>();
    case kInlay: return make<MosaicStone>();
    case kRemove: return make<StoneRemove>();
    case kToPurple: return make<EquipToPurple>();
    case kSuitCompose: return make<SuitEquipCompose>();
    // Pages 5 and 6 have no panel here; changeIndex opens them as windows of their own.
    default: return nullptr;
    }
}

Ref<SuitEquipCompose> StoneBuildView::suitCompose() {
    return panel(kSuitCompose).as<SuitEquipCompose>();
}

void StoneBuildView::act(int tab) {
    showPanel(tab == kSuitComposeTab ? kSuitCompose : tab);
}

void StoneBuildView::changeIndex(int index) {
    // Until the window is built the request is dropped, not kept for later.
    if (!isBuilt()) {
        return;
    }
    switch (index) {
    case kCompose:
    case kPerforate:
    case kInlay:
    case kRemove: tabs()->setIndex(index); break;
    case kSuitCompose: tabs()->setIndex(kSuitComposeTab); break;
    case kToPurple:
        // No tab belongs to this page, so the tab mark is cleared and the panel is shown directly.
        tabs()->setNoIndex();
        showPanel(index);
        break;
    case kSmelt: dispatcher.dispatchEvent(EventName::SHOW_UI_GOODSSMELT); break;
    case kBless: dispatcher.dispatchEvent(EventName::SHOW_UI_BLESSVIEW, std::nullopt); break;
    default: break;
    }
}

} // namespace korivan
