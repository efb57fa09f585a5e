/// Offers items that the player has just received, with one button that puts them to use.
#pragma once

#include "game/shell/tray/NotificationBase.hpp"

namespace korivan {

class AwardItem;

/// It goes to the tray with `addPopNotify`.
class EquipNotification : public NotificationBase {
public:
    static constexpr Event<Ref<EquipNotification>> EQUIPCLOSE{"EquipClose"};

    explicit EquipNotification(std::vector<int> typeIds);

    NotificationKind kind() const override { return NotificationKind::EquipOffer; }
    void dispose() override;

protected:
    /// Only the button acts.
    void onClickHandler(const MouseEvent& /*event*/) override {}

private:
    void showItems();
    void slideIn();
    void onButton();
    void useItems() const;

    std::vector<int> list_;
    /// 0 unless exactly one item is offered.
    int typeId_ = 0;
    std::vector<Ref<AwardItem>> items_;
};

} // namespace korivan
