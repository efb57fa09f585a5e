/// The row of page tabs at the top of a window.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomButton;

struct TabEntry {
    std::string title;
    double width = 70;
    /// Only `setNewTab` uses it.
    double height = 36;
};

///     tabs_ = place<CustomTabBar>(*this, 0, 12);
///     tabs_->setTab({{"收件箱", 90}, {"写信", 70}});
///     tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &MailView::showPage);
///     tabs_->setIndex(0);
class CustomTabBar : public Sprite {
public:
    /// With the new index. Choosing the selected tab again raises nothing.
    static constexpr Event<int> TAB_CHANGE{"tabChange"};

    explicit CustomTabBar(double gap = 0, int buttonStyle = 2, int leftOffset = 42,
                          bool withBackground = true);

    /// Rebuilds the tabs and keeps the selection if it can. No entries change nothing.
    void setTab(const std::vector<TabEntry>& entries);
    void setNewTab(const std::vector<TabEntry>& entries);
    int getLength() const { return count_; }
    /// The tab's button, or an empty reference.
    Ref<CustomButton> tabAt(int index) const;

    /// -1 while no tab is selected.
    int getIndex() const { return selectedId_; }
    /// An index of no tab takes the highlight from the selected one, highlights none and is announced all the
    /// same, so a window may show pages that have no tab.
    void setIndex(int index);
    void setNoIndex();
    /// False freezes the bar, with no tab highlighted.
    void setIsClick(bool clickable);
    /// A lock other than 0 disables every tab but `index`; 0 enables them again.
    void setAble(int index, int lock);

    /// The background is never visible, so these only extend the bar's bounds. 0 takes it off.
    void setTabBgWidth(double width);
    void setTabBgHeight(double height);
    /// What each label leaves free at both sides of its tab, for the tabs set from now on; a label too wide
    /// for it is drawn smaller.
    void setLabelMargin(double margin) { labelMargin_ = margin; }
    void dispose() override;

private:
    void highlight(int index, bool selected);
    bool keepBackground(double extent);

    Ref<DisplayObject> background_;
    std::vector<Ref<CustomButton>> tabs_;
    /// The size of each tab's label, which leaves it a margin within its tab.
    std::vector<double> labelSizes_;
    double labelMargin_;
    double gap_;
    int buttonStyle_;
    int leftOffset_;
    int selectedId_ = -1;
    int count_ = 0;
};

} // namespace korivan
