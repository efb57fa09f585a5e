/// Keeps the world on screen in step with the server: the one owner of a scene's life cycle.
#pragma once

#include "core/Controller.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class DeadedView;
class DeathFlow;
class DungeonExit;
class FBLeaveView;
class Monster;
class Player;
class PoseSync;
class Scene;
class SceneReplies;

/// This class is only the public face. `SceneChange` enters scenes, and the other classes of this folder each
/// turn one kind of the scene's events into requests and of the server's broadcasts into changes of the
/// scene.
class SceneController : public Controller, public Single<SceneController> {
public:
    SceneController();
    ~SceneController() override;

    /// The scene view, which lasts as long as the controller.
    Scene& GetScene() const;
    Scene& SceneView() const { return GetScene(); }
    const std::map<int, Ref<Player>>& GetPlayerDic() const;
    const std::map<int, Ref<Monster>>& GetMonsterDic() const;
    /// The own role counts as a player here.
    Ref<Player> getPlayerByID(int id) const;
    double GetPlayerCultivationAngle() const;

    /// The sit toggle.
    void resquestToSit();
    void cancelRoleSitEnd(int id);
    /// Every monster of that type shows the text, which is markup.
    void monsterSaying(int typeId, const std::string& text);

    /// Both windows are built on first use.
    FBLeaveView& fb_LeaveView();
    DeadedView& deadedReiveView();

    /// The server holds the own role to be in a fight.
    bool isEnterFight = false;

protected:
    void init() override;

private:
    Ref<SceneReplies> replies_;
    Ref<PoseSync> poses_;
    Ref<DungeonExit> dungeonExit_;
    Ref<DeathFlow> death_;
    /// The collaborators that only listen.
    std::vector<Ref<Object>> listeners_;
};

} // namespace korivan
