/*
 * Lays two picture buttons side by side and gives each a plain function that tests its conditions
 * at the tap and then raises a window's event on the global dispatcher.
 */
#include "game/bag/view/VipBackPertain.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr int kButtonStyle = 24;
constexpr Point kButtonSize{114, 40};
// The button's width of 114 and a gap of 10.
constexpr double kPitch = 124;
constexpr int kPharmacy = 20117;

// Tells a player who is no member so itself; callers need just stop on false.
bool requireVip() {
    const bool isMember = ownRole().vipType() > 0;
    if (!isMember) {
        Message::show("成为VIP就能使用哦！亲～");
    }
    return isMember;
}

void openPharmacy() {
    // The league comes first: during it even a member gets its message and no shop.
    const auto& league = ServerGymkManager::getInstance();
    if (league.state == ServerGymkManager::kInLeague) {
        Message::show(league.message);
    } else if (requireVip()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SHOP, {.id = kPharmacy, .subid = 1});
    }
}

void openWarehouse() {
    if (requireVip()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_WAREHOUSE);
    }
}

} // namespace

VipBackPertain::VipBackPertain() {
    const auto addRemote = [this](double x, const char* picture, const char* name, void (*open)()) {
        const auto button =
            place<CustomButton>(*this, x, 0, kButtonStyle, picture, kButtonSize.x, kButtonSize.y);
        button->setName(name);
        // `open` is captured by value, because the parameters of `addRemote` are gone when the tap
        // comes.
        button->onClick({this, [open] { open(); }});
    };
    addRemote(0, "_btnBagIcon5", "remotePharmacy", openPharmacy);
    addRemote(kPitch, "_btnBagIcon2", "remoteWarehouse", openWarehouse);
}

} // namespace korivan
