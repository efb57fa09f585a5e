/// Double cultivation: partner lists, invitations and their answers, the walk to the partner's tile, the
/// start and the stop.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"
#include "game/map/TilePoint.hpp"

#include <map>
#include <optional>
#include <string>

namespace korivan {

class DoubleCultivaMsg;
class InviteCultivationView;
class InviteIntroView;
class NotificationView;
struct CultivationAnswer;
struct SCMD13040;
struct SCMD13041;
struct SCMD13042;
struct SCMD13044;
struct SCMD13045;
struct SCMD13046;
struct SCMD13053;

/// The player whose arrival is awaited, and the tile on which that player must stand.
struct InviteeDataVO {
    int inviteeId = 0;
    int inviteeSceneId = 0;
    int inviteeX = 0;
    int inviteeY = 0;
};

class DoubleCultivationController : public Controller, public Single<DoubleCultivationController> {
public:
    /// The text of `CultivationModel::CCMD_13045`.
    const std::string CCMD_13045 = "ccmd_13045";

    DoubleCultivationController();
    ~DoubleCultivationController() override;
    void init() override;

    /// A player's walk has ended at that pixel.
    void isToCultivation(int x, int y, int id);
    /// The player has confirmed the stop prompt.
    void cancelCultivation();

    const Ref<InviteCultivationView>& inviteView();
    const Ref<NotificationView>& requestList();
    bool isWalkingToPartner() const { return walking_; }
    const std::optional<InviteeDataVO>& awaitedPartner() const { return awaited_; }

private:
    void onPartners();
    void invite(int playerId);
    void onInvitation(const SCMD13044& reply);
    void acceptInvitation(int sponsorId);
    void refuseInvitation(int sponsorId);
    void sendAnswer(const CultivationAnswer& answer);
    void onInviteResult(const SCMD13042& reply);
    void onAnswerResult(const SCMD13045& reply);
    void walkToPartner(int reportId, int sceneId, TilePoint tile);
    void waitForPartner(const InviteeDataVO& partner);
    void onArrivalReported(const SCMD13053& reply);
    void tryToStart();
    void sendStart();
    void resetWalk();
    void showIcons(bool show);
    void toggleIntro();
    static bool isRefusedScene();

    bool walking_ = false;
    std::optional<TilePoint> targetTile_;
    int reportId_ = 0;
    bool partnerSeen_ = false;
    bool arrivalConfirmed_ = false;
    std::optional<InviteeDataVO> awaited_;
    std::map<int, Ref<DoubleCultivaMsg>> pending_;
    Ref<InviteCultivationView> inviteView_;
    Ref<InviteIntroView> introView_;
    Ref<NotificationView> requestList_;
};

} // namespace korivan
