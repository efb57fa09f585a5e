#include "core/ConfigManager.hpp"
#include "core/events.hpp"
#include "game/mentoring/records.hpp"
#include "game/quests/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/session/StatisticsController.hpp"
#include "game/session/events.hpp"
#include "game/session/ext/ExtManager.hpp"
#include "game/session/ext/VoiceController.hpp"
#include "game/session/ext/nativeServices.hpp"
#include "harness/ConnectedTest.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

class PublisherServices : public ConnectedTest {
public:
    // The account name holds a blank, an @ and an accented letter so that the address shows how
    // each is written.
    PublisherServices() {
        config.parameters = Json::object({{"accname", "li bai@é"}});
        config.setConfigData(R"(<config><statistics num="1"/>
            <website><item name="statistics">http://stats.test/?game=1</item></website></config>)");
    }

    /// The event numbers that have been reported.
    std::string reported() const {
        std::string numbers;
        for (const HttpRequest& request : http.requests("stats.test")) {
            // The number starts behind the four characters of the marker and ends at the next
            // ampersand, so op=6&user gives 6. Each number is followed by a blank.
            const std::size_t start = request.url.find("&op=") + 4;
            numbers += request.url.substr(start, request.url.find('&', start) - start) + " ";
        }
        return numbers;
    }

    ConfigManager& config = ConfigManager::getInstance();
    GameDispatcher& bus = GameDispatcher::getInstance();
    Ref<LocalNativeService> native = make<LocalNativeService>();
};

TEST_F(PublisherServices, StatisticsAreSilentInSimplifiedChinese) {
    // The language stays at its default here, which alone keeps both milestones from being sent.
    StatisticsController::getInstance().composeHandler("剑");
    bus.dispatchEvent(EventName::GAME_START);
    EXPECT_EQ(reported(), "");
}

TEST_F(PublisherServices, StatisticsReportEachMilestoneUnderItsNumber) {
    config.LANG = ConfigManager::TC;
    RoleManager& role = RoleManager::getInstance();
    role.serverID = 1;
    role.roleBaseInfo->setName("李白");
    StatisticsController::getInstance().composeHandler("剑");
    // The configured address already has a query, so the fields are appended with &. The blank
    // becomes %20, the @ stays, the accented letter is one byte, and Chinese characters take the
    // %u form.
    EXPECT_EQ(http.requests().at(0).url,
              "http://stats.test/?game=1&id=li%20bai@%E9&op=6&user=%u674E%u767D&ser=0&pn=%u5251");

    for (const int level : {26, 35}) {
        role.roleBaseInfo->setLev(level);
        bus.dispatchEvent(EventName::ROLE_UP_LEVEL);
    }
    bus.dispatchEvent(EventName::GAME_START);
    bus.dispatchEvent(EventName::GAME_START);
    for (const int scene : {10911, 101, 520}) {
        bus.dispatchEvent(EventName::INTOSCENE, {.id = scene, .name = ""});
    }
    server.push(30080, SCMD30080{.c_tribal = 0});
    server.push(30080, SCMD30080{.c_tribal = 2});
    server.push(27003, SCMD27003{.a_type = 1, .e_sendResult = 1});
    server.push(27003, SCMD27003{.a_type = 1, .b_acceptResult = 1});
    server.push(27001, SCMD27001{.a_result = 1});
    server.pushBody(41021, Bytes{0, 1, 0, 0, 0, 5});
    // Fourteen triggers, counting the composed role above, leave nine numbers, so repeated and
    // unlisted ones must stay silent. The closing blank comes from reported.
    EXPECT_EQ(reported(), "6 11 1 14 21 4 7 8 2 ");
}

TEST_F(PublisherServices, ACompletedShareIsReportedUnlessTheChannelHasNoSharing) {
    Instances::provide<IShareService>(native);
    config.jspUrl = "share.test";
    config.username = "libai";
    config.sn = 3;
    // Each channel gets a completed and a failed share. One report from four events means that the
    // failed ones and one whole channel are left out.
    for (const char* channel : {"MORVEL", "str"}) {
        ExtManager::getInstance().init(channel);
        native->report({"weixin_share_event", "1"});
        native->report({"weixin_share_event", "0"});
    }
    const auto reports = http.requests("http://share.test/TembriGamePay/servlet/ShareServlet");
    ASSERT_EQ(reports.size(), 1U);
    // The account is the user name and sn joined by a colon, libai:3, with the colon encoded as
    // %3A.
    EXPECT_EQ(url::encodeForm(reports[0].fields), "accname=libai%3A3&platformName=3");
}

TEST_F(PublisherServices, VoiceIsReadyOnceTheServiceKnowsThePlayerAndHasListedARoom) {
    Instances::provide<IVoiceService>(native);
    VoiceController& voice = VoiceController::getInstance();
    VoiceController::setRealmName("女娲");
    voice.currentRoomID = VoiceController::kWorldRoom;
    voice.setData(VoiceController::plus_login, {.userID = "1&李白&1&0&1&1"});
    // The login data came before the service was ready, so it is held back, and init_success
    // completes the login without a second call.
    EXPECT_EQ(voice.loginState, -1);
    native->report({"init_success", ""});
    EXPECT_EQ(voice.loginState, 1);
    // Being logged in is not enough, as no room has been listed yet.
    EXPECT_FALSE(voice.canTalk());

    for (const char* entry : {"junk", "w|世界", "x|国家", "g|门派", "a|女娲", "b|神农"}) {
        // An entry is an id and a name split by a bar, so junk without a bar must be passed over.
        native->listRoom(entry);
    }
    EXPECT_TRUE(voice.canTalk());
    // Room 2 is the one named after the realm, so it gives a here, and b below after the realm
    // name changes, without a new listing.
    EXPECT_EQ(voice.roomOf(1) + voice.roomOf(2) + voice.roomOf(3), "wag");
    VoiceController::setRealmName("神农");
    EXPECT_EQ(voice.roomOf(2), "b");
}

} // namespace
} // namespace korivan::test
