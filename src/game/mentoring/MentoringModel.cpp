/*
 * Converts the wire records of sect members and board rows into the records that the windows read.
 * Codes pass through range-checked text tables, so an unexpected number gives a fallback text.
 * Each setter turns away unusable input first, rebuilds its list and raises its event last, so
 * listeners find the finished list. Sect lists are sorted on the way, while board rows keep the
 * order of the reply.
 */
#include "game/mentoring/MentoringModel.hpp"

#include "game/mentoring/records.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace korivan {
namespace {

constexpr std::string_view kUnknown = "未知";
// The position is the code, in both directions: careerText(2) gives 苍穹, and careerCode turns 苍穹
// back into 2.
constexpr std::array<std::string_view, 6> kCareers = {"所有职业", "烈阳", "苍穹", "乾坤", "皓月", "星辰"};
// Lies outside kCareers, so careerText has to test it before the lookup would make it 未知.
constexpr int kNewcomer = 100;
constexpr std::array<std::string_view, 9> kRelations = {kUnknown, "师傅", "师兄", "师姐",  "师弟",
                                                        "师妹",   "自己", "徒弟", "申请中"};
// Uses the header's constants, so that the texts stored here equal those the windows compare with.
constexpr std::array<std::string_view, 4> kStates = {"无", MentoringModel::kGraduated,
                                                     MentoringModel::kApprentice, MentoringModel::kApplying};

// The sign is tested before the cast, which would turn a negative code into a huge index. With the
// four states, 3 gives 申请中 and 4 gives 未知.
template <std::size_t N>
std::string textAt(const std::array<std::string_view, N>& texts, int code) {
    return code >= 0 && static_cast<std::size_t>(code) < N
               ? std::string(texts[static_cast<std::size_t>(code)])
               : std::string(kUnknown);
}

template <class Vo>
Vo memberOf(const SCMDMasterInfo& info) {
    Vo member;
    member.id = info.a_id;
    member.name = info.b_name;
    member.level = info.c_level;
    member.career = MentoringModel::careerText(info.d_career);
    member.sex = info.d_sex;
    member.relation = MentoringModel::relationText(info.e_relation);
    member.state = MentoringModel::stateText(info.f_state);
    member.levelReport = info.g_levelReport;
    member.inMasterTime = info.h_inMasterTime;
    member.reportTime = info.i_reportTime;
    member.online = info.j_online;
    return member;
}

/// The members in the order of their joining times, which are compared as decimal texts.
template <class Vo>
void fillMembers(std::vector<Vo>& list, const std::vector<SCMDMasterInfo>& array) {
    list.clear();
    for (const SCMDMasterInfo& info : array) {
        list.push_back(memberOf<Vo>(info));
    }
    // As texts, 10 comes before 9; times with the same number of digits sort as their numbers do.
    // The sort is stable, so members with equal times keep the order of the reply.
    std::ranges::stable_sort(list, {}, [](const Vo& member) { return std::to_string(member.inMasterTime); });
}

} // namespace

std::string MentoringModel::careerText(int code) {
    return code == kNewcomer ? std::string("新人") : textAt(kCareers, code);
}

std::string MentoringModel::relationText(int code) {
    return code == 0 ? std::string(kUnknown) : textAt(kRelations, code);
}

std::string MentoringModel::stateText(int code) {
    return textAt(kStates, code);
}

int MentoringModel::careerCode(std::string_view text) {
    // Starts at 1 to pass over 所有职业, which therefore returns 1, as does 新人: code 100 does not
    // survive the way to text and back.
    for (std::size_t code = 1; code < kCareers.size(); ++code) {
        if (kCareers[code] == text) {
            return static_cast<int>(code);
        }
    }
    return 1;
}

void MentoringModel::setMasterList(const std::vector<SCMDMasterInfo>* array) {
    if (array == nullptr || isPaddedList(*array)) {
        return;
    }
    fillMembers(masterList_, *array);
    dispatchEvent(UPDATE_MASTER);
}

void MentoringModel::setPrenticeList(const std::vector<SCMDMasterInfo>* array) {
    if (array == nullptr || isPaddedList(*array)) {
        return;
    }
    fillMembers(prenticeList_, *array);
    dispatchEvent(UPDATE_PRENTICE);
}

void MentoringModel::setPotentialList(const std::vector<SCMDPotentialInfo>* array) {
    if (array == nullptr || isPaddedList(*array)) {
        return;
    }
    potentialList_.clear();
    for (const SCMDPotentialInfo& info : *array) {
        potentialList_.push_back({.id = info.a_id,
                                  .name = info.b_name,
                                  .level = info.c_level,
                                  .career = careerText(info.d_career),
                                  .sex = info.e_sex,
                                  .masterValue = info.f_masterValue,
                                  .prenticeNum = info.g_prenticeNum,
                                  .registerTime = info.h_registerTime,
                                  .online = info.i_online});
    }
    dispatchEvent(UPDATE_POTENTIAL);
}

// Size, id and name all have to match, so a single real member with an id is kept. An empty list
// does not count as padded: it clears the old one and raises the event.
bool isPaddedList(const std::vector<SCMDMasterInfo>& array) {
    return array.size() == 1 && array.front().a_id == 0 && array.front().b_name.empty();
}

bool isPaddedList(const std::vector<SCMDPotentialInfo>& array) {
    return array.size() == 1 && array.front().a_id == 0 && array.front().b_name.empty();
}

} // namespace korivan
