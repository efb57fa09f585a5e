/// One battle record of the arena's list: the server's text of the fight, a link that replays it and a link
/// that posts it to chat for others to replay.
#pragma once

#include "display/Sprite.hpp"
#include "game/mounts/records.hpp"

#include <optional>

namespace korivan {

class CustomTextfield;
class Shape;
struct MouseEvent;
struct TextEvent;

class BeastFightingRecordText : public Sprite {
public:
    BeastFightingRecordText();

    void setTextWidth(double width);
    void setRecord(const BeastFightingRecordSCMD* record);
    void maskEvents();
    void revertEvents();
    void dispose() override;

    /// What a post puts before the record's token: the fight's text without its markup, the first two "您"
    /// the own name and the first two "的" a dash, from after the first full-width comma.
    static std::string versusText(std::string_view detail, std::string_view ownName);

private:
    void redraw();
    void onOver(const MouseEvent& event);
    void onOut(const MouseEvent& event);
    void onLink(const TextEvent& link);
    void post();

    std::optional<BeastFightingRecordSCMD> record_;
    double textWidth_ = 490;
    Ref<CustomTextfield> text_;
    Ref<Shape> background_;
    bool listening_ = false;
};

} // namespace korivan
