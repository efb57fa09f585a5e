/*
 * Shows a board symbol whose named parts act as buttons, driven by the table kButtons. Showing the
 * window closes the others, rebuilds the board and matches each part to the role's level; hiding
 * disposes of the content again. Because nothing is kept between showings, the levels are compared
 * afresh each time.
 */
#include "game/guide/view/HelpPanel.hpp"

#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/ownRole.hpp"
#include "game/skills/SkillController.hpp"
#include "game/skills/events.hpp"
#include "game/workshop/events.hpp"
#include "ui/place.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr Point kSize{620, 340};
constexpr double kBoardY = -20;

constexpr int kEnchantTab = 1;
constexpr int kAppraisalTab = 2;
// Equal to kAppraisalTab without a clash, because the two go out with different events.
constexpr int kInlayTab = 2;
constexpr int kMeridianPage = 2;
constexpr int kTreasurePage = 3;

void openPassiveSkills() {
    SkillController::getInstance().openPassivePage();
}

void openRolePage(int page) {
    FigureController::getInstance().openOn(page);
}

// The part is the name of a child inside the board symbol, so a new row needs a child of that name
// there. The action is a plain function pointer, so its lambda cannot capture anything.
struct BoardButton {
    std::string_view part;
    int fromLevel;
    void (*open)();
};

constexpr BoardButton kButtons[] = {
    {"jineng", 0, openPassiveSkills},
    {"qianghua", 0, [] { bus().dispatchEvent(EventName::SHOW_UI_BUILD, std::nullopt); }},
    {"fumo", 40, [] { bus().dispatchEvent(EventName::SHOW_UI_BUILD, kEnchantTab); }},
    {"jianding", 38, [] { bus().dispatchEvent(EventName::SHOW_UI_BUILD, kAppraisalTab); }},
    {"xiangqian", 42, [] { bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, kInlayTab); }},
    {"nvshen", 0, [] { bus().dispatchEvent(EventName::SHOW_UI_PET, true); }},
    {"zuoqi", 52, [] { bus().dispatchEvent(EventName::SHOW_UI_HORSE, {}); }},
    {"jingmai", 0, [] { openRolePage(kMeridianPage); }},
    {"fabao", 65, [] { openRolePage(kTreasurePage); }},
};

} // namespace

HelpPanel::HelpPanel() {
    setName("helpPanel");
    setSparedBy(SparedBy::All);
}

void HelpPanel::setIsPop(bool shown) {
    if (shown) {
        PopManage::getInstance().removeAllContainer();
        build();
    }
    // The base class hides the window first, and its content is taken apart after that.
    PopContainer::setIsPop(shown);
    if (!shown) {
        popdispose();
    }
}

void HelpPanel::build() {
    // Anything left from an earlier showing goes first, so that showing the window twice in a row
    // does not stack two boards.
    popdispose();
    initPopUI();
    setSize(kSize.x, kSize.y);
    _winbg->setVisible(false);

    // At the very back, so that the drag strip and the close button stay in reach.
    const auto board = placeSymbol<Sprite>(*this, "helpPanel", 0, kBoardY);
    setChildIndex(board, 0);
    const int level = ownRole().lev();
    for (const BoardButton& button : kButtons) {
        const Ref<DisplayObject> part = board->child(button.part);
        // At level 40 the parts from 38 and 40 are visible, while those from 42, 52 and 65 stay
        // hidden.
        part->setVisible(level >= button.fromLevel);
        onTap(part, {this, button.open});
    }
}

} // namespace korivan
