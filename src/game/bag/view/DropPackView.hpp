/// The window that lists a loot pack, from which the player picks one item or all.
#pragma once

#include "game/bag/DropPackManager.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomVScrollPane;

struct PackPick {
    int packId = 0;
    /// The template.
    int itemId = 0;
};

/// It follows `DropPackManager` by itself, and closes when its pack is empty.
class DropPackView : public PopContainer {
public:
    static constexpr Event<PackPick> PICK_UP{"pickUp"};

    DropPackView();
    ~DropPackView() override;

    void setData(const DropPackManager::PackList& list);

private:
    void showCurrentPack();
    void onListChanged(int packId);
    void pickAll();

    Ref<CustomVScrollPane> pane_;
    int packId_ = 0;
};

} // namespace korivan
