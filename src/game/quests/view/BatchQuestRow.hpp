/// One row of the entrust page or of the dungeon-token page: a tick box, the quest, its numbers and a button.
#pragma once

#include "display/Sprite.hpp"
#include "game/quests/BatchQuest.hpp"
#include "game/quests/events.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextfield;

class BatchQuestRow : public Sprite {
public:
    static constexpr double kWidth = 504;
    static constexpr double kHeight = 25;
    /// With the row's number.
    static constexpr Event<int> CLICK_DELETE{"click_delete"};
    static constexpr Event<> CLICK_CHECKBOX{"click_checkBox"};

    explicit BatchQuestRow(int number);

    virtual void setData(const Ref<BatchQuest>& quest) = 0;
    /// The row is taken off the page, perhaps to be filled again later.
    virtual void stop() {}
    /// None unless the row is ticked.
    std::optional<EntrustStart::Task> getData() const;
    /// 0 unless the row is ticked.
    int getCurrentCost() const { return isTicked() ? cost_ : 0; }

protected:
    /// The four `values` and the cost follow the count. A quest that can be chosen starts ticked.
    void show(const Ref<BatchQuest>& quest, const std::vector<std::string>& values, int cost, bool canChoose);
    void showValue(int column, const std::string& value);

private:
    bool isTicked() const;

    Ref<BatchQuest> quest_;
    Ref<CustomCheckBox> tick_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> count_;
    std::vector<Ref<CustomTextfield>> values_;
    Ref<CustomButton> delete_;
    Ref<CustomTextfield> running_;
    int cost_ = 0;
};

/// Counts a running entrustment down, and asks for the entrust list when it is over.
class EntrustTaskItem : public BatchQuestRow {
public:
    using BatchQuestRow::BatchQuestRow;

    void setData(const Ref<BatchQuest>& quest) override;
    void stop() override;

private:
    void tick();

    Ref<EntrustTaskItemVo> entry_;
    int secondsLeft_ = 0;
};

class FubenTaskItem : public BatchQuestRow {
public:
    using BatchQuestRow::BatchQuestRow;

    void setData(const Ref<BatchQuest>& quest) override;
};

} // namespace korivan
