/// The growth handbook: five tabs of short articles.
#pragma once

#include "ui/windows/PopContainer.hpp"
#include <map>
#include <vector>

namespace korivan {

class GrowUpLitBtn;
class TabBar;
struct GrowGroup;
struct TabBarEvent;

class GrowUpView : public PopContainer {
public:
    /// The player asks for the other help book.
    static constexpr Event<> ASK_QUESTIONS{"askQuestions"};

    GrowUpView();

    /// It opens on the first article of the first tab.
    void setIsPop(bool shown) override;

private:
    struct Article {
        Ref<GrowUpLitBtn> button;
        Ref<DisplayObject> page;
    };

    void addGroup(const GrowGroup& group);
    void onTabChange(const TabBarEvent& tab);
    void select(const std::string& articleName);

    Ref<TabBar> tabs_;
    /// The buttons of each group.
    std::vector<Ref<Sprite>> layers_;
    /// By name.
    std::map<std::string, Article> articles_;
    Article shown_;
};

} // namespace korivan
