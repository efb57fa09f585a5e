/// The transfer prompt: it offers to carry the player somewhere for a price, and its links walk there for
/// nothing.
#pragma once

#include "display/Sprite.hpp"

#include <string_view>

namespace korivan {

class CustomTextfield;
struct TextEvent;

class GoOffLine : public Sprite {
public:
    static constexpr std::string_view GOLABEL = "传送";
    static constexpr std::string_view CLOSELABEL = "关闭";

    /// There is one at a time. A button closes it before it calls back; a link calls neither function.
    static Ref<GoOffLine> show(std::string_view htmlText = {}, const Callback<>& goFunction = {},
                               const Callback<>& closeFunction = {}, std::string_view goLabel = GOLABEL,
                               std::string_view closeLabel = CLOSELABEL);

    GoOffLine();

private:
    void addChoice(std::string_view label, double x, const Callback<>& action);
    void followLink(const TextEvent& link);

    Ref<CustomTextfield> text_;
    Ref<Sprite> buttons_;
};

} // namespace korivan
