/*
 * Runs the trade-run window from three server replies and a handful of bus events. An offer opens
 * the window and asks the server for the current state; the 30700 reply then fills it in, while
 * 30701 reports a colour choice and 30702 switches the double-reward tip. The window and the tip
 * are built on first need and kept afterwards. While the window is open the role's steps are
 * watched, and walking too far from the last announced NPC closes it. Reward bands are parsed
 * separately and looked up by level.
 */
#include "game/leisure/RunTradeController.hpp"

#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "formats/Xml.hpp"
#include "game/actors/Player.hpp"
#include "game/dialog/events.hpp"
#include "game/leisure/events.hpp"
#include "game/leisure/records.hpp"
#include "game/leisure/view/RunTradeStatusTipView.hpp"
#include "game/leisure/view/RunTradeView.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/SceneVos.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/SceneController.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <cstdint>

namespace korivan {
namespace {

constexpr int kState = 30700;
constexpr int kQuestLists = 30000;
constexpr int kFirstBand = 30;
constexpr int kPastLastBand = 100;
/// More than 200 pixels from the NPC closes the window.
constexpr double kFarSquared = 40000;

constexpr CodeText kColourRefusals[] = {
    {206, "当天跑商次数已满"},
    {211, "没有相应颜色的令牌"},
};

// The automatic choice, 18, has no name here and gives an empty string, as does any other code
// outside 4 to 7.
std::string colourName(int code) {
    switch (code) {
    case RunTradeController::kWhite: return "白色";
    case RunTradeController::kGreen: return "绿色";
    case RunTradeController::kBlue: return "蓝色";
    case RunTradeController::kPurple: return "紫色";
    default: return {};
    }
}

} // namespace

RunTradeController::RunTradeController() = default;
RunTradeController::~RunTradeController() = default;

void RunTradeController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30700, this, &RunTradeController::SCMD30700Handler);
    socket.addCmdListener(30701, this, &RunTradeController::SCMD30701Handler);
    socket.addCmdListener(30702, this, &RunTradeController::SCMD30702Handler);
    dispatcher.addEventListener(EventName::SHOW_UI_RUNTRADE, this, &RunTradeController::open);
    // Only asks for the state; the answer comes back through SCMD30700Handler, which builds the
    // window if need be but does not open it.
    dispatcher.addEventListener(EventName::CHECK_RUNTRADE, this, [] { send(kState); });
    // A scene change closes an open window. The member is tested directly because runTradeView()
    // would build a window just to close it.
    dispatcher.addEventListener(EventName::INTOSCENE, this, [this] {
        if (_runTradeView && _runTradeView->isPop()) {
            _runTradeView->setIsPop(false);
        }
    });
    // Remembered for the distance check in onRolePositionChanged, which measures from this NPC
    // rather than from the one named in the offer.
    dispatcher.addEventListener(EventName::CUR_NPC_ID, this, [this](int npc) { npcID_ = npc; });
}

void RunTradeController::parseXml(const Xml& document) {
    for (const Xml& band : document.children("runTrade")) {
        const auto reward = [&band](std::string_view colour, std::string_view kind) {
            return band.child(colour).attrInt(kind);
        };
        const RuntradeVO vo{.lev = band.attrInt("lev"),
                            .whiteExp = reward("white", "exp"),
                            .whiteSpt = reward("white", "spt"),
                            .greenExp = reward("green", "exp"),
                            .greenSpt = reward("green", "spt"),
                            .blueExp = reward("blue", "exp"),
                            .blueSpt = reward("blue", "spt"),
                            .purpleExp = reward("purple", "exp"),
                            .purpleSpt = reward("purple", "spt")};
        // Keyed by the band's lowest level, so getRuntradeVO finds only bands whose lev is a
        // multiple of ten. A repeated lev replaces the earlier entry.
        _runTradeType[vo.lev] = vo;
    }
}

std::optional<RuntradeVO> RunTradeController::getRuntradeVO(int level) const {
    if (level < kFirstBand || level >= kPastLastBand) {
        return std::nullopt;
    }
    // Integer division drops the last digit: level 47 gives 4, then 40, and level 99 looks up band
    // 90.
    const auto found = _runTradeType.find(level / 10 * 10);
    if (found == _runTradeType.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Builds the window on first call and hooks its open and close events, so the position listener is
// registered only between the two. Callers that must not create a window test _runTradeView
// instead.
const Ref<RunTradeView>& RunTradeController::runTradeView() {
    if (!_runTradeView) {
        _runTradeView = makeScaled<RunTradeView>();
        _runTradeView->addEventListener(PopContainer::OPEN_CONTAINER, this, [this] {
            // The flag keeps a repeated open event from registering the listener a second time.
            if (!isHearingRole_) {
                isHearingRole_ = true;
                SceneManager::getInstance().addEventListener(SceneManager::ROLE_POS_CHANGE, this,
                                                             &RunTradeController::onRolePositionChanged);
            }
        });
        _runTradeView->addEventListener(PopContainer::CLOSE_CONTAINER, this, [this] {
            isHearingRole_ = false;
            SceneManager::getInstance().removeEventListener(SceneManager::ROLE_POS_CHANGE, this,
                                                            &RunTradeController::onRolePositionChanged);
        });
    }
    return _runTradeView;
}

void RunTradeController::open(const TradeRunOffer& offer) {
    const Ref<RunTradeView>& window = runTradeView();
    window->setIsPop(true);
    window->setTaskvo(offer.vo);
    window->setTaskType(offer.times, offer.npcId);
    // The offer supplies the task and the run count at once; the caravan colour arrives later with
    // the reply to this request.
    send(kState);
}

void RunTradeController::onRolePositionChanged() {
    if (!_runTradeView || !_runTradeView->isPop()) {
        return;
    }
    const Ref<NPCVo> npc = SceneManager::getInstance().getNPC(npcID_);
    const Ref<Player> role = SceneController::getInstance().getPlayerByID(ownRole().id);
    // Without both ends there is no distance to measure, so the window stays as it is.
    if (!npc || !role) {
        return;
    }
    const Point centre = TileUtil::centreOf({npc->x, npc->y});
    const Point at = role->position();
    const double dx = at.x - centre.x;
    const double dy = at.y - centre.y;
    // Squares are compared, which spares a root. Offsets of 120 and 160 give 14400 + 25600 =
    // 40000, which is not greater, so exactly 200 pixels still keeps the window open.
    if (dx * dx + dy * dy > kFarSquared) {
        _runTradeView->setIsPop(false);
    }
}

void RunTradeController::SCMD30700Handler(const SCMD30700& reply) {
    runTradeView()->setData(reply);
}

void RunTradeController::SCMD30701Handler(const SCMD30701& reply) {
    if (reply.a_result == SCMD30701::kTaken) {
        Message::show(StringTool::changeTxt("您选择了{0}商车", colourName(reply.b_carColor)));
    } else {
        // The codes are above what a signed byte holds, so the byte is read as unsigned.
        toastResult(kColourRefusals, static_cast<std::uint8_t>(reply.a_result.value));
    }
}

void RunTradeController::SCMD30702Handler(const SCMD30702& reply) {
    if (reply.a_result == 0) {
        // With no tip built yet there is nothing to hide, so none is created for a period that is
        // not running.
        if (_runTradeStatusTipView) {
            _runTradeStatusTipView->hide();
        }
    } else {
        if (!_runTradeStatusTipView) {
            _runTradeStatusTipView = make<RunTradeStatusTipView>();
            AssetManagement::scaleDisPlay(*_runTradeStatusTipView);
        }
        _runTradeStatusTipView->show(reply.b_time);
        send(kQuestLists);
    }
    // Runs for both outcomes, so the window's car items follow the end of the period as well as
    // its start.
    runTradeView()->changeCarItemInfo(reply.a_result);
}

} // namespace korivan
