/// A pop-up with a text and a column of options, of which the player ticks at most one.
#pragma once

#include "base/Instances.hpp"
#include "ui/windows/PopContainer.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextfield;

struct ChooseAlertItemVo {
    std::string label{};
    /// The caller's own code for the option.
    int moneyType = 0;
};

struct ChooseAlertVo {
    /// Markup.
    std::string info{};
    /// Without any, the pop-up is a plain text box.
    std::vector<ChooseAlertItemVo> chooseArr{};
};

/// There is one: showing it again replaces its content and drops the earlier callbacks.
class ChooseAlert : public PopContainer, public Single<ChooseAlert> {
public:
    static constexpr int kNoOption = -1;

    /// A button hides the pop-up and then calls back with the ticked option. The style, 1 to 4, sets the
    /// size.
    static void show(const ChooseAlertVo& content, std::string_view title = "提示",
                     const Callback<int>& onOk = {}, const Callback<int>& onCancel = {}, int style = 1);

    ChooseAlert();

    int currentClickIndex = kNoOption;

private:
    void layOut(const ChooseAlertVo& content, Point size);
    void tick(int index);
    void answer(Callback<int> callback);

    Ref<CustomTextfield> info_;
    std::vector<Ref<CustomCheckBox>> options_;
    Ref<CustomButton> ok_;
    Ref<CustomButton> cancel_;
    Callback<int> onOk_;
    Callback<int> onCancel_;
};

} // namespace korivan
