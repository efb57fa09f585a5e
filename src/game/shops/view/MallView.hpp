/// The mall's window: six tabs of goods cards, the flash sale, the fitting room, the balances and a search.
#pragma once

#include "game/shops/Good.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <vector>

namespace korivan {

class CustomButton;
class CustomPages;
class CustomTextInput;
class CustomTextfield;
class DressUpPreview;
class GoodView;
class LowPricePanel;
struct SCMD15013;

class MallView : public PopContainer {
public:
    static constexpr int kButtonCount = 6;
    /// The view of search results, which no button shows.
    static constexpr int kSearchIndex = 6;
    /// The personal-fashion tab.
    static constexpr int GE_XING = 9;

    MallView();
    ~MallView() override;

    void setIsPop(bool shown) override;
    void reset(int index);
    void setGoods(const std::vector<Good>& list);
    void requestLowPrice();
    void setLowPriceData(const SCMD15013& reply);
    void showSearchResult();
    void addCloseBtnGuide();
    void clearFilter();

    int index() const { return index_; }
    const std::vector<Ref<GoodView>>& cards() const { return cards_; }

private:
    void addButtons();
    void addBalances();
    void switchGoods();
    void drawPage(int page);
    void clearCards();
    void search();
    void showBalances();
    void showVipButton();
    int pageSize() const;

    std::array<Ref<CustomButton>, kButtonCount> buttons_{};
    Ref<Sprite> cardLayer_;
    std::vector<Ref<GoodView>> cards_;
    Ref<LowPricePanel> lowPrice_;
    Ref<DressUpPreview> dressUp_;
    Ref<CustomPages> pager_;
    Ref<CustomTextfield> glod_;
    Ref<CustomTextfield> silver_;
    Ref<CustomTextInput> searchInput_;
    std::vector<Good> shown_;
    std::array<int, 8> pages_{1, 1, 1, 1, 1, 1, 1, 1};
    int index_ = 0;
};

} // namespace korivan
