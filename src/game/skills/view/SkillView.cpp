/*
 * Runs the window with its three tabs and builds a page when it is first shown. `setIsPop` builds
 * the tabs and chooses the active page; `setIndex` marks the tab, asks the server for the skill
 * lists and lets `showPage` swap the page in. A selection in the tree reaches the info panel
 * through `UPDATE_INFO` and `updateInfo`. `popdispose` drops tabs and pages, so the next opening
 * builds them anew.
 */
#include "game/skills/view/SkillView.hpp"

#include "game/autofight/AutoMFController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/drop/SkillDrag.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/view/BeiDongSkillGroup.hpp"
#include "game/skills/view/BeiDongSkillInfo.hpp"
#include "game/skills/view/SkillActionView.hpp"
#include "game/skills/view/SkillInfo.hpp"
#include "game/skills/view/SkillPanle.hpp"
#include "net/CustomSocket.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;

constexpr std::array kTabPictures{"skill06", "skill07", "skill08"};
constexpr int kTabStyle = 25;
constexpr Rect kFirstTab{10, 22, 60, 57};
constexpr double kTabPitch = 65;

/// At this one level the action page stays shut, so that the player follows the quest's guide.
constexpr int kGuidedLevel = 17;

/// The auto-fight window slides to this share of the width, where the info panels would be.
constexpr double kTreeShare = 0.54;

bool isAutoFightWindowOpen() {
    const AutoMFController* const autoFight = AutoMFController::existing();
    // No controller counts as a closed window.
    return autoFight != nullptr && autoFight->isHangViewOpen();
}

} // namespace

SkillView::SkillView() {
    setName("skillWindow");
    setSize(kWidth, kHeight);
    setSparedBy(SparedBy::LeftHangSkill);
    addEventListener(SkillDrag::DRAGGING, this, &SkillView::onIconDragged);
}

SkillView::~SkillView() = default;

void SkillView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        if (TaskController* const quests = TaskController::existing()) {
            quests->isSkillStudyGuide = false;
        }
        return;
    }
    PopManage::getInstance().removeAllLeftHangSkill();
    // Has to come before `setIndex`, which ignores every index while there are no tabs.
    initPopUI();
    setLeft();
    setIndex(kActivePage);
    // Comes last, because the info panel that it may hide is built by `setIndex` if the page is
    // new.
    makeRoomForAutoFight();
}

void SkillView::initPopUI(int style, bool pressBringsToTop, bool modal) {
    // A filled tab list means that the window is built; `popdispose` empties it again.
    if (!btnList_.empty()) {
        return;
    }
    PopContainer::initPopUI(style, pressBringsToTop, modal);
    setSize(kWidth, kHeight);
    setImageTitle("skillTitle", 2);
    placeSymbol(*this, "leftMenuBg", 6, 6);
    for (int index = 0; const char* picture : kTabPictures) {
        // The tabs stand 65 apart, so their tops are at 22, 87 and 152.
        const auto tab = place<CustomButton>(*this, kFirstTab.x, kFirstTab.y + index * kTabPitch, kTabStyle,
                                             picture, kFirstTab.width, kFirstTab.height);
        tab->setLabel("");
        tab->setName(std::to_string(index));
        // The index is captured by value, so each tab keeps its own number while the loop counts
        // on.
        tab->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, index] { setIndex(index); });
        btnList_.push_back(tab);
        ++index;
    }
}

void SkillView::popdispose() {
    // The exchange empties the member first, so the window already counts as unbuilt while its
    // tabs are disposed.
    for (const Ref<CustomButton>& tab : std::exchange(btnList_, {})) {
        tab->dispose();
    }
    for (const Ref<Sprite>& page : std::exchange(pages_, {})) {
        // A page that was never shown is still null.
        if (page) {
            std::ranges::for_each(page->children(), [](const Ref<DisplayObject>& part) { part->dispose(); });
        }
    }
    // From here on `showSkillInfo` does nothing until the active page is built again.
    _skillInfo = nullptr;
    PopContainer::popdispose();
}

void SkillView::setIndex(int index) {
    // Only level 17 itself shuts the action page; at 16 and at 18 it opens.
    const bool isShut = index == kActionPage && ownRole().lev() == kGuidedLevel;
    if (index < 0 || index >= std::ssize(btnList_) || isShut) {
        return;
    }
    for (int position = 0; const Ref<CustomButton>& tab : btnList_) {
        tab->setSelected("Button_OverSkin25", position++ == index);
    }
    // The request goes out at every choice of the tab, even if its page is already showing. The
    // action page asks for nothing.
    if (index == kActivePage) {
        CustomSocket::getInstance().sendMessage(21002);
    } else if (index == kPassivePage) {
        CustomSocket::getInstance().sendMessage(21005);
    }
    showPage(index);
    setHasCloseBtn(true);
}

void SkillView::showPage(int index) {
    for (const Ref<Sprite>& page : pages_) {
        removeChild(page);
    }
    Ref<Sprite>& page = pages_.at(static_cast<std::size_t>(index));
    if (!page) {
        page = buildPage(index);
    }
    addChild(page);
}

Ref<Sprite> SkillView::buildPage(int index) {
    auto page = make<Sprite>();
    if (index == kActivePage) {
        place<SkillPanle>(*page, 78, 30)
            ->addEventListener(SkillPanle::UPDATE_INFO, this, &SkillView::updateInfo);
        _skillInfo = place<SkillInfo>(*page, kWidth, 0);
    } else if (index == kPassivePage) {
        place<BeiDongSkillGroup>(*page, 53, 23);
        place<BeiDongSkillInfo>(*page, kWidth, 0);
    } else {
        place<SkillActionView>(*page, 92, 56);
    }
    return page;
}

// Only the tree of the active page calls this, and `buildPage` makes `_skillInfo` together with
// that tree, so the panel is used without a null test.
void SkillView::updateInfo() {
    const SkillManager& model = SkillManager::getInstance();
    const Ref<SkillVo> skill = model.getSkill(model.selectId());
    if (!skill) {
        return;
    }
    _skillInfo->setData(skill);
    if (const Ref<Sprite> guide = NoviceGuideModel::getInstance().skillGuideSprite) {
        // The guide becomes a part of the active page, so it leaves the window with that page when
        // another tab is chosen.
        pages_[kActivePage]->addChild(guide);
    }
}

void SkillView::showSkillInfo(bool visible) {
    if (_skillInfo) {
        _skillInfo->setVisible(visible);
    }
}

void SkillView::makeRoomForAutoFight() {
    showSkillInfo(!isAutoFightWindowOpen());
    if (isAutoFightWindowOpen()) {
        // At a width of 400 the window slides to 0.54 * 400 = 216.
        AutoMFController::getInstance().slideHangView(std::round(kTreeShare * width()));
    }
}

void SkillView::onIconDragged(bool isDragging) {
    // The panel covers the shortcut bar, where a dragged icon may be dropped, so it hides for the
    // drag. Afterwards it returns only if the auto-fight window does not hold its place.
    showSkillInfo(!isDragging && !isAutoFightWindowOpen());
}

} // namespace korivan
