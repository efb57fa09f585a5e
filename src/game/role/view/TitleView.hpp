/// The titles page of the character window: each title with the buttons that claim it, wear it or take it
/// off.
#pragma once

#include "display/Sprite.hpp"
#include "game/achievements/AchievementModel.hpp"

namespace korivan {

class CustomVScrollPane;

class TitleView : public Sprite {
public:
    TitleView();

    /// The server has granted a title, put it on or taken it off, or granted it and put it on.
    void getTitle(int id);
    void useTitle(int id, bool isInUse);
    void getAndUseTitle(int id);
    /// Forgets the list, until the achievement model has the next one.
    void clear();

private:
    void readTitles();
    void showNewList();
    /// Keeps the scroll position.
    void showTitles();
    Ref<Sprite> makeRow(const AchieveTitleVo& title);

    std::vector<AchieveTitleVo> titles_;
    Ref<CustomVScrollPane> pane_;
    Ref<DisplayObject> emptyNote_;
};

} // namespace korivan
