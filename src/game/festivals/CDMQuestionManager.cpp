/*
 * Turns the `item` elements of a parsed XML tree into riddle records and finds them by id.
 */
#include "game/festivals/CDMQuestionManager.hpp"

#include "base/SingleGuard.hpp"
#include "formats/Xml.hpp"

#include <algorithm>

namespace korivan {

CDMQuestionManager::CDMQuestionManager() {
    guardSingle(typeid(CDMQuestionManager), "非法创建对象");
}

void CDMQuestionManager::parseXML(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        std::vector<std::string> answers;
        // Each child counts as an answer whatever its tag, and file order is kept.
        for (const Xml& answer : item.child("answers").children()) {
            answers.push_back(answer.text());
        }
        questions_.emplace_back(item.attrInt("id"), item.childText("question"), std::move(answers));
    }
}

const CDMQuestionVO* CDMQuestionManager::getQuestionVOById(int id) const {
    const auto found = std::ranges::find(questions_, id, &CDMQuestionVO::id);
    // The pointer leads into the vector, so a later parseXML may invalidate it.
    return found == questions_.end() ? nullptr : &*found;
}

} // namespace korivan
