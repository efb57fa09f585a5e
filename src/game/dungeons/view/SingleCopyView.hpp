/// The window of the solo story Korivan传说: the column of fifteen chapters, the chosen chapter's page, the
/// reward of each grade with the chapter's medal, the start button and shortcuts to a higher fight value.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CopyButton;
class CustomTextfield;
class ITipHelper;
class ScoreButton;
struct SCMD35011;

class SingleCopyView : public PopContainer {
public:
    static constexpr int kVisibleChapters = 4;
    static constexpr double kRowPitch = 97;

    SingleCopyView();
    ~SingleCopyView() override;

    /// Showing it asks for the chosen chapter's page.
    void setIsPop(bool shown) override;
    void updateCopy(const SCMD35011& page);
    void updateSingleScore(int key, int grade);
    void setMaxCopy(int key);

    int currentCopy() const { return currentCopy_; }
    int maxCopy() const { return maxCopy_; }
    const std::array<Ref<CopyButton>, 15>& copyList() const { return copyList_; }
    const std::array<Ref<ScoreButton>, 6>& scoreList() const { return scoreList_; }
    const Ref<Sprite>& copyContainer() const { return copyContainer_; }
    const Ref<CustomTextfield>& title() const { return title_; }
    const Ref<CustomTextfield>& text() const { return txt_; }
    const Ref<Sprite>& medalButton() const { return btn_; }
    const Ref<ITipHelper>& medalTips() const { return btnTips_; }

private:
    void keepCloseButtonOnStage();
    void choose(CopyButton& button);
    void start();
    void scrollUp();
    void scrollDown();
    void scroll(const Ref<CopyButton>& entering, bool upwards);
    void claim(ScoreButton& button);
    void unlockNext(int key);
    int listPosition(int key) const;
    int firstVisible() const;

    std::array<Ref<CopyButton>, 15> copyList_{};
    std::array<Ref<ScoreButton>, 6> scoreList_{};
    Ref<Sprite> copyContainer_;
    Ref<CustomTextfield> title_;
    Ref<CustomTextfield> txt_;
    Ref<Sprite> btn_;
    Ref<ITipHelper> btnTips_;
    int currentCopy_ = 30;
    int maxCopy_ = 0;
    double closeX_ = 0;
};

} // namespace korivan
