/// The markup in which a quest is shown: its description, its rewards, and its targets with their links.
#pragma once

#include <string>
#include <string_view>

namespace korivan {

class TaskVO;

struct TaskTipStyle {
    std::string_view color = "#ffffff";
    /// A link's value is a `TaskType` and its arguments, joined by commas.
    bool links = true;
    /// Each target ends with a line end, or else with two blanks.
    bool lineBreaks = true;
    /// What follows a target's name when the quest may use the fly shoes.
    std::string_view flyShoeMarker = "-";
};

namespace TaskTexts {

/// What all the targets ask for.
std::string makeTaskTip(const TaskVO& quest, const TaskTipStyle& style = {});
/// The short form for the one-line tracker: without links, and ending at the second fly-shoe marker.
std::string makeTrackerLabel(const TaskVO& quest);
std::string makeGoodInfo(const TaskVO& quest);
std::string makeDescription(const TaskVO& quest);

} // namespace TaskTexts
} // namespace korivan
