/// Follows the links of quest texts: some start a walk, the others open the window that a quest teaches.
#pragma once

#include "core/Controller.hpp"

#include <string>
#include <vector>

namespace korivan {

class AutoWalk;
class MarrySay;
class TaskView;
class TreasureDig;

class QuestLinks : public Controller {
public:
    QuestLinks(TaskView& window, const Ref<AutoWalk>& walk, const Ref<TreasureDig>& dig);

private:
    /// `link` is a `TaskType` and its arguments, joined by commas.
    void findElement(const std::string& link);
    /// False for a kind that has no window.
    bool openWindow(int kind);
    void walk(const std::vector<int>& fields, bool hasTile);
    void showVowWindow();

    Ref<AutoWalk> walk_;
    Ref<TreasureDig> dig_;
    Ref<MarrySay> marrySay_;
};

} // namespace korivan
