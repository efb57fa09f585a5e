/*
 * Lays out a grid of action buttons from two parallel tables, one of symbol codes and one of
 * captions. A tap raises one event that carries two texts for the action, one made with the
 * partner's name and one from the code alone.
 */
#include "game/chat/view/MovePanel.hpp"

#include "game/chat/FaceLib.hpp"
#include "game/chat/PersonModel.hpp"
#include "game/chat/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kColumns = 4;
constexpr Rect kItem{0, 0, 80, 48};
constexpr Point kFirstItem{6, 6};
constexpr double kPictureSize = 34;

} // namespace

MovePanel::MovePanel(std::string partnerName) : partnerName_(std::move(partnerName)) {
    placeSymbol(*this, "personalChatMoveBg");
    for (int index = 0; index < std::ssize(FaceLib::FACE_THREE); ++index) {
        // Index 5 falls in row 1, column 1, which puts the item at (86, 54).
        const int row = index / kColumns;
        addItem(FaceLib::FACE_THREE.at(index), FaceLib::FACE_FOUR.at(index),
                kFirstItem + Point(index % kColumns * kItem.width, row * kItem.height));
    }
}

void MovePanel::addItem(std::string_view code, std::string_view caption, Point at) {
    const auto item = place<Sprite>(*this, at.x, at.y);
    item->setName(std::string(code));
    item->setButtonMode(true);
    item->setMouseChildren(false);
    // Covers the whole cell, so that the gaps between picture and caption belong to the item too.
    item->graphics().fillRect(kItem, 0, 0);
    DisplayObject* const bg =
        placeSymbol(*item, "personalChatMoveSelected", 0, 0, kItem.width, kItem.height).get();
    bg->setVisible(false);
    placeSymbol(*item, code, 5, 7, kPictureSize, kPictureSize);
    addLabel(*item, caption, {.x = 42, .y = 14, .size = 14});

    item->addEventListener(MouseEvent::ROLL_OVER, this, [bg] { bg->setVisible(true); });
    item->addEventListener(MouseEvent::ROLL_OUT, this, [bg] { bg->setVisible(false); });
    // The callback keeps a view of the code, not a copy, so the text must outlive the panel, as
    // the entries of `FaceLib`'s table do.
    onTap(item, {this, [this, code] {
                     dispatchEvent(FaceEvent::INSERT_MOVE, {PersonModel::getMoveString(code, partnerName_),
                                                            PersonModel::getOtherMoveString(code)});
                 }});
}

} // namespace korivan
