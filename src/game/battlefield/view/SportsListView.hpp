/// The battlefield's side panel: the current ranking by kills with the own row pinned above it, and the kill
/// news, newest on top. It can be dragged, and folded away to a small button.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
class ScrollPaneContent;
class SimpleButton;
class TabBar;
struct MouseEvent;
struct SportRankEntry;
struct TabBarEvent;

/// A row of the ranking: place, name, career and kills. The own copy shows "我" for its place.
class SportItem : public Sprite {
public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 22;

    SportItem();

    void setData(const SportRankEntry& entry);
    double width() const override { return kWidth; }
    double height() const override { return kHeight; }

private:
    Ref<CustomTextfield> rank_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> career_;
    Ref<CustomTextfield> kills_;
};

class SportsListView : public Sprite {
public:
    SportsListView();
    ~SportsListView() override;

    int tabSelected() const { return tabSelected_; }
    void setTabSelected(int index);
    void setVisible(bool visible) override;

    /// The show button, which lives on the UI layer beside the panel.
    Ref<DisplayObject> btnTaskFollow;

private:
    void onRankListChange();
    void onUpdate();
    void onAddedToStage();
    void onRemovedFromStage();
    void onScreenSize();
    void onTab(const TabBarEvent& tab);
    void refresh();
    void showPersonal();
    void startDrag(const MouseEvent& press);
    void drag(const MouseEvent& pointer);
    void endDrag();

    Ref<DisplayObject> background_;
    Ref<TabBar> tabs_;
    Ref<CustomVScrollPane> rankPane_;
    Ref<ScrollPaneContent> rankContent_;
    Ref<CustomVScrollPane> newsPane_;
    Ref<ScrollPaneContent> newsContent_;
    Ref<SportItem> personal_;
    Ref<DisplayObject> separator_;
    Ref<DisplayObject> hideButton_;
    std::vector<Ref<SportItem>> rows_;
    int tabSelected_ = 0;
    bool isDragging_ = false;
    Point dragOffset_;
};

} // namespace korivan
