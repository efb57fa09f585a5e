/*
 * Answers the game's web requests by path and turns the outcome into a body of JSON, a bare number
 * or a small page. A login takes two steps: the first lists the servers, the second hands out the
 * account's ticket for the chosen one. Role creation then has to bring that ticket back. Accounts
 * and roles live in the `GameServer` passed to each call, while the object itself remembers
 * passwords, identity cards and funnel steps. It has no lock, so calls must come one at a time, as
 * they do on the game server's thread.
 */
#include "standin/web/WebApi.hpp"

#include "base/number.hpp"
#include "formats/Json.hpp"
#include "formats/Pattern.hpp"
#include "standin/GameServer.hpp"
#include "standin/features/giftCards.hpp"
#include "standin/world/World.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan::standin {

/// The fields of a request. One that is missing reads as empty, or 0.
class WebForm {
public:
    explicit WebForm(const FormFields& fields) : fields_(fields) {}

    // When a name occurs more than once, the first field counts.
    std::string text(std::string_view name) const {
        const auto field = std::ranges::find(fields_, name, &FormFields::value_type::first);
        return field != fields_.end() ? field->second : std::string();
    }
    int number(std::string_view name) const { return number::parseInt(text(name)); }

private:
    // Only a reference, so a form must not outlive the request it was made from.
    const FormFields& fields_;
};

namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

// Server `sn` has the name at `sn - 1`. Raising `kMostServers` without adding names would still
// compile, but leave null pointers at the end.
constexpr std::array<const char*, WebApiSettings::kMostServers> kServerNames{
    "开天辟地", "青云问道", "碧海潮生", "紫气东来", "九霄龙吟", "昆仑飞雪",
    "蓬莱仙境", "瑶池月影", "剑啸苍穹", "凤鸣岐山", "沧海遗珠", "万象归元"};
constexpr int kRecommendedServers = 3;

// A refused login is answered with one of these bare numbers, a successful step with a JSON
// object.
constexpr const char* kWrongPassword = "1";
constexpr const char* kLoginRefused = "2";

// These share the return value of `createRole` with the ids of new roles, so they stay at 0 or
// below. `int` as the return type makes `std::to_string` write them as digits.
enum CreationRefusal : std::int8_t {
    kCreationFailed = 0,
    kBadServer = -1,
    kBadRealm = -2,
    kBadCareer = -3,
    kBadSex = -4,
    kBadTicket = -5,
    kNameTaken = -6,
    kBadName = -7,
};
constexpr int kNoRealm = 100;
constexpr int kCareers = 5;

enum IdentityVerdict : std::int8_t { kAdult = 1, kMinor = 2, kBadCard = -3, kCardInUse = -4 };
constexpr int kAdultAge = 18;
// 365.2425 days of 86,400 seconds, the mean length of a Gregorian year.
constexpr int kSecondsInYear = 31'556'952;
constexpr int kEpochYear = 1970;

constexpr const char* kRegistrationPage =
    "<!DOCTYPE html><meta charset=\"utf-8\"><title>实名登记</title>"
    "<h1>实名登记</h1><p>这里是开发用的替身服务器，不保存任何身份信息。请回到游戏中继续。</p>";

std::string newcomerCardPage() {
    return fmt::format(
        "<!DOCTYPE html><meta charset=\"utf-8\"><title>领取新手卡</title>"
        "<h1>领取新手卡</h1><p>您的新手卡序列号：<b>{}</b></p>"
        "<p>回到游戏，在日常界面的“首充/礼包”中选择“兑换新手礼包”，输入序列号即可领取新手大礼包。</p>",
        kNewcomerCard);
}

std::string_view pathOf(std::string_view address) {
    address = url::withoutQuery(address);
    if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos) {
        return address.substr(std::min(address.find('/', scheme + 3), address.size()));
    }
    return address;
}

Json serverNumber(int sn) {
    return Json::object({{"sn", sn}});
}

} // namespace

// Only an unknown path becomes a 404. A refusal is an ordinary answer with status 200 and its code
// in the body.
HttpResponse WebApi::handle(GameServer& server, const HttpRequest& request) {
    const std::optional<std::string> body = answer(server, pathOf(request.url), WebForm(request.fields));
    return {.status = body ? kOk : kNotFound, .body = toBytes(body.value_or(""))};
}

std::optional<std::string> WebApi::answer(GameServer& server, std::string_view path, const WebForm& form) {
    if (path == "/user/login.php") {
        return logInLocally(server, form);
    }
    // The platform's part of the path does not matter, so one branch serves them all.
    if (path.starts_with("/api/") && path.ends_with("/login.php")) {
        // There is no store to ask, so any session will do. No typed name can hold the underscore.
        const bool isComplete = !form.text("uin").empty() && !form.text("session").empty();
        return isComplete ? answerLoginStep(server, "u_" + form.text("uin"), form) : kLoginRefused;
    }
    if (path == "/user/beforelogin.php") {
        // A report without a step is kept too, as 0.
        funnelSteps_.push_back(form.number("step"));
        return "1";
    }
    if (path == "/flash/reg.php") {
        return std::to_string(createRole(server, form));
    }
    if (path == kIdentityCheckPath) {
        return std::to_string(checkIdentity(server, form));
    }
    if (path == "/admin/fcm.php") {
        return kRegistrationPage;
    }
    if (path == kNewcomerCardPath) {
        return newcomerCardPage();
    }
    return std::nullopt;
}

// The password is checked at both steps, since each arrives as a request of its own with the name
// and password in it.
std::string WebApi::logInLocally(GameServer& server, const WebForm& form) {
    const std::string name = form.text("username");
    const std::string password = form.text("pwd");
    if (!Pattern("^[A-Za-z0-9]+$").find(name) || password.empty()) {
        return kLoginRefused;
    }
    // `try_emplace` stores the password only for a new name and otherwise gives back the stored
    // one. A first login therefore compares equal to itself and goes on.
    const std::string& known = passwords_.try_emplace(name, password).first->second;
    return known == password ? answerLoginStep(server, name, form) : kWrongPassword;
}

std::string WebApi::answerLoginStep(GameServer& server, const std::string& accountName,
                                    const WebForm& form) const {
    // Any other number, or none, counts as the second step. That one needs a listed `sn`, so a
    // form lacking both reads as server 0 and is refused.
    if (form.number("step") == 1) {
        return serverList(server, accountName);
    }
    const int sn = form.number("sn");
    if (!isListed(sn)) {
        return kLoginRefused;
    }
    const Account& account = server.account(accountName);
    return Json::object({{"accid", account.id},
                         {"accname", account.name},
                         {"tstamp", server.seconds()},
                         {"ticket", account.ticket},
                         {"sn", sn},
                         {"r", server.rolesOf(account, sn).empty() ? 0 : 1}})
        .dump();
}

std::string WebApi::serverList(GameServer& server, const std::string& accountName) const {
    const Account& account = server.account(accountName);
    Json all = Json::array();
    Json own = Json::array();
    Json recommended = Json::array();
    // Counts down, so the newest server comes first in all three lists.
    for (int sn = settings_.serverCount; sn >= 1; --sn) {
        all.push(Json::object(
            {{"sn", sn},
             {"url", server.settings.host},
             {"serverport", server.settings.port},
             {"phpurl", settings_.webHost},
             {"wangluo", fmt::format("{}区 {}", sn, kServerNames.at(static_cast<std::size_t>(sn - 1)))}}));
        if (!server.rolesOf(account, sn).empty()) {
            own.push(serverNumber(sn));
        }
        // With 5 servers this holds for 5, 4 and 3. With 2 it holds for every `sn` above -1, so
        // both are recommended.
        if (sn > settings_.serverCount - kRecommendedServers) {
            recommended.push(serverNumber(sn));
        }
    }
    return Json::object({{"sn", all}, {"userSn", own}, {"tui", recommended}}).dump();
}

int WebApi::createRole(GameServer& server, const WebForm& form) const {
    const NewRole choice{.name = form.text("name"),
                         .career = form.number("career"),
                         .sex = form.number("sex"),
                         .realm = form.number("realm"),
                         .serverId = form.number("sn")};
    // The id alone proves nothing: the name and the ticket must both belong to the same account.
    // This comes before every other check, so a bad ticket hides further faults in the form.
    Account* const account = server.findAccount(form.number("accid"));
    if (account == nullptr || account->name != form.text("accname") ||
        account->ticket != form.text("ticket")) {
        return kBadTicket;
    }
    // A request that timed out on the player's side may still have made the role: asked again for it,
    // the account is given the role it already owns rather than told that its name is taken.
    if (Role* const earlier = server.findRole(choice.name);
        earlier != nullptr && &earlier->account == account && earlier->serverId == choice.serverId &&
        form.text("ac") == "reg") {
        // A role of that name under another account or on another server does not get here and
        // ends as `kNameTaken` below.
        return earlier->id();
    }
    // The order decides which refusal is given when several apply: career 9 with sex 3 answers -3,
    // not -4. All seven conditions are worked out while the array is built, before the first is
    // looked at, so each must cope with values that an earlier one refuses.
    const std::array<std::pair<bool, CreationRefusal>, 7> checks{{
        {form.text("ac") == "reg", kCreationFailed},
        {isListed(choice.serverId), kBadServer},
        {choice.realm == kNoRealm, kBadRealm},
        {choice.career >= 1 && choice.career <= kCareers, kBadCareer},
        {choice.sex == 1 || choice.sex == 2, kBadSex},
        {Pattern(R"(^[\p{L}\p{N}]{2,10}$)").find(choice.name).has_value(), kBadName},
        {server.findRole(choice.name) == nullptr && !server.state<World>().isBotName(choice.name),
         kNameTaken},
    }};
    for (const auto& [holds, refusal] : checks) {
        if (!holds) {
            return refusal;
        }
    }
    return server.createRole(*account, choice).id();
}

int WebApi::checkIdentity(const GameServer& server, const WebForm& form) {
    // The year of birth follows the six digits of the region; the old, short numbers leave out its "19".
    const std::string card = form.text("card");
    // `(?|` lets both alternatives number their group 1, so the year is found in the same place
    // for the long form of 18 characters and the short one of 15.
    const auto year = Pattern(R"(^\d{6}(?|(\d{4})\d{7}[\dXx]|(\d{2})\d{7})$)").find(card);
    if (!year) {
        return kBadCard;
    }
    // The first account to use a card keeps it. The same account may ask again, and another one is
    // refused, whatever the age on the card.
    if (cardHolders_.try_emplace(card, form.text("account")).first->second != form.text("account")) {
        return kCardInUse;
    }
    const std::string& digits = year->groups[1];
    const int born = number::parseInt(digits.size() == 2 ? "19" + digits : digits);
    // Compares calendar years, not birthdays. At 1,720,000,000 seconds the division gives 54, so
    // the year is 2024; a card from 2006 makes 18 and counts as adult, one from 2007 makes 17 and
    // does not. A short card with "88" is read as 1988.
    return kEpochYear + server.seconds() / kSecondsInYear - born >= kAdultAge ? kAdult : kMinor;
}

} // namespace korivan::standin
