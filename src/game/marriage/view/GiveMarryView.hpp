/// The wedding gifts: copper and ingots with a blessing, and every gift given at the banquet.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomTextInput;
class CustomTextfield;
class CustomVScrollPane;
class FaceText;
class TextField;
struct GiveVo;

/// One gift of the list.
class MarryTextField : public Sprite {
public:
    static constexpr double kWidth = 380;
    /// The blessing's faces have come, which may have changed the height.
    static constexpr Event<> RESIZED{"resized"};

    MarryTextField();
    void addMessage(const GiveVo& gift);
    double height() const override;
    void dispose() override;

private:
    Ref<CustomTextfield> line_;
    Ref<FaceText> blessing_;
};

class GiveMarryView : public PopContainer {
public:
    GiveMarryView();

    void appendMarry(const GiveVo& gift);
    void initInput();
    void clear();
    int entries() const { return static_cast<int>(entries_.size()); }

private:
    void give();
    void toggleFaces();
    void insertFace(const std::string& code);
    void restack();

    Ref<CustomTextInput> copper_;
    Ref<CustomTextInput> gold_;
    Ref<TextField> blessing_;
    Ref<DisplayObject> faceButton_;
    Ref<Sprite> faces_;
    Ref<CustomVScrollPane> pane_;
    std::vector<Ref<MarryTextField>> entries_;
};

} // namespace korivan
