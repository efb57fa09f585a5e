/// The pop-up that presents an item which an early quest has given. However it is closed, that uses the item.
#pragma once

#include "game/guide/GuidedQuest.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class IItemIcon;

class TaskGuider : public PopContainer {
public:
    using Kind = GuidedQuest::Kind;
    using enum GuidedQuest::Kind;

    TaskGuider();

    /// Presents the item of that quest, for the role's career.
    void setGuider(int questId);
    /// Shows the pop-up, with the guide arrow at its button.
    void openWindow();

private:
    /// How often the bag has been asked for since the item was missed.
    enum class Refreshes : std::uint8_t { None, One, More };

    void present(int typeId, std::string_view line, bool equipmentForm);
    void useItem();
    void onBagRefreshed();
    void clear();

    Ref<CustomTextfield> text_;
    Ref<IItemIcon> icon_;
    int typeId_ = 0;
    int questId_ = 0;
    Refreshes refreshes_ = Refreshes::None;
};

} // namespace korivan
