/// The shortcut bar on screen: fifteen slots, five at a time on an arc, and the button that turns the page.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"
#include "game/shell/drop/dropTargets.hpp"

#include <optional>

namespace korivan {

class ShortCutBtn;
class ShortCutItem;
class TextField;
struct KeyboardEvent;

class ShortCutView : public Object, public IShortcutDropTarget, public Single<ShortCutView> {
public:
    static constexpr int kSlotsOnPage = 5;
    static constexpr int kPageCount = 3;
    static constexpr double kSlotSize = 60;

    ShortCutView();
    ~ShortCutView() override;

    /// Takes over the slot clips of the HUD's shortcut clip, and shows the first page.
    void initShort(const Ref<Sprite>& shortcutClip);
    void changePage();
    /// -1 until the first page shows.
    int currIndex() const override { return page_; }
    void addItem(int slot, int kind, int id) override;

    /// Redraws a slot, or only its count.
    void updata(int slot);
    void updataNumber(int slot);
    /// The learned skills have changed.
    void updateTip();
    /// Uses a slot.
    void shortIndex(int slot);

    /// The slot shown at a stage point.
    std::optional<int> slotAt(Point stagePoint) const;
    bool isPageButtonAt(Point stagePoint) const;
    /// The stage x of the left edge of the leftmost slot shown; none before the bar is made.
    std::optional<double> leftOfSlots() const;
    /// Empty for an empty slot.
    Ref<ShortCutItem> iconOf(int slot) const;

    /// Holds the page button.
    const Ref<Sprite> layer1 = make<Sprite>();
    /// While set, the keys 1 to 8 use the slots 0 to 7, and with Shift the rest.
    bool keyBoardEnable = true;

protected:
    void init() override;

private:
    struct Slot {
        Ref<Sprite> clip;
        Ref<ShortCutBtn> button;
        Ref<ShortCutItem> icon{};
    };

    bool hasSlot(int slot) const;
    /// The bar takes every tap along its arc, about and between its slots, filled or not.
    void takeTapsAlongTheArc(Sprite& shortcutClip);
    void addPageButton();
    void onKey(const KeyboardEvent& event);

    std::vector<Slot> slots_;
    Ref<DisplayObject> pageButton_;
    Ref<TextField> pageNumber_;
    int page_ = -1;
};

} // namespace korivan
