/// The flash sale beside the mall's first tab: a few goods for a short time and a small stock.
#pragma once

#include "display/Sprite.hpp"
#include "game/shops/Good.hpp"

#include <vector>

namespace korivan {

class CustomPages;
class CustomUIScrollBar;
class LowPriceItem;
class Timer;
struct SCMD15013;

/// Three cells a page, with a pager of its own, and cells that can blink.
class LowPriceItemContainer : public Sprite {
public:
    static constexpr int kPageSize = 3;

    LowPriceItemContainer();
    ~LowPriceItemContainer() override;

    void setItems(std::vector<Ref<LowPriceItem>> items);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    /// Where the next cell would stand on the page shown.
    double nextY() const;
    const Ref<CustomPages>& pager() const { return pager_; }
    void startFlash();
    void stopFlash();
    void dispose() override;

private:
    void showPage(int page);
    void blink();

    std::vector<Ref<LowPriceItem>> items_;
    Ref<Sprite> cells_;
    Ref<CustomPages> pager_;
    Ref<Timer> flash_;
    bool dimmed_ = false;
};

class LowPricePanel : public Sprite {
public:
    static constexpr double kWidth = 462;
    static constexpr double kHeight = 346;

    LowPricePanel();
    ~LowPricePanel() override;

    void setData(const SCMD15013& reply);
    void clear();

private:
    void buy(int index);

    Ref<LowPriceItemContainer> container_;
    Ref<CustomUIScrollBar> info_;
    std::vector<Good> shown_;
    bool hasList_ = false;
};

} // namespace korivan
