/// The social window: the friends, enemies and blacklist pages beside the side column that leads to the team,
/// guild and mentoring windows, with the player search and the nearby players.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>
#include <cstdint>

namespace korivan {

class BaseListContainer;
class CustomTextInput;
class SocialTabs;

class FriendView : public PopContainer {
public:
    static constexpr const char* kPlaceholder = "输入名字搜索玩家";
    /// The recent chats are the last, and no tab or request attaches them.
    static constexpr int kPageCount = 6;

    FriendView();

    /// Shows it when hidden, hides it when shown.
    void openWindow() { setIsPop(!isPop()); }
    /// Showing closes every window, this one too, and always lands on the friends page.
    void setIsPop(bool shown) override;
    /// Runs tab `index`'s action and highlights it.
    void reset(int index = 0);
    /// Leaves `pageIndex` current but detached, then toggles the window.
    void openRecountWindow(int pageIndex);
    /// A private line of that partner waits: the recent chats mark the partner.
    void makeStrangerFlash(int playerId);
    /// Raises the data request of that page.
    void requestLoadDatas(int pageIndex);
    int currentPage() const { return current_; }
    const Ref<BaseListContainer>& page(int index) const { return containerArray_.at(index); }

private:
    void placeSearch();
    void runTab(int tab);
    void switchPage(int index);
    void attachCurrent();
    void search();
    void showPlaceholder();
    void useNameColour(std::uint32_t colour);
    void dismissMenus(const MouseEvent& event);

    /// The recent chats, page 5, are made with the controller, before any private line can arrive.
    std::array<Ref<BaseListContainer>, kPageCount> containerArray_{};
    Ref<Sprite> tabContainer_;
    Ref<SocialTabs> tabs_;
    Ref<CustomTextInput> name_;
    int current_ = 0;
};

} // namespace korivan
