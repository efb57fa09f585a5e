#include "base/number.hpp"
#include "formats/Json.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/web/WebApi.hpp"
#include "standin/web/WebServer.hpp"

#include <httplib.h>

namespace korivan::test {
namespace {

class StandInWeb : public BeforeStandIn {
public:
    // No socket lies between, so the host is made up and the path alone picks the answer.
    std::string ask(const std::string& path, FormFields fields) {
        return api.handle(standIn, {.url = "http://any.test" + path, .fields = std::move(fields)}).text();
    }

    /// Asks for a role of the account by the name, as the role creation page does.
    std::string createRole(const standin::Account& account, const char* name) {
        return ask("/flash/reg.php", {{"ac", "reg"},
                                      {"accid", std::to_string(account.id)},
                                      {"accname", account.name},
                                      {"ticket", account.ticket},
                                      {"sn", "1"},
                                      {"realm", "100"},
                                      {"career", "1"},
                                      {"sex", "1"},
                                      {"name", name}});
    }

    standin::WebApi api;
};

TEST_F(StandInWeb, FormsAndQueriesCrossARealSocket) {
    standin::WebServer web;
    web.serve([this](const HttpRequest& request) { return api.handle(standIn, request); });
    // The client appends paths that begin with a slash, so the last character of the base URL is
    // cut off.
    httplib::Client client(web.baseUrl().substr(0, web.baseUrl().size() - 1));
    const auto logIn = [&client](const char* form) {
        return client.Post("/user/login.php", form, "application/x-www-form-urlencoded")->body;
    };

    // The first login settles the password as a&b. Were %26 taken for a separator, the password
    // would be a, and the next login would pass instead of being answered with 1.
    EXPECT_EQ(Json::parse(logIn("username=li&step=1&pwd=a%26b"))["tui"].dump(), R"([{"sn":1}])");
    EXPECT_EQ(logIn("username=li&step=1&pwd=a"), "1");
    // Here the fields come in the query of a GET; the wrong ticket is what gets refused.
    EXPECT_EQ(client.Get("/flash/reg.php?ac=reg&accid=101&ticket=guessed")->body, "-5");
    EXPECT_EQ(client.Get("/nothing")->status, 404);
}

/// A name is one player's: a role's that exists, or a strolling player's, whom the others meet in the world.
TEST_F(StandInWeb, ARoleCannotTakeTheNameOfAnotherPlayer) {
    const standin::Account& account = standIn.account("new");
    const auto create = [&](const char* name) { return createRole(account, name); };
    EXPECT_GT(number::parseInt(create("晨星小雨")), 0);
    const standin::Account& other = standIn.account("other");
    EXPECT_EQ(createRole(other, "晨星小雨"), "-6");
    EXPECT_EQ(create("青衫客"), "-6") << "a player who strolls about the village";
    // The beginning of a stroller's name is free, as whole names are compared.
    EXPECT_GT(number::parseInt(create("青衫")), 0);
}

/// The reply to a creation can be lost while the role is made; the account asking again gets that role.
TEST_F(StandInWeb, ARepeatedCreationIsAnsweredWithTheRoleItMade) {
    const standin::Account& account = standIn.account("new");
    const auto create = [&](const char* name) { return createRole(account, name); };
    const std::string first = create("方万歌");
    ASSERT_GT(number::parseInt(first), 0);
    EXPECT_EQ(create("方万歌"), first);
    // The same reply twice could still hide a second role, so the account's roles on server 1 are
    // counted.
    EXPECT_EQ(standIn.rolesOf(standIn.account("new"), 1).size(), 1U);
}

TEST_F(StandInWeb, TheIdentityCheckGoesByTheYearOfBirth) {
    const std::string path(standin::WebApi::kIdentityCheckPath);
    // In a card of 18 characters the year is the seventh to the tenth: 1990 gives 1 and 2015 gives
    // 2. The form of 15 digits has two digits there, and 90 counts as 1990.
    EXPECT_EQ(ask(path, {{"account", "a"}, {"card", "11010119900101001X"}}), "1");
    // The card already belongs to account a. The refusal does not bind b, which may still come
    // with another card.
    EXPECT_EQ(ask(path, {{"account", "b"}, {"card", "11010119900101001X"}}), "-4");
    EXPECT_EQ(ask(path, {{"account", "b"}, {"card", "110101201501010011"}}), "2");
    EXPECT_EQ(ask(path, {{"account", "c"}, {"card", "110101900101001"}}), "1");
    EXPECT_EQ(ask(path, {{"account", "c"}, {"card", "123"}}), "-3");
}

} // namespace
} // namespace korivan::test
