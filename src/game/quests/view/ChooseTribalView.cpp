/*
 * Lets the player tap one of three parts of a picture and sends the choice as an event. The parts
 * are named children of the board, and selecting one makes it opaque, the others transparent, and
 * changes the description. The constructor ends by selecting a camp, so camp_ is between 1 and 3
 * before confirm can run.
 */
#include "game/quests/view/ChooseTribalView.hpp"

#include "game/quests/events.hpp"
#include "platform/Random.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 540;
constexpr double kHeight = 390;
constexpr int kCamps = 3;
// In the order of the camps, which count from 1, so camp 1 has index 0.
constexpr std::array<std::string_view, kCamps> kDescriptions{
    "西岐人皇诞生，紫帝星高照，为人族崛起之先兆！",
    "盘古开天辟地后，精气化为天地间无所不能的仙族！",
    "天地万物有灵，精怪修行成妖，欲在天地间夺得一席之地！",
};

} // namespace

ChooseTribalView::ChooseTribalView() {
    setName("chooseTribalView");
    initBg("chooseBg");
    setSize(kWidth, kHeight);
    addLabel(*this, "请选择您的种族",
             {.x = 60, .y = 18, .width = kWidth - 120, .size = 22, .align = TextAlign::Center});
    board_ = placeSymbol<Sprite>(*this, "tribalView", 24, 56);
    description_ = addLabel(
        *this, "", {.x = 20, .y = 352, .width = kWidth - 40, .align = TextAlign::Center, .wrap = true});
    for (int camp = 1; camp <= kCamps; ++camp) {
        partOf(camp)->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, camp] { select(camp); });
    }
    board_->child("__okBtn")->addEventListener(MouseEvent::MOUSE_DOWN, this, &ChooseTribalView::confirm);
    select(Random::getInstance().between(1, kCamps));
}

void ChooseTribalView::dispose() {
    board_->removeChildren();
    removeChildren();
}

Ref<DisplayObject> ChooseTribalView::partOf(int camp) const {
    // The names, spelt as here, must match those of the children in the "tribalView" symbol.
    return board_->child(fmt::format("__carrer{}", camp));
}

void ChooseTribalView::select(int camp) {
    camp_ = camp;
    for (int each = 1; each <= kCamps; ++each) {
        // Transparent and not removed, since a part that is not chosen must still take the tap
        // that selects it.
        partOf(each)->setAlpha(each == camp ? 1 : 0);
    }
    description_->setText(kDescriptions.at(camp - 1));
}

void ChooseTribalView::confirm() {
    dispatchEvent(EventName::SEND_CHOOSE_TRIBAL_MSG, {.type = CampChoice::kByPlayer, .tribal = camp_});
}

} // namespace korivan
