/// The first screen when the client is started from a web page instead of as the device's app.
#pragma once

#include "display/Sprite.hpp"
#include "formats/Json.hpp"

namespace korivan {

class CreateRole;
class Main;

/// It takes the login parameters, lets an account without a role create one, loads the configuration and
/// shows the main module. That module is the client that it is linked with: no code is ever downloaded.
class GameLoader : public Sprite {
public:
    static constexpr std::string_view VERSION = "1.0.04270025";

    /// `address` is the preloader's own; `pageParameters` are what the page hands to it.
    explicit GameLoader(std::string address, Json pageParameters = Json::object());

private:
    void start();
    void takeParameters() const;
    void load();
    void checkVisiable();
    void onRoleCreated();
    void showModule();

    std::string address_;
    Json pageParameters_;
    Ref<CreateRole> createView_;
    Ref<Main> main_;
    /// A role was created before the module had arrived.
    bool _waitMain = false;
};

} // namespace korivan
