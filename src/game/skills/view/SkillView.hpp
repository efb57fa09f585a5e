/// The skill window: the active skill tree, the passive skills and the actions, behind three side tabs.
#pragma once

#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <vector>

namespace korivan {

class CustomButton;
class SkillInfo;

/// The info panels stand to the right of the frame, where they cover the shortcut bar.
class SkillView : public PopContainer, public ISilencesSkillNotify {
public:
    static constexpr int kActivePage = 0;
    static constexpr int kPassivePage = 1;
    static constexpr int kActionPage = 2;

    SkillView();
    ~SkillView() override;

    /// Opens at the left edge, always on the active page.
    void setIsPop(bool shown) override;
    /// Builds the tabs, once.
    void initPopUI(int style = 1, bool pressBringsToTop = true, bool modal = false) override;
    void popdispose() override;

    /// Acts like a press on that tab. Before the first opening it does nothing.
    void setIndex(int index);
    /// Shows or hides the info panel of the active page, if that has been built.
    void showSkillInfo(bool visible);
    /// Gives the place of the info panel to the auto-fight window, if that is open.
    void makeRoomForAutoFight();

    Ref<SkillInfo> _skillInfo;

private:
    void showPage(int index);
    Ref<Sprite> buildPage(int index);
    void updateInfo();
    void onIconDragged(bool isDragging);

    std::vector<Ref<CustomButton>> btnList_;
    /// Each is built when it is first shown.
    std::array<Ref<Sprite>, 3> pages_;
};

} // namespace korivan
