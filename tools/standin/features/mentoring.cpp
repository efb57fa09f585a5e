// Mentoring: applications, invitations and their answers, the sect lists of both sides, grade reports,
// leaving, expelling and graduating, and the masters board. A scripted apprentice applies to every master
// who registers on the board.
#include "standin/features/mentoring.hpp"
#include "game/guide/records.hpp"
#include "game/mentoring/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korivan::standin {
namespace {

// These bounds hold only while a role applies or is invited. An apprentice who grows past 54 stays
// in the list, since graduate asks for level 55.
constexpr int kApprenticeFrom = 35;
constexpr int kApprenticeTo = 54;
// One level serves four rules: who may accept or invite, who may register on the board, when an
// apprentice may graduate, and when sendMentoringHint turns from seeking a master to taking
// apprentices.
constexpr int kMasterLevel = 55;
constexpr int kMaxApprentices = 5;
constexpr int kMaxApplications = 10;
// The item that leave and expel consume when the member goes by book. Without the book, the other
// side has to be offline.
constexpr int kLeavingBook = 28003;
constexpr int kBoardPage = 10;
constexpr int kScriptedApplyMs = 2000;

namespace State {
// These values go to the client as they are, in f_state of infoOf. They start at 1, which leaves 0
// free for the master's own row in sect.
constexpr int kGraduated = 1;
constexpr int kApprentice = 2;
constexpr int kApplying = 3;
} // namespace State

/// The apprentice whom the stand-in plays itself: an id that no role has.
struct Scripted {
    int id;
    const char* name;
    int level;
    int career;
    int sex;
};
// The level has to lie from 35 to 54, or invite would refuse this apprentice like any role outside
// the range. Its own application skips the checks of apply.
constexpr Scripted kScriptedApprentice{990101, "小石头", 36, 3, 1};

// One role's place in one master's list. Name, level, career and sex are copies taken when the
// entry is made, so a list can be sent without finding the role. Of these only the level is
// refreshed, by levelled, and only for an apprentice.
struct Member {
    int id = 0;
    std::string name;
    int level = 0;
    int career = 0;
    int sex = 0;
    int state = State::kApplying;
    // In the server's seconds: the time of applying at first, which accept replaces with the time
    // of acceptance.
    int joined = 0;
    // The time of the last report in the server's seconds, 0 until there is one.
    int reported = 0;
    /// The levels that an apprentice has yet to report: one on joining, and one more at each level gained.
    int toReport = 0;
};

/// What a report gains for each level reported, for the apprentice and for the master.
constexpr int kReportExperience = 1000;
constexpr int kReportSpirit = 100;
constexpr int kMastersExperience = 500;
constexpr int kMastersSpirit = 50;

// The relations of the whole server, shared by every handler here. An applicant enters a list
// through apply or applyAsScripted, becomes an apprentice in accept, and leaves or graduates from
// there; answerInvitation adds an apprentice directly. Looking up a master in the maps with []
// creates an empty entry, which counts as no members and no reported levels.
struct Sects {
    /// Each master's apprentices and applicants.
    std::map<int, std::vector<Member>> members;
    /// The masters on the board, with the time they registered.
    std::vector<std::pair<int, int>> board;
    /// The levels that each master's apprentices have reported to him.
    std::map<int, int> reportedLevels;
    // Ten points for each apprentice and each graduate. Applicants add nothing.
    int masterValue(int masterId);
    /// The master and the apprentices; applicants are not members yet.
    int sectSize(int masterId);
};

// Leaves reported and toReport at 0. Whoever makes an apprentice of the entry has to set toReport
// to 1, as accept and answerInvitation do.
Member memberOf(Role& role, int state, int now) {
    return {.id = role.id(),
            .name = role.name(),
            .level = role.level(),
            .career = role.record.m_career,
            .sex = role.record.i_sex,
            .state = state,
            .joined = now};
}

/// The master of a role, as apprentice or applicant, or 0.
int masterOf(Sects& sects, int id, int state) {
    // The state is part of the question: a role may be known here as a graduate and still have no
    // master as an apprentice. The map runs by ascending master id and the first match wins.
    for (auto& [master, list] : sects.members) {
        if (std::ranges::any_of(list, [&](const Member& m) { return m.id == id && m.state == state; })) {
            return master;
        }
    }
    return 0;
}

int countIn(const std::vector<Member>& list, int state) {
    return static_cast<int>(std::ranges::count(list, state, &Member::state));
}

// With 3 apprentices, 2 graduates and 4 applicants this gives 10 * (3 + 2) = 50. Graduates keep
// their entry in the list so that they go on counting here.
int Sects::masterValue(int masterId) {
    const std::vector<Member>& list = members[masterId];
    return 10 * (countIn(list, State::kApprentice) + countIn(list, State::kGraduated));
}

int Sects::sectSize(int masterId) {
    return countIn(members[masterId], State::kApprentice) + 1;
}

// The checks run in order and the first that fails gives the code, 1 meaning that the application
// stands. A role may have one open application at a time, with whichever master. Only a successful
// one is stored, and the master is then told that somebody has applied.
void apply(Request& request, const CCMD27000& ask) {
    Role& role = request.role;
    Sects& sects = request.server.state<Sects>();
    Role* master = request.server.findRole(static_cast<int>(ask.a_roleID));
    int result = 1;
    // This has to come first, because the later branches use the master without asking again
    // whether it was found.
    if (master == nullptr || master->id() == role.id()) {
        result = 0;
    } else if (!master->isOnline()) {
        result = 2;
    } else if (role.level() < kApprenticeFrom) {
        result = 3;
    } else if (role.level() > kApprenticeTo) {
        result = 4;
    } else if (masterOf(sects, role.id(), State::kApprentice) != 0) {
        result = 5;
    } else if (masterOf(sects, role.id(), State::kApplying) != 0) {
        result = 10;
    } else if (master->level() < kMasterLevel) {
        result = 12;
    } else if (countIn(sects.members[master->id()], State::kApprentice) >= kMaxApprentices) {
        result = 6;
    } else if (countIn(sects.members[master->id()], State::kApplying) > kMaxApplications) {
        result = 11;
    }
    request.reply(SCMD27000{static_cast<Int8>(result)});
    if (result == 1) {
        sects.members[master->id()].push_back(memberOf(role, State::kApplying, request.server.seconds()));
        master->push(27023, SCMD27023{1});
    }
}

/// Tells an apprentice that it has levels to report.
void tellToReport(GameServer& server, int apprenticeId) {
    // The scripted apprentice and roles that are offline are passed over. What they have to report
    // stays in toReport.
    if (Role* apprentice = server.findRole(apprenticeId); apprentice != nullptr && apprentice->isOnline()) {
        apprentice->push(27012, SCMD27012{1});
    }
}

void sendHintTo(GameServer& server, int id) {
    if (Role* const role = server.findRole(id); role != nullptr && role->isOnline()) {
        sendMentoringHint(*role);
    }
}

// Declared ahead because accept sends both pages again, while they are built further down beside
// the handlers that answer with them.
SCMD27020 masterPageOf(GameServer& server, int self);
SCMD27021 apprenticeListOf(GameServer& server, int self);

// Turns an applicant of this master into an apprentice, in place. An id that is not in the list,
// or is there in another state, gives 0. The limit is counted again here, because other applicants
// may have been accepted since this one applied.
void accept(Request& request, const CCMD27001& ask) {
    Role& role = request.role;
    std::vector<Member>& list = request.server.state<Sects>().members[role.id()];
    const auto found = std::ranges::find(list, static_cast<int>(ask.a_roleID), &Member::id);
    int result = 1;
    if (found == list.end() || found->state != State::kApplying) {
        result = 0;
    } else if (role.level() < kMasterLevel) {
        result = 3;
    } else if (countIn(list, State::kApprentice) >= kMaxApprentices) {
        result = 4;
    }
    if (result == 1) {
        // The state has to change before the pages are built below, since masterPageOf counts
        // apprentices by it. Joining itself counts as one level to report, so the new apprentice
        // can report at once.
        found->state = State::kApprentice;
        found->joined = request.server.seconds();
        found->toReport = 1;
    }
    request.reply(SCMD27001{static_cast<Int8>(result)});
    if (result == 1) {
        // The master's page is open on the list: it is sent again with the new apprentice in it.
        role.push(27020, masterPageOf(request.server, role.id()));
        role.push(27021, apprenticeListOf(request.server, role.id()));
        // The iterator still points at the entry: building the two pages reads this list without
        // adding to it or removing from it.
        tellToReport(request.server, found->id);
        sendHintTo(request.server, found->id);
    }
}

// Checks the target much as apply checks an applicant, but from the master's side and with codes
// of its own. An invitation changes no list; the target joins when answerInvitation receives its
// consent.
void invite(Request& request, const CCMD27002& ask) {
    Role& role = request.role;
    Sects& sects = request.server.state<Sects>();
    const int targetId = ask.a_roleID;
    Role* target = request.server.findRole(targetId);
    const bool scripted = targetId == kScriptedApprentice.id;
    // The scripted apprentice has no role to ask, so its level comes from the constant; a target
    // that is not found counts as level 0. For example, the scripted level 36 passes both bounds
    // below.
    const int level = scripted ? kScriptedApprentice.level : target != nullptr ? target->level() : 0;
    int result = 1;
    if (!scripted && (target == nullptr || !target->isOnline())) {
        result = 2;
    } else if (role.level() < kMasterLevel) {
        result = 3;
    } else if (level < kApprenticeFrom) {
        result = 8;
    } else if (level > kApprenticeTo) {
        result = 29;
    } else if (masterOf(sects, targetId, State::kApprentice) != 0) {
        result = 5;
    } else if (countIn(sects.members[role.id()], State::kApprentice) >= kMaxApprentices) {
        result = 6;
    }
    request.reply(SCMD27002{.a_type = 1, .b_result = static_cast<Int8>(result)});
    // The reply has type 1 and goes to the inviter, while type 2 carries the master's id and name
    // to the invited role. An invited scripted apprentice has no role, so nobody is told and no
    // answer follows.
    if (result == 1 && target != nullptr) {
        target->push(27002, SCMD27002{.a_type = 2, .b_result = 1, .c_id = role.id(), .d_name = role.name()});
    }
}

// Both sides hear the outcome in the same record, filled in differently: type 1 with the accept
// fields for the role that answered, type 2 with the send fields for the master. Any answer but 1
// is a refusal and is passed on as 2.
void answerInvitation(Request& request, const CCMD27003& answer) {
    Role& role = request.role;
    Role* master = request.server.findRole(static_cast<int>(answer.a_id));
    if (master == nullptr) {
        request.reply(SCMD27003{.a_type = 1, .b_acceptResult = 0});
        return;
    }
    const int result = answer.b_result == 1 ? 1 : 2;
    if (result == 1) {
        Member joined = memberOf(role, State::kApprentice, request.server.seconds());
        joined.toReport = 1;
        request.server.state<Sects>().members[master->id()].push_back(joined);
    }
    request.reply(SCMD27003{.a_type = 1,
                            .b_acceptResult = static_cast<Int8>(result),
                            .c_acceptId = master->id(),
                            .d_acceptName = master->name()});
    master->push(27003, SCMD27003{.a_type = 2,
                                  .e_sendResult = static_cast<Int8>(result),
                                  .f_sendId = role.id(),
                                  .g_sendName = role.name()});
    // The entry is already in the list here, so the hint finds the role to be an apprentice and
    // sends kNone.
    if (result == 1) {
        tellToReport(request.server, role.id());
        sendMentoringHint(role);
    }
}

// Builds every row of both sides' lists. The relation says how the row stands to the viewer, and
// so comes from the caller: sect sends 1 for the master, 4 to 6 for apprentices, and
// apprenticeListOf sends 7 or 8. Levels to report are shown for apprentices alone.
SCMDMasterInfo infoOf(const Member& member, int relation, bool online) {
    return {.a_id = member.id,
            .b_name = member.name,
            .c_level = static_cast<Int8>(member.level),
            .d_career = static_cast<Int8>(member.career),
            .d_sex = static_cast<Int8>(member.sex),
            .e_relation = static_cast<Int8>(relation),
            .f_state = static_cast<Int8>(member.state),
            .g_levelReport = static_cast<Int16>(member.state == State::kApprentice ? member.toReport : 0),
            .h_inMasterTime = member.joined,
            .i_reportTime = member.reported,
            .j_online = static_cast<Int8>(online ? 1 : 0)};
}

/// The apprentice's own entry in its master's list.
Member* entryOf(Sects& sects, int masterId, int id) {
    // The pointer is into the vector, so it holds only until that list gains or loses a member.
    std::vector<Member>& list = sects.members[masterId];
    const auto found = std::ranges::find(list, id, &Member::id);
    return found == list.end() ? nullptr : &*found;
}

int toReportOf(Sects& sects, int masterId, int id) {
    const Member* member = entryOf(sects, masterId, id);
    return member == nullptr ? 0 : member->toReport;
}

bool isOnline(GameServer& server, int id) {
    Role* role = server.findRole(id);
    // The scripted apprentice counts as online at all times. It can therefore not be expelled
    // through the branch for absent members; that takes the book.
    return id == kScriptedApprentice.id || (role != nullptr && role->isOnline());
}

void myMaster(Request& request) {
    Sects& sects = request.server.state<Sects>();
    // The 0 of masterOf goes straight into findRole here, as in sect and report, so these handlers
    // rely on there being no role with id 0.
    const int masterId = masterOf(sects, request.role.id(), State::kApprentice);
    Role* master = request.server.findRole(masterId);
    if (master == nullptr) {
        // Without a master the reply carries no record.
        request.reply();
        return;
    }
    request.reply(
        SCMD27010{.a_id = master->id(),
                  .b_name = master->name(),
                  .c_level = static_cast<Int8>(master->level()),
                  .d_career = static_cast<Int8>(master->record.m_career),
                  .e_levleReport = static_cast<Int16>(toReportOf(sects, masterId, request.role.id())),
                  .f_masterNumber = sects.sectSize(masterId)});
}

// The sect as an apprentice sees it: the master first, then the apprentices, the asker among them.
// Applicants and graduates are left out. A role without a master gets an empty list.
void sect(Request& request) {
    Sects& sects = request.server.state<Sects>();
    const int self = request.role.id();
    const int masterId = masterOf(sects, self, State::kApprentice);
    SCMD27011 reply;
    if (Role* master = request.server.findRole(masterId)) {
        // The master is put into the form of a member so that infoOf can build its row too. State
        // 0 is none of the State values, so no levels to report are shown.
        reply.a_array.push_back(infoOf(memberOf(*master, 0, 0), 1, master->isOnline()));
        for (const Member& member : sects.members[masterId]) {
            if (member.state == State::kApprentice) {
                // The asker's own row is 6, whatever its sex. The others are 5 where sex is 2, and
                // 4 otherwise.
                const int relation = member.id == self ? 6 : member.sex == 2 ? 5 : 4;
                reply.a_array.push_back(infoOf(member, relation, isOnline(request.server, member.id)));
            }
        }
    }
    request.reply(reply);
}

/// The master's own figures: the master value, the levels his apprentices have reported and the sect's size.
SCMD27020 masterPageOf(GameServer& server, int self) {
    Sects& sects = server.state<Sects>();
    return {.a_masterValue = static_cast<Int16>(sects.masterValue(self)),
            .b_gradeLevel = static_cast<Int16>(sects.reportedLevels[self]),
            .c_masterNumber = static_cast<Int8>(sects.sectSize(self))};
}

/// The master's apprentices and applicants, each with its state.
SCMD27021 apprenticeListOf(GameServer& server, int self) {
    SCMD27021 list;
    for (const Member& member : server.state<Sects>().members[self]) {
        // Graduates stay in this list and share relation 7 with the apprentices; the state sent in
        // the row tells them apart.
        list.a_array.push_back(
            infoOf(member, member.state == State::kApplying ? 8 : 7, isOnline(server, member.id)));
    }
    return list;
}

void myself(Request& request) {
    request.reply(masterPageOf(request.server, request.role.id()));
}

void apprentices(Request& request) {
    request.reply(apprenticeListOf(request.server, request.role.id()));
}

// Turns the levels gathered since the last report into rewards for both sides. The master has to
// be online, as he is rewarded and told at once. Result 2 covers having no master as well as
// having nothing to report, and 0 means that he is away; in these cases toReport is left as it
// was.
void report(Request& request) {
    Sects& sects = request.server.state<Sects>();
    const int masterId = masterOf(sects, request.role.id(), State::kApprentice);
    Role* master = request.server.findRole(masterId);
    if (master == nullptr) {
        request.reply(SCMD27013{.a_result = 2, .b_roleType = 2});
        return;
    }
    if (!master->isOnline()) {
        request.reply(SCMD27013{.a_result = 0, .b_roleType = 2});
        return;
    }
    Member* member = entryOf(sects, masterId, request.role.id());
    if (member == nullptr || member->toReport <= 0) {
        request.reply(SCMD27013{.a_result = 2, .b_roleType = 2});
        return;
    }
    // The count is emptied before any experience is granted. If the grant itself raises the
    // apprentice a level, levelled adds that level to the emptied count, and it waits for the next
    // report instead of being lost.
    const int levels = std::exchange(member->toReport, 0);
    sects.reportedLevels[masterId] += levels;
    member->reported = request.server.seconds();
    // With 3 levels to report, the apprentice gets 3000 experience and 300 spirit, and the master
    // 1500 and 150.
    const int experience = kReportExperience * levels;
    const int spirit = kReportSpirit * levels;
    grantExperience(request.role, experience);
    addSpirit(request.role, spirit);
    grantExperience(*master, kMastersExperience * levels);
    addSpirit(*master, kMastersSpirit * levels);
    request.reply(SCMD27013{.a_result = 1, .b_roleType = 2, .c_experience = experience, .d_spirit = spirit});
    master->push(27013, SCMD27013{.a_result = 1,
                                  .b_roleType = 1,
                                  .c_experience = kMastersExperience * levels,
                                  .d_spirit = kMastersSpirit * levels});
}

/// An apprentice who gains a level has it to report.
void levelled(const RoleLevelled& news) {
    Sects& sects = news.role.server.state<Sects>();
    const int masterId = masterOf(sects, news.role.id(), State::kApprentice);
    // An apprentice who joins and then gains two levels has 1 + 2 = 3 to report. Applicants and
    // roles without a master are passed over.
    if (Member* member = masterId == 0 ? nullptr : entryOf(sects, masterId, news.role.id())) {
        member->level = news.role.level();
        ++member->toReport;
        tellToReport(news.role.server, news.role.id());
    }
}

/// Takes a member out of a master's list; true if it was there.
bool dropMember(Sects& sects, int masterId, int id) {
    // Erasing moves the entries behind it, so iterators and pointers into this list no longer hold
    // after a call that removed something.
    return std::erase_if(sects.members[masterId], [id](const Member& m) { return m.id == id; }) > 0;
}

// An apprentice leaves either by book, whether the master is online or not, or without one while
// he is offline.
void leave(Request& request, const CCMD27014& ask) {
    Role& role = request.role;
    Sects& sects = request.server.state<Sects>();
    const int masterId = masterOf(sects, role.id(), State::kApprentice);
    int result = 1;
    if (masterId == 0) {
        // Asking for the master first keeps a role that has none from losing a book: takeItems in
        // the next branch consumes it as part of the check.
        result = 3;
    } else if (ask.a_book == 1 && !takeItems(role, kLeavingBook)) {
        result = 2;
    } else if (ask.a_book != 1 && isOnline(request.server, masterId)) {
        result = 0;
    }
    if (result == 1) {
        dropMember(sects, masterId, role.id());
    }
    request.reply(SCMD27014{static_cast<Int8>(result)});
    if (result == 1) {
        // Sent after the entry is gone, so that hasMaster is false and the hint can point to
        // finding a master again.
        sendMentoringHint(role);
    }
}

// The master's side of leave, which also turns applicants away. The value 1 of b_book spends a
// book, 0 works on a member who is offline, and 2 refuses an application, answered with 3. Result
// 4 means that the id is not in the list, or that 2 was asked for somebody who is no applicant.
void expel(Request& request, const CCMD27022& ask) {
    Role& role = request.role;
    Sects& sects = request.server.state<Sects>();
    const int id = ask.a_id;
    std::vector<Member>& list = sects.members[role.id()];
    const auto found = std::ranges::find(list, id, &Member::id);
    int result = 1;
    if (found == list.end()) {
        result = 4;
    } else if (ask.b_book == 2) {
        result = found->state == State::kApplying ? 3 : 4;
    } else if (ask.b_book == 1 && !takeItems(role, kLeavingBook)) {
        result = 2;
    } else if (ask.b_book == 0 && isOnline(request.server, id)) {
        result = 0;
    }
    if (result == 1 || result == 3) {
        // Both 1 and 3 remove the entry. The iterator found is stale from here on, which is why
        // the lines below go by id.
        dropMember(sects, role.id(), id);
    }
    request.reply(SCMD27022{static_cast<Int8>(result)});
    // A refused applicant gets no hint: it was no apprentice before, so its hint has not changed.
    if (result == 1) {
        sendHintTo(request.server, id);
    }
}

// The row is built from the role as it is now, and only the time of registering comes from the
// board. A master that findRole does not find gives an empty row, so a page keeps its number of
// rows.
SCMDPotentialInfo rowOf(GameServer& server, int id, int registered) {
    Role* master = server.findRole(id);
    if (master == nullptr) {
        return {};
    }
    Sects& sects = server.state<Sects>();
    return {.a_id = id,
            .b_name = master->name(),
            .c_level = static_cast<Int8>(master->level()),
            .d_career = static_cast<Int8>(master->record.m_career),
            .e_sex = static_cast<Int8>(master->record.i_sex),
            .f_masterValue = static_cast<Int16>(sects.masterValue(id)),
            .g_prenticeNum = static_cast<Int8>(countIn(sects.members[id], State::kApprentice)),
            .h_registerTime = registered,
            .i_online = static_cast<Int8>(master->isOnline() ? 1 : 0)};
}

void boardPage(Request& request, const CCMD27030& ask) {
    const std::vector<std::pair<int, int>>& board = request.server.state<Sects>().board;
    // Rounds up and gives at least one page: 11 masters make (11 + 9) / 10 = 2 pages, and an empty
    // board still has page 1.
    const int pages = std::max(1, (static_cast<int>(board.size()) + kBoardPage - 1) / kBoardPage);
    // A page number outside the range leads to the nearest page, and the reply tells which one it
    // was. Page 2 then covers the indices from 10 up to 19 or the end of the board.
    const int page = std::clamp(static_cast<int>(ask.a_pageNum), 1, pages);
    SCMD27030 reply{.a_currentPage = static_cast<Int16>(page), .b_page = static_cast<Int16>(pages)};
    for (int i = (page - 1) * kBoardPage;
         i < std::min<int>(page * kBoardPage, static_cast<int>(board.size())); ++i) {
        reply.c_array.push_back(rowOf(request.server, board[static_cast<std::size_t>(i)].first,
                                      board[static_cast<std::size_t>(i)].second));
    }
    request.reply(reply);
}

/// The scripted apprentice applies to a master who has just registered.
void applyAsScripted(GameServer& server, int masterId) {
    // The master is looked up again by id when the delay ends, since he may have gone offline in
    // those two seconds. In that case no application is made.
    server.after(kScriptedApplyMs, [&server, masterId] {
        Role* master = server.findRole(masterId);
        if (master == nullptr || !master->isOnline()) {
            return;
        }
        std::vector<Member>& list = server.state<Sects>().members[masterId];
        // An entry in any state stops a second one, so leaving the board and registering again
        // does not put the scripted apprentice into the list twice.
        if (std::ranges::find(list, kScriptedApprentice.id, &Member::id) != list.end()) {
            return;
        }
        list.push_back({.id = kScriptedApprentice.id,
                        .name = kScriptedApprentice.name,
                        .level = kScriptedApprentice.level,
                        .career = kScriptedApprentice.career,
                        .sex = kScriptedApprentice.sex,
                        .state = State::kApplying,
                        .joined = server.seconds()});
        master->push(27023, SCMD27023{1});
    });
}

// A master stands on the board once; a second registration gives 2 and keeps the first time.
// Success also sets off the scripted application.
void registerTop(Request& request) {
    Role& role = request.role;
    std::vector<std::pair<int, int>>& board = request.server.state<Sects>().board;
    int result = 1;
    if (role.level() < kMasterLevel) {
        result = 3;
    } else if (std::ranges::find(board, role.id(), &std::pair<int, int>::first) != board.end()) {
        result = 2;
    }
    request.reply(SCMD27031{static_cast<Int8>(result)});
    if (result == 1) {
        board.emplace_back(role.id(), request.server.seconds());
        applyAsScripted(request.server, role.id());
    }
}

void cancelTop(Request& request) {
    std::vector<std::pair<int, int>>& board = request.server.state<Sects>().board;
    const int id = request.role.id();
    // Only the place on the board goes. The master's apprentices and applicants stay as they are.
    const bool listed = std::erase_if(board, [id](const auto& entry) { return entry.first == id; }) > 0;
    request.reply(SCMD27032{static_cast<Int8>(listed ? 1 : 2)});
}

void search(Request& request, const CCMD27033& ask) {
    SCMD27033 reply;
    for (const auto& [id, registered] : request.server.state<Sects>().board) {
        // The text may stand anywhere in the name, and upper and lower case differ. Masters that
        // findRole does not find are left out, unlike on a board page.
        if (Role* master = request.server.findRole(id);
            master != nullptr && master->name().find(ask.a_string) != std::string::npos) {
            reply.a_array.push_back(rowOf(request.server, id, registered));
        }
    }
    request.reply(reply);
}

// Graduating changes the entry's state and does not remove it. That frees a place among the
// master's five apprentices while the graduate goes on counting for his master value.
void graduate(Request& request) {
    Role& role = request.role;
    Sects& sects = request.server.state<Sects>();
    const int masterId = masterOf(sects, role.id(), State::kApprentice);
    int result = 1;
    // Asked before the missing master, since a graduate is no longer an apprentice and would
    // otherwise be told 3 instead of 4.
    if (masterOf(sects, role.id(), State::kGraduated) != 0) {
        result = 4;
    } else if (masterId == 0) {
        result = 3;
    } else if (role.level() < kMasterLevel) {
        result = 2;
    }
    request.reply(SCMD27040{.a_type = 1, .b_result = static_cast<Int8>(result)});
    if (result != 1) {
        return;
    }
    for (Member& member : sects.members[masterId]) {
        if (member.id == role.id()) {
            member.state = State::kGraduated;
        }
    }
    sendMentoringHint(role);
    // The apprentice need not wait for the master: if he is offline, the graduation stands and he
    // is not told.
    if (Role* master = request.server.findRole(masterId); master != nullptr && master->isOnline()) {
        master->push(27040, SCMD27040{.a_type = 2, .b_result = 1});
    }
}

// Requests that carry a record are registered by its type, and those without one by their bare
// number. RoleLevelled comes from the server's own features and not from a client.
const Feature kMentoring("mentoring", [](Handlers& handlers) {
    handlers.on<CCMD27000>(apply);
    handlers.on<CCMD27001>(accept);
    handlers.on<CCMD27002>(invite);
    handlers.on<CCMD27003>(answerInvitation);
    handlers.on(27010, myMaster);
    handlers.on(27011, sect);
    handlers.on(27013, report);
    handlers.on<CCMD27014>(leave);
    handlers.on(27020, myself);
    handlers.on(27021, apprentices);
    handlers.on<CCMD27022>(expel);
    handlers.on<CCMD27030>(boardPage);
    handlers.on(27031, registerTop);
    handlers.on(27032, cancelTop);
    handlers.on<CCMD27033>(search);
    handlers.on(27040, graduate);
    handlers.hear<RoleLevelled>(levelled);
});

} // namespace

bool hasMaster(Role& role) {
    return masterOf(role.server.state<Sects>(), role.id(), State::kApprentice) != 0;
}

// Reads the lists as they stand, so a caller has to change them first. An apprentice is sent kNone
// outright, while below level 35 nothing is pushed at all.
void sendMentoringHint(Role& role) {
    constexpr int kTakingApprenticesLevel = kMasterLevel;
    if (role.level() >= kTakingApprenticesLevel) {
        role.push(30086, SCMD30086{SCMD30086::kTakeApprentice});
    } else if (role.level() >= kApprenticeFrom) {
        role.push(30086, SCMD30086{hasMaster(role) ? SCMD30086::kNone : SCMD30086::kFindMaster});
    }
}

} // namespace korivan::standin
