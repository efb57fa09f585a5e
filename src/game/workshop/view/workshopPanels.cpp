/*
 * Offers a base panel cut down to its candidate list, with the cost and action widgets hidden and
 * the lower material list removed, handed out as a plain `BaseBuild`.
 */
#include "game/workshop/view/workshopPanels.hpp"

#include "game/workshop/view/BaseBuild.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/TabBar.hpp"

namespace korivan {
namespace {

/// Lists the candidates of its category, and has no material list and no operation.
class ListingPanel : public BaseBuild {
public:
    ListingPanel(int operation, int itemType) {
        category = operation;
        type = itemType;
        placeSymbol(*bgLayer, "commonBg1", 0, 0, kWorkWidth, kHeight);
        for (const Ref<DisplayObject>& part : std::initializer_list<Ref<DisplayObject>>{
                 costTextField, probabilityTextField, copperContainer, btnSynthesis, helpBtn}) {
            part->setVisible(false);
        }
        downCustomTabBar->removeFromParent();
        downScrollPane->removeFromParent();
        // The background is found by name and may be absent, hence the test.
        if (const auto background = container->getChildByName("downbg2")) {
            background->removeFromParent();
        }
        downPane_NoGoodsTxt->removeFromParent();
        // Both members are null from here on, so code that reaches the lower tab bar or pane of
        // such a panel has to test them first.
        downCustomTabBar = nullptr;
        downScrollPane = nullptr;
        addChild(goodContainer);
    }
};

} // namespace

Ref<BaseBuild> listingPanel(int category, int itemType) {
    return make<ListingPanel>(category, itemType);
}

} // namespace korivan
