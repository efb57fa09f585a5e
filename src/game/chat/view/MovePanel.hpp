/// The picker of the actions that one can perform on the partner of a private chat.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

/// It raises `FaceEvent::INSERT_MOVE`.
class MovePanel : public Sprite {
public:
    explicit MovePanel(std::string partnerName);

private:
    void addItem(std::string_view code, std::string_view caption, Point at);

    std::string partnerName_;
};

} // namespace korivan
