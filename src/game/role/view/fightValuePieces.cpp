/*
 * Builds the pieces of the fight-value window and lays out their contents. The group button and
 * the section title both delegate their selected look to a `FightValueFace`, which switches two
 * backgrounds and recolours two labels. The content view stacks one `SubTextFieldItem` for each
 * way, then sets the helpful items below in a grid, carrying a running y downwards so that the
 * background can be sized at the end.
 */
#include "game/role/view/fightValuePieces.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/events.hpp"
#include "game/role/view/TipSpot.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace korivan {
namespace {

constexpr std::uint32_t kPlainColor = 0xFFFFFF;
constexpr std::uint32_t kSelectedColor = 0xFFFF32;
constexpr double kGroupButtonWidth = 118;
constexpr double kSectionNameX = 28;
constexpr double kSectionValueOffset = 72;

constexpr double kContentWidth = 418;
constexpr double kContentMargin = 10;
constexpr double kNoteSize = 12;
constexpr double kFirstRowGap = 5;
constexpr double kRowGap = 2;
constexpr int kIconsARow = 6;
constexpr int kIconSide = 35;
constexpr double kIconPitch = 48;
constexpr double kIconRowGap = 5;
constexpr double kIconsBelowNote = 28;
constexpr double kBelowLastIconRow = 49;
constexpr double kHeightWithoutIcons = 140;

} // namespace

// Both backgrounds are placed here, before the owner adds its labels over them. The owner must
// fill `nameText` and `valueText` before the first `setSelected`, which uses them unchecked.
FightValueFace::FightValueFace(Sprite& owner, std::string_view plainSymbol, std::string_view selectedSymbol)
    : plain_(placeSymbol(owner, plainSymbol)), selected_(placeSymbol(owner, selectedSymbol)) {
    // Taps then land on the owner as a whole and not on a label or background inside it.
    owner.setMouseChildren(false);
    owner.setButtonMode(true);
}

void FightValueFace::setSelected(bool selected) const {
    plain_->setVisible(!selected);
    selected_->setVisible(selected);
    nameText->setColor(selected ? kSelectedColor : kPlainColor);
    valueText->setColor(selected ? kSelectedColor : kPlainColor);
}

FightValueAttributeButton::FightValueAttributeButton() : face_(*this, "notSelectBg", "selectBg") {
    face_.nameText =
        addLabel(*this, "",
                 {.y = 8, .width = kGroupButtonWidth, .size = 18, .align = TextAlign::Center, .bold = true});
    face_.valueText =
        addLabel(*this, "", {.y = 34, .width = kGroupButtonWidth, .align = TextAlign::Center, .bold = true});
    face_.setSelected(false);
}

void FightValueAttributeButton::updateData(std::string_view title, int value) {
    face_.nameText->setText(title);
    // A value of 7 reads "+7" and 0 reads "+0", while -1 leaves the field blank.
    face_.valueText->setText(value < 0 ? "" : fmt::format("+{}", value));
}

FightValueSubTitleItem::FightValueSubTitleItem() : face_(*this, "_subTitleBg", "_selectdSubTitleBg") {
    face_.nameText = addLabel(*this, "", {.x = kSectionNameX, .y = 4, .bold = true});
    face_.valueText = addLabel(*this, "", {.x = kSectionNameX + kSectionValueOffset, .y = 4, .bold = true});
    face_.setSelected(false);
}

void FightValueSubTitleItem::updateFightValue(int value, std::string_view sectionName) {
    face_.nameText->setText(sectionName);
    face_.valueText->setText(fmt::format("  +{}", value));
}

void SubTextFieldItem::setContentData(const FightValueSubContentVO& way) {
    removeChildren();
    addLabel(*this, way.name, {.y = 4, .size = 14, .color = 0xFFD75E});
    addHtmlLabel(*this, way.explain,
                 {.x = 94, .y = 6, .width = 246, .size = kNoteSize, .color = 0xE0DCC8, .wrap = true});
    // `way` is only borrowed for this call, so the handler keeps its own copy of the code.
    addButton(*this, "前往", {.x = 344, .width = 54, .height = 28, .name = fmt::format("jump{}", way.open)},
              {this, [code = way.open] {
                   GameDispatcher::getInstance().dispatchEvent(EventName::FIGHTVALUE_OPEN_OTHER_PANEL, code);
               }});
}

void FightValueSubContenView::updateContentData(const std::vector<FightValueSubContentVO>& ways,
                                                double leastHeight) {
    removeChildren();
    const auto background = placeSymbol(*this, "commonBg1", 0, 0, kContentWidth);
    const auto header =
        addLabel(*this, "您可以通过以下方法来提高该属性：", {.x = kContentMargin, .y = 6, .size = kNoteSize});
    double y = header->y() + header->height() + kFirstRowGap;
    for (const FightValueSubContentVO& way : ways) {
        const auto row = place<SubTextFieldItem>(*this, kContentMargin, y);
        row->setContentData(way);
        // The height is known only after `setContentData`, because the explanation wraps to as
        // many lines as it needs.
        y += row->height() + kRowGap;
    }

    std::vector<int> typeIds;
    // Items of the last way come first, while the order within a way is kept: goods {1, 2} and
    // then {3} give 3, 1, 2. Repeated ids are kept too.
    for (const FightValueSubContentVO& way : ways | std::views::reverse) {
        typeIds.insert(typeIds.end(), way.goodsArr.begin(), way.goodsArr.end());
    }
    double bottom = std::max(kHeightWithoutIcons, y);
    if (!typeIds.empty()) {
        addLabel(*this, "以下物品能帮助您加快相关战斗力提升速度：",
                 {.x = kContentMargin, .y = y, .size = kNoteSize});
        // With y at 100 and eight items, the icons start at 128, the second row lies at 168 and
        // the bottom is 217.
        bottom = addIcons(typeIds, y + kIconsBelowNote) + kBelowLastIconRow;
    }
    // The background is added first to lie beneath the rest, but its height can be set only now
    // that the bottom is known.
    background->setHeight(std::max(bottom, leastHeight));
}

double FightValueSubContenView::addIcons(const std::vector<int>& typeIds, double top) {
    double y = top;
    for (int index = 0; index < std::ssize(typeIds); ++index) {
        const int row = index / kIconsARow;
        // Rows are 35 + 5 = 40 apart. Index 7 is row 1, column 1, which puts the icon at x 10 + 48
        // = 58 and y `top` + 40.
        y = top + row * (kIconSide + kIconRowGap);
        const auto icon = place<TipSpot>(*this, kContentMargin + kIconPitch * (index % kIconsARow), y);
        icon->add<PicLoadingContent>(goodsPictureUrl(typeIds[index]), nullptr, kIconSide, kIconSide);
        icon->setTip(GoodsListManage::getInstance().getBasicProp(typeIds[index]));
    }
    return y;
}

} // namespace korivan
