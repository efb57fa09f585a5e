/// The roll-call card's friend choice: a friend from the list, whose head shows, and "点名".
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <optional>
#include <string>

namespace korivan {

class CustomComboBox;
class MovieClip;

class RollBookView : public Sprite, public Closable {
public:
    /// The first entry of the list, which names nobody.
    static constexpr std::string_view kHeader = "好友列表";

    RollBookView();
    ~RollBookView() override;

    bool isPop() const { return isPop_; }
    void setIsPop(bool shown);
    /// Refills the list from the friends, while the window is shown.
    void updateFriendList();

    const Ref<CustomComboBox>& friendList() const { return list_; }

private:
    void choose();
    void call();
    void centre();

    Ref<CustomComboBox> list_;
    Ref<MovieClip> head_;
    std::optional<std::string> _friendName;
    int _friendSex = 0;
    int _friendCarrer = 0;
    bool isPop_ = false;
};

} // namespace korivan
