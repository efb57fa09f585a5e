/*
 * Turns the `item` elements of the guide XML into step records grouped by quest id, in file order
 * within each quest, because callers pick a step by its position.
 */
#include "game/guide/NoviceGuideVo.hpp"

#include "base/text.hpp"
#include "formats/Xml.hpp"

namespace korivan {
namespace {

NoviceGuideVo parseStep(const Xml& item) {
    // An absent list is stored as nullopt, not as an empty vector; "101|102" gives two strings.
    const std::string goods = item.attr("goodsTypeId");
    return {
        .id = item.attrInt("id"),
        .taskId = item.attrInt("taskId"),
        .flag = item.attrInt("flag"),
        .type = item.attrInt("type"),
        .finishState = item.attrInt("finishState"),
        .text = item.childText("text"),
        .goodsTypeIdArr = goods.empty() ? std::nullopt : std::optional(text::split(goods, "|")),
        .x = item.attrNumber("x"),
        .y = item.attrNumber("y"),
        .fontNum = item.attrInt("fontNum"),
        .step = item.attrInt("step"),
    };
}

} // namespace

GuideSteps parseGuideSteps(const Xml& root) {
    GuideSteps steps;
    for (const Xml& item : root.children("item")) {
        NoviceGuideVo step = parseStep(item);
        steps[step.taskId].push_back(std::move(step));
    }
    return steps;
}

} // namespace korivan
