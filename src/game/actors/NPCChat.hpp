/// The speech bubble of any actor. Its owner attaches and places it; it takes itself off.
#pragma once

#include "display/Sprite.hpp"
#include "platform/OneShot.hpp"

#include <vector>

namespace korivan {

class FaceText;

class NPCChat : public Sprite {
public:
    explicit NPCChat(std::uint32_t color = 0xFFFFFF);

    /// Markup, so escape what a player wrote. Every text gets the full display time.
    void setHtmlText(const std::string& html);
    /// Takes the bubble off before its time, as the next speaker's words come.
    void hush();
    void dispose() override;
    /// What the bubble draws, on the stage: its body and the tail under it, without the empty corners
    /// beside the tail. Empty while it is off the stage.
    std::vector<Rect> drawnArea() const;

    /// The display time of the next text, in milliseconds.
    double delay = 6000;

private:
    void fitBackground();
    void hide();

    std::uint32_t color_;
    Ref<DisplayObject> background_;
    Ref<FaceText> text_;
    OneShot hiding_;
};

} // namespace korivan
