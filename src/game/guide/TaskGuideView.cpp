/*
 * Requests the tips file on construction and stores the parsed tips in `TaskGuideModel` before
 * raising the completion event, so listeners find them there.
 */
#include "game/guide/TaskGuideView.hpp"

#include "base/bytes.hpp"
#include "formats/Xml.hpp"
#include "game/guide/TaskGuideModel.hpp"
#include "game/guide/events.hpp"
#include "platform/Http.hpp"

namespace korivan {
namespace {

constexpr const char* kTipsFile = "assets/config/taskGuide.xml";

std::map<int, TaskGuideVo> parseTips(const Xml& root) {
    std::map<int, TaskGuideVo> tips;
    for (const Xml& item : root.children("item")) {
        const int level = item.attrInt("level");
        // A later item with the same level replaces the earlier one.
        tips[level] = {.id = item.attrInt("id"), .level = level, .text = item.childText("text")};
    }
    return tips;
}

} // namespace

TaskGuideView::TaskGuideView() {
    Instances::require<Http>().send({.url = kTipsFile}, {.onComplete = {this, &TaskGuideView::onLoaded}});
}

void TaskGuideView::onLoaded(const HttpResponse& response) {
    try {
        // Parsing finishes before the assignment, so a format error leaves the model's table
        // unchanged.
        TaskGuideModel::getInstance().taskGuideXmlDic = parseTips(Xml::parse(response.text()));
    } catch (const FormatError&) {
        return;
    }
    dispatchEvent(EventName::TASK_GUIDE_CREATE_COMPLETE);
}

} // namespace korivan
