/// The ranking card: who it shows, what that player wears, and the likes and dislikes.
#pragma once

#include "base/Instances.hpp"
#include "base/Ref.hpp"
#include "base/geometry.hpp"
#include "core/Controller.hpp"

namespace korivan {

class IndividualEquipmentView;
class IndividualView;
class PopContainer;
struct SCMD13029;
struct SCMD15000;
struct SCMD15011;
struct SCMD44000;
struct SCMD44001;

class IndividualRankEquipmentController : public Controller,
                                          public Single<IndividualRankEquipmentController> {
public:
    static constexpr int kNobody = -1;
    static constexpr int kLike = 2;
    static constexpr int kDislike = 3;

    void init() override;

    void sendMsssage13029(int id);
    void sendMsssage15011(int id);
    void sendMesssage15001(int playerId, int itemId);
    void updateRoleMyself();
    void showView(int playerId);
    void removeView();
    /// Shows the card beside the ranking window, which moves aside for it; what it shows follows the show
    /// event.
    void openCard(PopContainer& ranking);
    /// Rates the player on the card: `kLike` or `kDislike`. A card that another list has cleared still shows
    /// its last player, who is the one rated.
    void rate(int type);

    int roleId() const { return _roleId; }

    /// The card has asked for a player's worn equipment and takes the next reply for that player.
    bool isRankEquipmentSendMsg = false;
    Ref<IndividualView> individualView;

private:
    IndividualEquipmentView& equipmentView();
    void onPlayer(const SCMD13029& reply);
    void onWornList(const SCMD15011& reply);
    void onDetail(const SCMD15000& detail);
    void onCounts(const SCMD44000& reply);
    void onRated(const SCMD44001& reply);
    void onCardClosed();

    int _roleId = kNobody;
    /// The player of the last rating, whose counts its answer refreshes while the card still shows them.
    int ratedId_ = kNobody;
    /// The ranking window that stood aside for the card, and where it stood before.
    Weak<PopContainer> movedRanking_;
    Point rankingPlace_{};
};

} // namespace korivan
