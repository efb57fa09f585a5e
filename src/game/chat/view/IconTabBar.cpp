#include "game/chat/view/IconTabBar.hpp"

#include "game/chat/records.hpp"
#include "game/role/RoleManager.hpp"
#include "net/CustomSocket.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kMargin = 7;
constexpr double kPitch = 46;
constexpr double kToggleHeight = 40;
constexpr Point kMarkerPlace{-4, -3};

int bitOf(int index) {
    constexpr int kFirstBit = 32;
    return kFirstBit >> index;
}

} // namespace

void IconTabBar::setDataProvider(const std::vector<std::string>& labels) {
    removeChildren();
    markers_.clear();
    placeSymbol(*this, "commonBg4", 0, 0, size_.x, size_.y);
    for (int index = 0; index < std::ssize(labels); ++index) {
        const auto toggle = addButton(*this, labels[index],
                                      {.x = kMargin,
                                       .y = kMargin + index * kPitch,
                                       .width = size_.x - 2 * kMargin,
                                       .height = kToggleHeight},
                                      {this, [this, index] { flip(index); }});
        markers_.push_back(placeSymbol(*toggle, "State", kMarkerPlace.x, kMarkerPlace.y));
        markers_.back()->setName("shielded");
        markers_.back()->setVisible((mask_ & bitOf(index)) != 0);
    }
}

void IconTabBar::flip(int index) {
    mask_ ^= bitOf(index);
    const bool shielded = (mask_ & bitOf(index)) != 0;
    markers_.at(index)->setVisible(shielded);
    CustomSocket::getInstance().sendMessage(
        11120, CCMD11120{.a_id = RoleManager::getInstance().roleInfo->palyerId, .b_content = mask_});
    dispatchEvent(SELECTED, {index, shielded});
}

} // namespace korivan
