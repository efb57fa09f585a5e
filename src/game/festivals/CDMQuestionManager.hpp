/// The lantern riddles of the riddle file, by their numbers.
#pragma once

#include "base/Event.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

class Xml;

/// One riddle and its four answers, offered as answers 1 to 4. The file does not say which is right.
class CDMQuestionVO {
public:
    explicit CDMQuestionVO(int id, std::string question = {}, std::vector<std::string> answers = {})
        : id_(id), question_(std::move(question)), answersList_(std::move(answers)) {}

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& question() const { return question_; }
    void setQuestion(std::string question) { question_ = std::move(question); }
    const std::vector<std::string>& answersList() const { return answersList_; }
    void setAnswersList(std::vector<std::string> answers) { answersList_ = std::move(answers); }

private:
    int id_;
    std::string question_;
    std::vector<std::string> answersList_;
};

class CDMQuestionManager : public Object, public Single<CDMQuestionManager> {
public:
    /// The answer's number.
    static constexpr Event<int> CHOOSE_THE_ANSWER{"choose_the_answer"};
    /// A riddle has come, or the answer's animation has ended.
    static constexpr Event<> HAVED_GET_ANSWER{"haved_get_answer"};
    static constexpr const char* kFile = "assets/config/unpack/caidengmi.xml";

    CDMQuestionManager();

    /// Appends the file's riddles; a second parse changes no look-up, as the first riddle of a number wins.
    void parseXML(const Xml& root);
    const CDMQuestionVO* getQuestionVOById(int id) const;
    const std::vector<CDMQuestionVO>& questions() const { return questions_; }

private:
    std::vector<CDMQuestionVO> questions_;
};

} // namespace korivan
