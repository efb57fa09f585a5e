/// Asks for another player's record, equipment and item details, and shows them in that player's window.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class PlayerView;
struct OtherEquipQuery;
struct SCMD13004;
struct SCMD15000;
struct SCMD15011;

/// Other features raise `EventName::SHOW_OTHER_PLAYER`.
class PhaseController : public Controller, public Single<PhaseController> {
public:
    /// Built on first use.
    const Ref<PlayerView>& myPlayerView();

    /// Ask for a player's record, then for the worn items. The window opens when the record comes.
    void sendMsssage13004(int id);
    void sendMsssage15011(int id);
    void sendMesssage15001(int playerId, int itemId);

protected:
    void init() override;

private:
    void onViewOtherGood(const OtherEquipQuery& query);
    void onPlayer(const SCMD13004& record);
    void onWornList(const SCMD15011& reply);
    void onItemDetail(const SCMD15000& detail);

    Ref<PlayerView> playerView_;
    /// The ranking card asks for worn lists too.
    bool awaitsWornList_ = false;
};

} // namespace korivan
