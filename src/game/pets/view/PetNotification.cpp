/*
 * Picks the tray tip from the kind and sets the callback if one was given.
 */
#include "game/pets/view/PetNotification.hpp"

namespace korivan {

PetNotification::PetNotification(int kind, NotificationCallback callback, std::string_view icon)
    : IconNotificationBase(icon), currentType_(kind) {
    setTips(tipOf(kind));
    if (callback) {
        setCallback(std::move(callback));
    }
}

std::string PetNotification::tipOf(int kind) {
    if (kind == kTend) {
        return "请您侍奉女神";
    }
    // Kinds other than kTend and kLevel get the text about points to spend.
    return kind == kLevel ? "女神可升级" : "女神可加点";
}

} // namespace korivan
