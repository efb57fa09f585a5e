/// The root of the application: it leads from the logo over the login and the start-up load into the world.
#pragma once

#include "display/Sprite.hpp"
#include "game/session/IMain.hpp"

namespace korivan {

class CreateRole;
class DeviceHooks;
class MoveBg;
class MovieClip;
class StartUpLoad;
class WebLogin;

/// It starts when it is put on the stage.
class Main : public Sprite, public IMain {
public:
    enum class Opening : std::uint8_t {
        LogoAndLogin,
        /// The configuration already holds the login parameters and the chosen server.
        LoggedIn,
        /// The game starts again: no logo, and the login board goes on to the server list by itself.
        Refreshed,
    };

    explicit Main(Opening opening = Opening::LogoAndLogin);

    Ref<ResLoading> loading() const override;
    void loadPingbi() override;
    void goAfterLoading() override;
    void showCreate() override;
    void setLoaderProgress() override;
    void refresh() override;
    bool isLinkBroke() const override { return isLinkBroke_; }
    void setIsLinkBroke(bool isBroken) override;

private:
    void setUpStage();
    void watchLogo();
    void initialize();
    void showLogin();
    void startLogin();
    void showLandscape(Sprite& screen);
    void dropLandscape();

    void loadConfig();
    void load();
    void showRoleCreation();
    void onRoleCreated();
    void adderHandler();
    void buildGameView();
    void loadResource();
    void applicationStart();

    Opening opening_;
    Ref<MovieClip> logo_;
    Ref<MoveBg> moveBg_;
    Ref<WebLogin> webLogin_;
    Ref<CreateRole> createRole_;
    Ref<DeviceHooks> device_;
    Ref<StartUpLoad> loader_;
    bool isLinkBroke_ = false;
    bool _isShowCreate = false;
};

} // namespace korivan
