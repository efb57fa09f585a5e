// The close buttons of the workshop's own windows: a tap at a button's middle closes its window.

#include "game/workshop/BuildController.hpp"
#include "game/workshop/view/BatchCompose.hpp"
#include "game/workshop/view/BlessView.hpp"
#include "game/workshop/view/BuildView.hpp"
#include "game/workshop/view/DestroyWeaponVIew.hpp"
#include "game/workshop/view/EquipComposeView.hpp"
#include "game/workshop/view/EquipmentUpgradeView.hpp"
#include "game/workshop/view/GoodsBuildView.hpp"
#include "game/workshop/view/GoodsSmeltView.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

// Fixture whose tests open the windows straight from the controller, without the buttons or level
// rules of the game.
class WorkshopCloseButtons : public InWorld {
protected:
    /// A tap at the middle of the close button reaches it, whatever the window has drawn over its frame.
    void closesByItsButton(const Ref<PopContainer>& window, const char* what) {
        window->setIsPop(true);
        advance(300);
        // A missing button ends this helper but not the calling test, so the remaining windows are
        // still tried. The text names the window that failed.
        ASSERT_TRUE(window->closeBtn) << what;
        // Taps a point on the screen and not the button object, so anything lying on top would
        // catch the tap and leave the window open.
        player.tap(window->closeBtn->stageBounds().center());
        advance(300);
        EXPECT_FALSE(window->isPop()) << what;
    }
};

TEST_F(WorkshopCloseButtons, EachWindowClosesByItsOwnButton) {
    BuildController& workshop = BuildController::getInstance();
    closesByItsButton(workshop.blessView(), "ring bless");
    closesByItsButton(workshop.equipUpgradeView(), "cultivation");
    closesByItsButton(workshop.equipComposeView(), "fusion");
    closesByItsButton(workshop.goodsBuildView(), "material compose");
    closesByItsButton(workshop.batchCompose(), "batch compose");
    closesByItsButton(workshop.goodsSmeltView(), "fragment repair");
    closesByItsButton(workshop.destroyWeaponView(), "destroy weapon");
}

TEST_F(WorkshopCloseButtons, ThePanelsCancelClosesTheirWindow) {
    BuildController& workshop = BuildController::getInstance();
    // The gem window appears twice because two of its tabs have a cancel button of their own. The
    // first round closes it, and the second opens it again.
    const std::pair<Ref<PopContainer>, const char*> windows[] = {{workshop.buildView(), "分 解"},
                                                                 {workshop.stoneBuildView(), "合 成"},
                                                                 {workshop.stoneBuildView(), "镶 嵌"}};
    for (const auto& [window, tab] : windows) {
        window->setIsPop(true);
        advance(300);
        // The tab comes first, so that the cancel tapped next belongs to the panel under test and
        // not to the one shown on opening.
        player.tapText(tab);
        advance(300);
        player.tapText("取消");
        advance(300);
        EXPECT_FALSE(window->isPop()) << tab;
    }
}

} // namespace
} // namespace korivan::test
