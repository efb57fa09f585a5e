/// The share and voice services of other parties, which a device's build supplies with `Instances::provide`.
#pragma once

#include "base/Instances.hpp"
#include "game/login/channel/IChannelSdk.hpp"

namespace korivan {

class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void subscribe(Callback<const NativeStatus&> onStatus) = 0;
};

class IVoiceService {
public:
    virtual ~IVoiceService() = default;
    /// A room entry is a room id, "|" and the name of a channel or camp.
    virtual void subscribe(Callback<const NativeStatus&> onStatus,
                           Callback<const std::string&> onRoomEntry) = 0;
};

/// Takes the place of both on a device that has neither: it reports only what it is told to.
class LocalNativeService : public Object, public IShareService, public IVoiceService {
public:
    void subscribe(Callback<const NativeStatus&> onStatus) override { onStatus_ = std::move(onStatus); }
    void subscribe(Callback<const NativeStatus&> onStatus,
                   Callback<const std::string&> onRoomEntry) override {
        onStatus_ = std::move(onStatus);
        onRoomEntry_ = std::move(onRoomEntry);
    }

    void report(const NativeStatus& status) const { onStatus_(status); }
    void listRoom(const std::string& entry) const { onRoomEntry_(entry); }

private:
    Callback<const NativeStatus&> onStatus_;
    Callback<const std::string&> onRoomEntry_;
};

/// What the device supplies, or else a local service.
template <class Service>
Service& nativeService() {
    if (Instances::service<Service>() == nullptr) {
        Instances::provide<Service>(make<LocalNativeService>());
    }
    return Instances::require<Service>();
}

} // namespace korivan
