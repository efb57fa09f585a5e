/*
 * Binds each ranking reply to the model, opens the ranking window and turns the window's wishes
 * into server requests. One round trip runs from LIST_CHANGE on the window through onListChange,
 * which sends a command, to a reply under the same command number, which goes to the RankManager
 * method that init paired with it. The listeners must therefore be in place before the first
 * request. No rows are kept here; the model holds them.
 */
#include "game/rankings/RankController.hpp"

#include "game/crossserver/crossServerShield.hpp"
#include "game/rankings/IndividualRankEquipmentController.hpp"
#include "game/rankings/RankArg.hpp"
#include "game/rankings/RankManager.hpp"
#include "game/rankings/events.hpp"
#include "game/rankings/records.hpp"
#include "game/rankings/view/RankView.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan {
namespace {

constexpr int kFirstLevel = 11;

// The reply type is deduced from the setter, so a call names just the number and the method.
// Nothing checks that the two belong together.
template <class Reply>
void feed(RankController* self, int command, void (RankManager::*setter)(const Reply&)) {
    CustomSocket::getInstance().addCmdListener(
        command, self, [setter](const Reply& reply) { (RankManager::getInstance().*setter)(reply); });
}

} // namespace

void RankController::init() {
    feed(this, 22001, &RankManager::list);
    feed(this, 22002, &RankManager::equiList);
    feed(this, 22003, &RankManager::guildList);
    feed(this, 22004, &RankManager::petList);
    feed(this, 22005, &RankManager::overlordList);
    feed(this, 22006, &RankManager::guildWarList);
    feed(this, 22007, &RankManager::exploitList);
    feed(this, 22008, &RankManager::guardSingleList);
    feed(this, 22009, &RankManager::guardMoreList);
    feed(this, 22010, &RankManager::charmList);
    feed(this, 22011, &RankManager::achieveList);
    feed(this, 22012, &RankManager::zhuxianList);
    feed(this, 22013, &RankManager::lastBattleList);
    feed(this, 22014, &RankManager::battleList);
    feed(this, 22016, &RankManager::sanctityWeaponList);
    feed(this, 22017, &RankManager::horseList);
    dispatcher.addEventListener(EventName::SHOW_UI_RANK, this, &RankController::showRank);
}

void RankController::showRank(const std::optional<std::string>& category) {
    if (refusedByCrossServerShield()) {
        return;
    }
    // Level 10 gets the message and level 11 passes. The test comes before the window is made, so
    // a refused player does not cause one to be built.
    if (ownRole().lev() < kFirstLevel) {
        Message::show("新手期不可以查看");
        return;
    }
    if (!rankView) {
        rankView = makeScaled<RankView>();
        // Added only when the window is made. Adding it on each opening would risk several
        // requests for one list change.
        rankView->addEventListener(RankEvent::LIST_CHANGE, this, &RankController::onListChange);
        IndividualRankEquipmentController::getInstance();
    }
    if (category) {
        rankView->showRankByType(*category);
    } else {
        rankView->setIsPop(!rankView->isPop());
    }
}

void RankController::showMadeRankView() {
    if (rankView) {
        rankView->setIsPop(true);
    }
}

void RankController::onListChange(const RankListRequest& request) {
    // A further request while the loading window is still up reuses it instead of opening another.
    if (!PopUpManager::hasWindow<Loading>()) {
        PopUpManager::createPopUp<Loading>();
    }
    // The personal list leaves the card as it is until the reply names a new player; the other
    // lists raise the clear event at once.
    if (request.flag != RankArg::kPersonal) {
        dispatcher.dispatchEvent(EventName::INDIVIDUAL_RANK_EQUIPMENT_CLEAR);
    }
    switch (request.flag) {
    case RankArg::kPersonal:
        // The only request that carries the camp, career and sex filters. The equipment and battle
        // lists pass on the type alone, and the others use nothing but the flag.
        send(22001, CCMD22001{.a_horde = request.horde,
                              .b_career = request.career,
                              .c_sex = request.sex,
                              .d_rankType = request.type});
        break;
    case RankArg::kEquipment: send(22002, CCMD22002{request.type}); break;
    case RankArg::kGuild: send(22003, CCMD22003{1}); break;
    case RankArg::kPet: send(22004, CCMD22004{}); break;
    case RankArg::kOverlord: send(22005); break;
    case RankArg::kGuildWar: send(22006); break;
    case RankArg::kExploit: send(22007); break;
    case RankArg::kGuardSingle: send(22008); break;
    case RankArg::kGuardMore: send(22009); break;
    case RankArg::kCharm: send(22010); break;
    case RankArg::kAchieve: send(22011); break;
    case RankArg::kZhuxian: send(22012); break;
    case RankArg::kLastBattle: send(22013); break;
    case RankArg::kBattle: send(22014, CCMD22014{request.type}); break;
    case RankArg::kSanctityWeapon: send(22016); break;
    case RankArg::kHorse: send(22017); break;
    default: break;
    }
}

} // namespace korivan
