/// The opening and closing dialogues of a solo story chapter: the screen darkened between two bands, the
/// speaker's portrait at the lower left and the line typed out beside it.
#pragma once

#include "base/Ref.hpp"
#include "display/Sprite.hpp"
#include "game/dungeons/SingleCopyModel.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class PicLoadingContent;
class Timer;

class SingleCopyDialog : public Sprite {
public:
    static constexpr double kTypingMs = 50;

    SingleCopyDialog();
    ~SingleCopyDialog() override;

    bool isPop() const { return isPop_; }
    void setIsPop(bool shown);
    void updateStart(int key, int step);
    void updateEnd(int key, int step);

    const Ref<CustomButton>& button() const { return btn_; }
    const Ref<CustomTextfield>& text() const { return txt_; }
    const Ref<PicLoadingContent>& portrait() const { return dialogBG_; }

private:
    void showLine(int key, int step, bool opening);
    void placeText(bool opening);
    void typeOne();
    std::string speakerLine(const std::string& shown) const;
    void onTap();
    void onResize();
    void stopTyping();

    Ref<Sprite> totalBG_;
    Ref<Sprite> upBG_;
    Ref<Sprite> downBG_;
    Ref<PicLoadingContent> dialogBG_;
    Ref<CustomTextfield> txt_;
    Ref<CustomButton> btn_;
    Ref<Timer> setInterval_;
    bool isPop_ = false;
    bool isStart_ = false;
    bool isEnd_ = false;
    int lev_ = 0;
    int step_ = 0;
    std::optional<SpeakVo> vo_;
    std::u16string charList_;
    std::u16string str_;
};

} // namespace korivan
