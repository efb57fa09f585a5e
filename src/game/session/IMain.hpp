/// How the game reaches the application root, which lives in a layer above it.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class ResLoading;

/// `Instances::service<IMain>()`: null until the logo has played.
class IMain {
public:
    virtual ~IMain() = default;

    /// The loading screen of the start, on which the first scene shows its progress too.
    virtual Ref<ResLoading> loading() const = 0;

    /// The web login has left its parameters and the chosen server in the configuration: the start goes on
    /// with the block words.
    virtual void loadPingbi() = 0;
    /// Lets the session go on towards the world, now that the data are loaded.
    virtual void goAfterLoading() = 0;
    /// The client is loaded and logged in, but the account has no role.
    virtual void showCreate() = 0;
    /// A scene's background picture has loaded: the loading screen goes and the music starts.
    virtual void setLoaderProgress() = 0;

    /// What "刷新" means on this device: the run ends, and the game starts again in the same window at the
    /// server list, with nothing of the old world left.
    virtual void refresh() = 0;

    /// The start-up load rests while the main connection is lost.
    virtual bool isLinkBroke() const = 0;
    virtual void setIsLinkBroke(bool isBroken) = 0;
};

} // namespace korivan
