/*
 * Fills a window from FightValueModel: the player's identity and total at the top, a column of
 * group buttons at the left, and an accordion with the sections of the chosen group. Showing the
 * window runs updateFightValueView, which rewrites the top and the buttons and ends by opening
 * group 0. A press on a button goes straight to changeAttribute, which clears the accordion and
 * builds its sections anew.
 */
#include "game/role/view/FightValueView.hpp"

#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/hud/avatarPicture.hpp"
#include "game/role/view/fightValuePieces.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr int kGroupCount = 4;
constexpr Rect kTop{2, 6, 584, 88};
constexpr Point kLowerPanel{kTop.x + 4, kTop.y + kTop.height + 5};
constexpr Point kFirstGroupButton{kLowerPanel.x + 10, kLowerPanel.y + 25};
constexpr double kGroupButtonGap = 8;
// Works out to x 144 and y 103, with the right edge at 579, 7 short of that of kTop.
constexpr Rect kSections{kTop.x + kTop.width - 7 - 435, kTop.y + kTop.height + 9, 435, 318};
constexpr double kSectionTitleHeight = 32;
constexpr unsigned kScrollSkin = 3;
constexpr double kScrollBarRoom = 19;

int contentHeightOf(std::size_t sectionCount) {
    // More sections mean more titles in the same 318 of height, so less is left for the open
    // content. Two sections take 2 * 32 + 253 = 317.
    switch (sectionCount) {
    case 1: return 282;
    case 2: return 253;
    case 3: return 225;
    default: return 150;
    }
}

Ref<CustomVScrollPane> makeSectionPane(const FightValueSubVO& section, int height) {
    const auto ways = make<FightValueSubContenView>();
    ways->updateContentData(section.list, height);
    // The room for the scroll bar is added to the width even when the bar ends up hidden, so the
    // ways keep their full width.
    auto pane = make<CustomVScrollPane>(ways->width() + kScrollBarRoom, height, kScrollSkin);
    pane->setContent(make<ScrollPaneContent>());
    pane->content()->addChild(ways);
    pane->addedStageWheelEventListener();
    pane->update();
    // Rounding down ignores a fraction of a pixel: ways 253.4 high in a pane of 253 show no bar.
    pane->verticalScrollBar()->setVisible(std::floor(ways->height()) > height);
    return pane;
}

} // namespace

FightValueView::FightValueView() {
    initPopUI();
    setSize(588, 434);
    setImageTitle("FightValueTitle");
    placeSymbol(*this, "commonBg1", kTop.x, kTop.y, kTop.width, kTop.height);
    placeSymbol(*this, "Pet_Head_Bg", 20, 15);
    portrait_ = place<PicLoadingContent>(*this, 27, 22);
    vipStone_ = placeSymbol<MovieClip>(*this, "vipStone", 70, 62);
    topPanel_ = placeSymbol<Sprite>(*this, "_TopPanel", 104, 14);

    placeSymbol(*this, "UndersideBg", kLowerPanel.x, kLowerPanel.y);
    double y = kFirstGroupButton.y;
    for (int group = 0; group < kGroupCount; ++group) {
        const auto button = place<FightValueAttributeButton>(*this, kFirstGroupButton.x, y);
        button->setName(std::to_string(group));
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, group] { changeAttribute(group); });
        groupButtons_.push_back(button);
        // Steps by the button's real height, so a change to its art does not make the buttons
        // overlap.
        y += button->height() + kGroupButtonGap;
    }
    sections_ =
        place<DynamicTitleListAccrordion>(*this, kSections.x, kSections.y, kSections.width, kSections.height);
    // Set before any item is added, because addItem places holders and contents by it.
    sections_->btnHeight = kSectionTitleHeight;
    setHasCloseBtn(true);
}

void FightValueView::setIsPop(bool shown) {
    // The base class handles the change first. Hiding then does nothing more, and each showing
    // reads the model afresh.
    PopContainer::setIsPop(shown);
    if (shown) {
        // By the frame, as the clipped contents reach beyond it.
        setCenter(true);
        updateFightValueView();
    }
}

void FightValueView::updateFightValueView() {
    const auto& model = FightValueModel::getInstance();
    const FightValueRoleVO player = model.fightValueVO();
    portrait_->reload(avatarPictureUrl(player.career, player.sex));
    // Frames count from 1, so vipLev 0 stops at frame 1.
    vipStone_->gotoAndStop(player.vipLev + 1);
    updateRoleInfo();
    for (int group = 0; group < kGroupCount; ++group) {
        // A group's value id is basicTitleFightValue plus its number, so those ids must follow one
        // another in the order of the groups.
        groupButtons_[group]->updateData(
            model.getFightValueVOByIndex(group).name,
            model.getSubAttributeById(FightValueModel::basicTitleFightValue + group));
    }
    // Each refresh returns to the first group, whichever was open before.
    changeAttribute(0);
}

void FightValueView::updateRoleInfo() {
    const auto& model = FightValueModel::getInstance();
    const FightValueRoleVO player = model.fightValueVO();
    const auto write = [this](std::string_view field, const std::string& value) {
        topPanel_->child<TextField>(field)->setText(value);
    };
    write("career", model.getCareerName());
    write("lv", std::to_string(player.lv));
    write("buluo", model.getRealmName());
    write("PlayerName", player.name);
    write("_fightValue", std::to_string(model.getSubAttributeById(FightValueModel::colligateFightValue)));
    // A rank of 0 stands for no rank and is written as a text.
    write("serverRank", model.fightValueRank == 0 ? "暂无排名" : std::to_string(model.fightValueRank));
}

void FightValueView::changeAttribute(int group) {
    for (int index = 0; index < kGroupCount; ++index) {
        groupButtons_[index]->setSelectd(index == group);
    }
    const auto& model = FightValueModel::getInstance();
    const std::vector<int> categories = FightValueModel::categoriesOfGroup(group);
    const std::vector<FightValueSubVO> sections = model.getFightValueVOByIndex(group).list;
    // Also sets the accordion's selection back to 0, so the first section added below has its
    // content visible.
    sections_->removeAllItems();
    // Must come before the loop, which makes each pane this high, and before setSelected, which
    // limits the open item by it.
    sections_->itemsHeight = contentHeightOf(sections.size());
    for (std::size_t index = 0; index < sections.size(); ++index) {
        const auto title = make<FightValueSubTitleItem>();
        // Sections and categories are paired by position. A section beyond the end of the
        // categories shows 0.
        title->updateFightValue(index < categories.size() ? model.getFightValueByIndex(categories[index]) : 0,
                                sections[index].name);
        sections_->addItem(title, makeSectionPane(sections[index], sections_->itemsHeight));
    }
    // addItem has stacked the titles without a gap, and this call slides the lower ones down to
    // make room for the first content.
    sections_->setSelected(0);
}

} // namespace korivan
