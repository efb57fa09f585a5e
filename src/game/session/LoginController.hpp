/// Takes a logged-in account into the world: the enter request, the world graph, the side connections, the
/// role record and the request for the last scene.
#pragma once

#include "core/Controller.hpp"

#include <optional>

namespace korivan {

class PopNotification;
struct SCMD10004;
struct SCMD10005;
struct SCMD12080;
struct SCMD13001;
struct SCMD13011;

class LoginController : public Controller, public Single<LoginController> {
public:
    /// Asks to enter with the role that `ConfigManager::roleId` names.
    void sendRequestIntoGame();
    /// Acts on the last enter reply, if one has come.
    void intoGame();
    /// Asks for the settings and the role's last scene, unless the data are still loading.
    void enterToScene();

protected:
    void init() override;

private:
    void onGameStart(const SCMD10004& reply);
    void onDelUser(const SCMD10005& reply);
    void handler12080(const SCMD12080& reply);
    void onLoadUserInfo(const SCMD13001& record);
    void onUpdateUserInfoHandler(const SCMD13011& record);
    void scheduleVoiceLogin();
    void showPetTrainingNotice();

    std::optional<int> enterState_;
    bool isFirstRoleRecord_ = true;

    Weak<PopNotification> petNotice_;
};

} // namespace korivan
