/// The two layered dungeons, 辟地阵 and 开天阵: the exit button, the tracker's dungeon page, the layer timer,
/// the statues of a layer's previous best players and the paid jump to a layer.
#pragma once

#include "core/Controller.hpp"
#include "game/map/SceneContents.hpp"

#include <map>
#include <utility>
#include <vector>

namespace korivan {

class DisplayObject;
class DungenoPanel;
struct IntoScene;
struct SCMD35000;
struct SCMD35001;
struct SCMD35002;
struct SCMD35003;
struct SCMD35004;
struct SCMD35005;

class DungenoController : public Controller, public Single<DungenoController> {
public:
    /// A statue spot, in units of 30 pixels.
    using Spot = std::pair<int, int>;
    static constexpr int kSpotUnit = 30;

    DungenoController();
    ~DungenoController() override;

    /// Asks to jump to a layer of 辟地阵 for ingots.
    void transfer(int layer);

    const Ref<DungenoPanel>& panel() const { return panel_; }
    /// Present while the player is inside.
    const Ref<DisplayObject>& exitButton() const { return exitButton_; }
    const StatueList& shownStatues() const { return lords_; }

protected:
    void init() override;

private:
    void onIntoScene(const IntoScene& scene);
    void enterLayer(int scene);
    void leaveDungeon();
    void buildExitButton(int scene);
    void placeExitButton();
    void removeStatues();

    void onAwardInfoHandler(const SCMD35000& reply);
    void onExitResultHandler(const SCMD35001& reply);
    void onLordInfoHandler(const SCMD35002& reply);
    void onTimeInfoHandler(const SCMD35004& notice);
    void onTransferHandler(const SCMD35003& reply);
    void onUpdateHonorHandler(const SCMD35005& notice);

    void askToExit();
    void askForNextLayer();
    void openPoints();
    void offerTransfer(int sceneId);
    void tick();
    void stopTimer();

    Ref<DisplayObject> exitButton_;
    Ref<DungenoPanel> panel_;
    int lastLayer_ = 0;
    double layerStart_ = 0;
    double layerTotal_ = 0;
    StatueList lords_;
    std::map<int, std::vector<Spot>> pot_;
};

} // namespace korivan
