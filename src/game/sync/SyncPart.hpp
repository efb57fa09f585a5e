/// The base of the scene controller's collaborators: what all of them reach for.
#pragma once

#include "core/Controller.hpp"
#include "net/send.hpp"

namespace korivan {

class PlayerBaseVo;
class Scene;
class SceneManager;
class SceneReplies;

class SyncPart : public Controller {
protected:
    static Scene& scene();
    static SceneManager& model();
    static PlayerBaseVo& own();
    static bool isOwn(int playerId);
    /// The own role's record or another player's; empty for one who is not in the scene.
    static Ref<PlayerBaseVo> playerRecord(int id);

    void systemMessage(std::string text);
};

} // namespace korivan
