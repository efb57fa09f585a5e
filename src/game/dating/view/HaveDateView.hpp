/// The first window of a date: two players of the other sex picked by the server, to chat with or invite,
/// a new pair free or at once, and the ways to a favourite or a designated lover.
#pragma once

#include "game/dating/LoveModel.hpp"
#include "game/dating/view/LoveView.hpp"

#include <optional>

namespace korivan {

class CustomTextfield;
class LovePlayerMenu;
class Timer;
struct TextEvent;

class HaveDateView : public LoveView {
public:
    HaveDateView();

    /// Hides the window.
    void closeWindow() { hideWindow(); }
    /// Seconds until the next free refresh.
    void setTime(int seconds);
    /// The result of a refresh.
    void setRefreshEnd(int result);
    /// 1 hides the failure line; anything else shows it.
    void setResult(int result);
    void dispose() override;

    bool freeRefresh() const { return freeRefresh_; }

private:
    struct Row {
        Ref<CustomTextfield> name;
        Ref<CustomTextfield> seenBefore;
        std::optional<LoverVo> lover;
    };

    void buildRow(int index, double y, const char* seenText);
    void showRow(int index, const std::optional<LoverVo>& lover);
    void onListChanged();
    void onSeenBefore(int index);
    void chat(int index);
    void invite(int index);
    void refreshFree();
    void askToRefreshAtOnce();
    void refreshAtOnce();
    void showRemaining();
    void onTick();
    void onComplete();

    Row rows_[2];
    Ref<CustomTextfield> failure_;
    Ref<CustomTextfield> countdown_;
    Ref<LovePlayerMenu> menu_;
    Ref<Timer> timer_;
    int remaining_ = 0;
    bool freeRefresh_ = false;
};

} // namespace korivan
