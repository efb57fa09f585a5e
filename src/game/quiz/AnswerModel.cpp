/*
 * Turns the server's ranking rows into rows ready to show, with the camp's number already replaced
 * by its name.
 */
#include "game/quiz/AnswerModel.hpp"

#include "core/CodeText.hpp"
#include "game/quiz/records.hpp"

namespace korivan {
namespace {

constexpr CodeText kRealms[] = {{1, "人皇"}, {2, "仙帝"}, {3, "妖尊\u00a0"}};

} // namespace

std::string AnswerModel::getRealm(int realm) {
    return textOfCode(kRealms, realm);
}

void AnswerModel::setAnswerList(const std::vector<SCMDAnswerRankInfo>& rows) {
    answerList_.clear();
    for (const SCMDAnswerRankInfo& row : rows) {
        answerList_.push_back(
            {.id = row.a_id, .name = row.b_name, .realm = getRealm(row.c_realm), .score = row.d_score});
    }
    // Dispatched after the loop, because the window reads answerList() in its handler and must
    // find it complete.
    dispatchEvent(UPDATE_ANSWER_RANK);
}

} // namespace korivan
