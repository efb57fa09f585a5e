/// The tooltip of one display object, opened by a tap on it.
#pragma once

#include "display/InteractiveObject.hpp"
#include "display/events.hpp"
#include "ui/services.hpp"

namespace korivan {

/// The target keeps its tooltip alive for as long as a tap opens it, so nobody else has to. The tip stands
/// beside the target, and goes when the pointer or the finger leaves it, when it leaves the screen, or when
/// a window opens.
class TipHelps : public Object, public ITipHelper {
public:
    /// The picture is resized to 35 x 35. With an empty text a tap opens nothing.
    void setToolTips(const Ref<InteractiveObject>& target, const std::string& text,
                     const Ref<DisplayObject>& picture = {}) override;
    /// Replaces the parts that are given. A tip that has once been opened shows again at once.
    void setTips(const std::optional<std::string>& text, const std::optional<std::string>& secondText = {},
                 const Ref<DisplayObject>& picture = {},
                 const Ref<DisplayObject>& secondPicture = {}) override;
    /// The main text.
    const std::string& toolTips() const { return text_; }

    /// A tap opens the tip again, or no longer does.
    void playTips() override;
    void stopToolTips() override;
    /// Closes the tip, which `setTips` then no longer opens.
    void clearFunction() override;
    void dispose() override;

private:
    void onPress();
    void onTap();
    void show();
    /// Closes the tip if it is this one's.
    void close();
    void unhook();

    Weak<InteractiveObject> target_;
    std::string text_;
    std::optional<std::string> secondText_;
    Ref<DisplayObject> picture_;
    Ref<DisplayObject> secondPicture_;
    Point secondPicturePlace_;
    bool isArmed_ = false;
    /// The windows opened so far, as of the press of the tap under way.
    std::optional<int> windowsAtPress_;
};

} // namespace korivan
