/// What the forging and gem windows share: two pages of one workshop, each with a tab row, one panel at a
/// time and a strip of two side buttons that swap one window for the other.
///
/// The contents are built when the window is shown and dismantled when it is hidden, so that nothing placed
/// in a panel outlasts a close. The window object itself lives for the whole run.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <map>
#include <vector>

namespace korivan {

class BaseBuild;
class CustomButton;
class CustomTabBar;

class WorkshopWindow : public PopContainer {
public:
    /// Showing builds the window and moves it to the left edge; hiding dismantles it.
    void setIsPop(bool shown) override;
    /// Acts on an index once, as a press would; nothing while the window is not built.
    virtual void changeIndex(int index) = 0;
    bool isBuilt() const { return built_; }
    /// The highlighted tab; -1 while none is, or the window is not built.
    int tabIndex() const;
    /// The panel shown now; empty while none is.
    const Ref<BaseBuild>& shownPanel() const { return shown_; }
    /// Moves a window that a tab opened over this one down until neither its frame nor its title covers the
    /// tabs or the close button. Nothing while this window is hidden or the other stands clear of them.
    void keepTabsClear(PopContainer& over) const;

protected:
    /// `page` is 0 for the forging window and 1 for the gem window.
    WorkshopWindow(std::string title, int page, std::vector<std::string> tabs);

    /// Made on first use; empty for an index that has no panel.
    Ref<BaseBuild> panel(int index);
    virtual Ref<BaseBuild> makePanel(int index) = 0;
    /// A tab was pressed, or an index asked for.
    virtual void act(int index) = 0;
    virtual void onBuilt() {}
    virtual void onDismantled() {}
    /// Whether the other page's button shows.
    virtual bool offersOtherPage() const { return true; }

    void showPanel(int index);
    const Ref<CustomTabBar>& tabs() const { return tabs_; }
    const Ref<Sprite>& body() const { return body_; }

private:
    void build();
    void dismantle();
    void pressSide(int page);

    std::string title_;
    int page_;
    std::vector<std::string> labels_;
    Ref<Sprite> body_;
    Ref<Sprite> panelArea_;
    Ref<CustomTabBar> tabs_;
    std::vector<Ref<CustomButton>> sideButtons_;
    std::map<int, Ref<BaseBuild>> panels_;
    Ref<BaseBuild> shown_;
    bool built_ = false;
};

} // namespace korivan
