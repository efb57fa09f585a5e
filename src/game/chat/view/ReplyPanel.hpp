/// The picker of ready-made texts. It raises `FaceEvent::INSERT_REPLY`; its holder shows and hides it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class ReplyPanel : public Sprite {
public:
    /// The quick replies of `PersonModel` from `first` up to, but without, `last`.
    explicit ReplyPanel(int first = 0, int last = 9);

private:
    /// Gives the row's height.
    double addRow(const std::string& tips, double y);
};

} // namespace korivan
