/// The window in which the player offers one of their quests for hire: its term and its rewards.
#pragma once

#include "game/quests/TaskDataModel.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class AwardItem;
class CustomComboBox;
class CustomTextInput;
struct BagFilterGoodsVo;
struct ListItem;

/// The goods filter stands to its right, and closes with it.
class HireTaskReleasedView : public PopContainer {
public:
    HireTaskReleasedView();

    /// Selects the first quest. The rewards stay as they are.
    void setData(HireableTasks quests);
    /// Puts a reward into the first slot. Of three, the oldest goes back to the filter.
    void setGoodsSprite(const Ref<BagFilterGoodsVo>& reward);
    /// Hiding empties the rewards.
    void setIsPop(bool shown) override;

private:
    void addQuestChoice();
    void addRewards();
    Ref<CustomComboBox> addChoice(std::string name, Rect box, std::vector<ListItem> items,
                                  const Callback<>& onChange);
    Ref<CustomTextInput> addNumberField(std::string name, Rect box, int digits);

    void listQuests();
    Ref<TaskVO> selectedQuest() const;
    void showFee();
    void showCurrency();
    void showRewards();
    void giveBack(std::size_t slot);
    void publish();

    HireableTasks quests_;
    /// At most two, the newest first.
    std::vector<Ref<BagFilterGoodsVo>> rewards_;
    std::vector<Ref<AwardItem>> rewardIcons_;
    Ref<CustomComboBox> kind_;
    Ref<CustomComboBox> quest_;
    Ref<CustomComboBox> term_;
    Ref<CustomComboBox> currency_;
    Ref<CustomTextInput> fee_;
    Ref<CustomTextInput> amount_;
    Ref<DisplayObject> copperIcon_;
    Ref<DisplayObject> goldIcon_;
};

} // namespace korivan
