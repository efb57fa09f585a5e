/// Enters scenes: from the server's answer, over the map and its background, to the scene's contents.
#pragma once

#include "game/sync/SyncPart.hpp"
#include "game/sync/records.hpp"

#include <optional>

namespace korivan {

class DungeonExit;
class MapFileLoader;
class SceneInfoVo;
class SceneLoadProgress;
struct IntoScene;
struct MapEvent;

class SceneChange : public SyncPart {
public:
    SceneChange(Ref<SceneReplies> replies, Ref<DungeonExit> dungeonExit);
    ~SceneChange() override;

protected:
    void init() override;

private:
    void onPortal(const MapEvent& portal);
    void handler12005(const SCMD12005& reply);
    void onIntoScene(const IntoScene& entry);
    void enterAgain(const IntoScene& entry);
    void leaveFor(const IntoScene& entry);

    void onMapLoaded(const Ref<SceneInfoVo>& map);
    void onMapFailed();
    void onBackgroundIn();

    void handler12002(const SCMD12002& reply);
    /// Does nothing unless contents are waiting.
    void applyContents();
    void announceArrival();
    void finishFirstArrival();
    void preloadLevelBand();

    Ref<SceneReplies> replies_;
    Ref<DungeonExit> dungeonExit_;
    Ref<SceneLoadProgress> progress_;
    Ref<MapFileLoader> mapLoader_;
    /// In a staged dungeon the contents wait for the stage notice.
    std::optional<SCMD12002> waitingContents_;
    /// A portal request has not been answered yet.
    bool isExiting_ = false;
    bool isFirstArrival_ = true;
};

} // namespace korivan
