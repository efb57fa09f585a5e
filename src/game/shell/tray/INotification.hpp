/// Something that waits in the notification tray for the player's answer.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class INotification;

/// Called with the notification, of which `notification.as<FriendMsg>()` gives the feature's own class.
using NotificationCallback = Callback<const Ref<INotification>&>;

/// What the tray tells notifications apart by. Icons of one kind share one place in its row.
enum class NotificationKind : std::uint8_t {
    /// An icon that always gets a place of its own.
    Other,
    Pet,
    // Further requests collect under the icon that is there, which counts their ids.
    Transaction,
    Friend,
    TeamDungeonCall,
    GuildInvite,
    Prentice,
    Congratulation,
    Team,
    DoubleCultivation,
    GuildBlessing,
    Marry,
    // A second one is dropped.
    Skill,
    GuildChat,
    EquipUpgrade,
    GuildCall,
    // These are not in the row.
    TextPop,
    EquipOffer,
    Presents,
};

/// Once it has been dealt with, it raises `EventName::NOTIFICATION_PROCESSED` on itself.
class INotification : public Sprite {
public:
    virtual NotificationKind kind() const = 0;

    virtual const std::string& tips() const = 0;
    virtual void setTips(std::string tips) = 0;
    /// Whether a press is accepted.
    virtual bool isReady() const = 0;
    virtual void setIsReady(bool ready) = 0;
    /// The feature's key of the request, such as the asking player's id; 0 is none.
    virtual int id() const = 0;
    virtual void setId(int id) = 0;
    /// The ids that have collected under this notification.
    virtual std::vector<int>& idList() = 0;

    /// Runs on a press.
    virtual void setCallback(NotificationCallback callback) = 0;
    virtual void setTimeOutCallback(NotificationCallback callback) = 0;
    /// Runs the time-out function and disposes; does nothing without one. The tray never calls it.
    virtual void timeout() = 0;
    virtual bool isProcessed() const = 0;
};

} // namespace korivan
