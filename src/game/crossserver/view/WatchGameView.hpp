/// One knock-out match, its round and its time, offered as the match to watch.
#pragma once

#include "game/crossserver/championship.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class FriendHead;

class WatchGameView : public PopContainer {
public:
    WatchGameView();
    ~WatchGameView() override;

    /// Showing fills the pop-up from both players and the championship's week.
    void setIsPop(bool shown) override;

    std::optional<BracketEntry> player1;
    std::optional<BracketEntry> player2;

private:
    struct Side {
        Ref<FriendHead> head;
        Ref<CustomTextfield> name;
        Ref<CustomTextfield> server;
    };
    Side makeSide(double x, const char* name);
    static void fillSide(Side& side, const std::optional<BracketEntry>& entry);
    void choose();

    Side left_;
    Side right_;
    Ref<CustomTextfield> round_;
    Ref<CustomTextfield> time_;
};

} // namespace korivan
