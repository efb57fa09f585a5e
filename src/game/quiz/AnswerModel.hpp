/// The quiz's question in hand and its top list.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

struct SCMDAnswerRankInfo;

/// A row of the top list as it is shown.
struct AnswerListVo {
    int id = 0;
    std::string name;
    std::string realm;
    int score = 0;
};

class AnswerModel : public EventDispatcher, public Single<AnswerModel> {
public:
    static constexpr Event<> UPDATE_ANSWER_RANK{"update_answer_rank"};

    /// 1 "人皇", 2 "仙帝", 3 "妖尊" with a no-break space; nothing for another camp.
    static std::string getRealm(int realm);

    const std::vector<AnswerListVo>& answerList() const { return answerList_; }
    /// Replaces the rows and announces them.
    void setAnswerList(const std::vector<SCMDAnswerRankInfo>& rows);

    int questionNum = 0;
    int questionId = 0;

private:
    std::vector<AnswerListVo> answerList_;
};

} // namespace korivan
