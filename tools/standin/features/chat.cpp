// The chat: passes lines on, lets the bots talk and answer in private, and posts a few notices with links.
#include "game/chat/ChatString.hpp"
#include "game/chat/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/world/World.hpp"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace korivan::standin {
namespace {

// Carries chat lines between roles and fills the quiet with bots. Channel lines and horns come in
// as early requests bound to a connection, so the speaker is looked up through its account, and
// the line then goes back to the speaker and out to whoever the command's rule lets hear it.
// Private lines go to an online role, or to a bot of the scene, which answers after a delay. Each
// tick may also push a notice, some small talk or one greeting to a role whose view is open, paced
// by the counters in its Listening state, which start afresh when the role enters.
constexpr int kWorld = 11010;
constexpr int kCamp = 11020;
constexpr int kGuild = 11030;
constexpr int kTeam = 11040;
constexpr int kScene = 11050;
constexpr int kOwnServer = 11090;
constexpr int kHorn = 11060;
constexpr int kHornItem = 28013;
constexpr int kNoHornLeft = 4;
/// The world channel is for roles of this level or more; below it the line is refused and goes to nobody.
constexpr int kWorldLevel = 14;
constexpr int kWorldRefused = 11011;
constexpr int kLevelTooLow = 4;

constexpr int kAnswerDelay = 1500;
// The paces and the greeting's threshold are in milliseconds of the server's clock and are
// compared with the time since the role entered.
constexpr int kSmallTalkPace = 25'000;
constexpr int kNoticePace = 70'000;
constexpr int kGreetingAfter = 90'000;

// Lines are picked by a counter modulo the array's size, so entries can be added freely, but the
// array must not become empty.
constexpr std::array kSmallTalk{
    "有没有一起做任务的？a001",
    "刚捡到[1,28013,传音符,1]，手气不错a017",
    "点我的名字就能私聊a024",
    "村口的桃花开得真好a005",
};
constexpr std::array kAnswers{"在呢a000", "好呀，等我打完这只怪a002", "少侠说得有理a007",
                              "改天一起下副本吧a024"};

/// What the player has been told so far, and since when they are here.
struct Listening {
    // Server time of the role's entry; the counters below are measured against it.
    std::int64_t since = 0;
    std::size_t smallTalk = 0;
    std::size_t answers = 0;
    std::size_t notices = 0;
    bool greeted = false;
};

std::vector<SCMD11080> notices() {
    return {
        {SystemLineKind::kTip,
         fmt::format(
             "有疑问可以去找<a href='event:6,{},12,19'><font color='#39FF0B'><u>村长</u></font></a>。",
             kFirstScene)},
        {SystemLineKind::kHearsay, "有侠士在山野间寻得[1,28013,传音符,1]，真是羡煞旁人！"},
        {SystemLineKind::kTip,
         "成为<a href='event:4'><font color='#F8EF38'><u>VIP</u></font></a>可享多种特权。"},
        {SystemLineKind::kNotice, "官方人员不会向您索要账号和密码，请谨防受骗。"},
    };
}

/// An online role, or a bot of the asker's scene.
std::optional<SCMD12003> findPlayer(Role& asker, int id) {
    // An id that belongs to a role is settled here: if that role is offline the result is empty,
    // and the bots are not tried.
    if (const Role* role = asker.server.findRole(id)) {
        return role->isOnline() ? std::optional(playerRecordOf(*role)) : std::nullopt;
    }
    const auto& bots = zoneOf(asker).bots;
    return bots.contains(id) ? std::optional(bots.at(id).record) : std::nullopt;
}

// Who speaks is taken from the server's own record; only the content comes from the caller.
SCMD11010 lineOf(const SCMD12003& speaker, std::string content) {
    return {.a_id = speaker.c_id,
            .b_name = speaker.j_name,
            .c_career = speaker.i_career,
            .d_horde_id = speaker.q_tribes,
            .e_sex = speaker.o_sex,
            .i_content = std::move(content)};
}

void whisper(const SCMD12003& speaker, const Role& to, std::string content) {
    to.push(11070,
            SCMD11070{speaker.c_id, speaker.i_career, speaker.o_sex, speaker.j_name, std::move(content)});
}

// Decides by channel whether a listener other than the speaker gets the line. Commands without a
// case, such as the world channel and the horn, reach everyone online.
bool hears(const Role& listener, const Role& speaker, int command) {
    switch (command) {
    case kCamp: return playerRecordOf(listener).q_tribes == playerRecordOf(speaker).q_tribes;
    case kGuild: return listener.record.x_bangID == speaker.record.x_bangID;
    case kTeam: return false;
    case kScene: return listener.sceneId() == speaker.sceneId();
    default: return true;
    }
}

/// The speaker's own copy goes back on the connection that the line came by, which is the third.
void passOn(const EarlyRequest& request, const Role& speaker, RecordView line) {
    request.reply(line);
    for (const Role* listener : request.server.onlineRoles()) {
        if (listener != &speaker && hears(*listener, speaker, request.command)) {
            listener->push(request.command, line);
        }
    }
}

// Null when the connection has no account or the account is playing no role; callers then drop the
// line without a reply.
Role* speakerOf(const EarlyRequest& request) {
    const Account* account = request.server.accountOn(request.connection);
    return account != nullptr ? account->playing : nullptr;
}

void say(EarlyRequest& request) {
    if (const Role* speaker = speakerOf(request)) {
        if (request.command == kWorld && speaker->level() < kWorldLevel) {
            request.server.send(request.connection, kWorldRefused, SCMD11011{.a_error_type = kLevelTooLow});
            return;
        }
        // The channels handled here share one body layout, and the command alone tells them apart
        // on the way in and out.
        passOn(request, *speaker,
               lineOf(playerRecordOf(*speaker), mappingObject<CCMD11010>(request.body).b_content));
    }
}

void blowHorn(EarlyRequest& request) {
    Role* const role = speakerOf(request);
    if (role == nullptr) {
        return;
    }
    // Checked before the line goes out, so that a role without the item is told so and nobody
    // hears it.
    if (countItems(*role, kHornItem) == 0) {
        request.server.send(request.connection, 11061, SCMD11061{.a_error_type = kNoHornLeft});
        return;
    }
    const auto horn = mappingObject<CCMD11060>(request.body);
    const SCMD12003 speaker = playerRecordOf(*role);
    passOn(request, *role,
           SCMD11060{.a_id = speaker.c_id,
                     .b_name = speaker.j_name,
                     .c_level = speaker.h_lev,
                     .d_horde_id = speaker.q_tribes,
                     .e_sex = speaker.o_sex,
                     .f_career = speaker.i_career,
                     .g_color = horn.a_color,
                     .k_content = horn.b_content});
    // Paid only once the line has been passed on; the count above has already shown that there is
    // one to take.
    takeItems(*role, kHornItem);
}

void sayPrivately(Request& request, const CCMD11070& line) {
    Role& role = request.role;
    const std::optional<SCMD12003> partner = findPlayer(role, line.a_id);
    if (!partner) {
        role.push(11072, SCMD11072{line.a_id});
    } else if (const Role* other = request.server.findRole(line.a_id)) {
        whisper(playerRecordOf(role), *other, line.b_content);
    } else {
        // The bot's record is copied into the callback, as the local one is gone by then. The
        // counter moves when the answer is sent: with four answers, the fifth is the first again.
        request.server.after(kAnswerDelay, [&role, bot = *partner] {
            whisper(bot, role, kAnswers.at(role.state<Listening>().answers++ % kAnswers.size()));
        });
    }
}

void describePartner(Request& request, const CCMD11073& query) {
    // An unknown or offline partner gets no reply at all. A bot has no role to read a guild id
    // from, so its id is sent as 0.
    if (const auto partner = findPlayer(request.role, query.a_id)) {
        const Role* const role = request.server.findRole(query.a_id);
        request.reply(SCMD11073{.a_id = query.a_id,
                                .b_realm = partner->q_tribes,
                                .c_level = partner->h_lev,
                                .d_guildName = partner->r_corps,
                                .e_guildId = role != nullptr ? role->record.x_bangID : 0});
    }
}

void entertain(Role& role) {
    Listening& listening = role.state<Listening>();
    const std::int64_t stay = role.server.now() - listening.since;
    // The n-th notice is due n paces after entry: the first at 70 s, the second at 140 s. At most
    // one goes out per call, so a role whose view was closed for long catches up one tick at a
    // time.
    if (stay >= static_cast<std::int64_t>(listening.notices + 1) * kNoticePace) {
        const std::vector<SCMD11080> all = notices();
        role.push(11080, all.at(listening.notices++ % all.size()));
    }

    std::vector<const Bot*> crowd;
    for (const auto& [id, bot] : zoneOf(role).bots) {
        if (bot.isOfTheCrowd) {
            crowd.push_back(&bot);
        }
    }
    if (stay >= static_cast<std::int64_t>(listening.smallTalk + 1) * kSmallTalkPace) {
        const std::size_t turn = listening.smallTalk++;
        if (!crowd.empty()) {
            const Bot& bot = *crowd.at(turn % crowd.size());
            role.push(kWorld, lineOf(bot.record, kSmallTalk.at(turn % kSmallTalk.size())));
        }
    }
    // The exchange stands last, so that the single greeting is not spent while the scene has no
    // crowd.
    if (stay >= kGreetingAfter && !crowd.empty() && !std::exchange(listening.greeted, true)) {
        whisper(crowd.front()->record, role, "少侠面生得很，是新来的吧？a024");
    }
}

const Feature kChat("chat", [](Handlers& handlers) {
    for (const int command : {kWorld, kCamp, kGuild, kTeam, kScene, kOwnServer}) {
        handlers.onEarly(command, say);
    }
    handlers.onEarly(kHorn, blowHorn);
    handlers.on<CCMD11070>(sayPrivately);
    handlers.on<CCMD11073>(describePartner);
    handlers.ignore(11120);

    // Replaces the whole state, so the notices, small talk and greeting begin again at every
    // entry. With since left at 0, the stay would be the full clock value and everything would be
    // due at once.
    handlers.hear<RoleEntered>(
        [](const RoleEntered& news) { news.role.state<Listening>() = {.since = news.role.server.now()}; });
    handlers.hear<Tick>([](const Tick& tick) {
        for (Role* role : tick.server.onlineRoles()) {
            if (role->state<Sight>().isOpen) {
                entertain(*role);
            }
        }
    });
});

} // namespace
} // namespace korivan::standin
