/// A gift row of the welfare page: the gift's name, time, picture, what it holds, and the buttons that lead
/// to it.
#pragma once

#include "base/Event.hpp"
#include "base/geometry.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/DailyItemView.hpp"

#include <optional>

namespace korivan {

class DailyTaskVo;
class PicLoadingContent;

struct GiftItemLink {
    int typeId = 0;
    Point stagePoint{};
};

class DailyDetailInfoView : public DailyItemView {
public:
    /// Raised on the row when an item link of its text is tapped.
    static constexpr Event<GiftItemLink> TxtLinkClick{"txtLinkClick"};
    static constexpr double kWidth = 700;
    static constexpr double kHeight = 112;

    explicit DailyDetailInfoView(const Ref<DailyTaskVo>& entry);

    /// Turns the button of a claimed gift into a disabled "已领取".
    void setBtnState(const SCMD15091& states);
    const Ref<DailyTaskVo>& entry() const { return entry_; }
    double width() const override { return kWidth; }
    double height() const override { return kHeight; }

    /// "<font color='…'><a href='event:24000'><u>名字</u></a></font> x5 ; …".
    static std::string phaseTxt(std::string_view intruceInfo);
    /// A label without its bracketed parts.
    static std::string withoutBrackets(std::string_view label);

private:
    std::string description() const;
    void operate(int position);

    Ref<DailyTaskVo> entry_;
    std::optional<SCMD15091> states_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> time_;
    Ref<PicLoadingContent> picture_;
    Ref<CustomTextfield> description_;
    Ref<CustomButton> buttons_[2];
};

} // namespace korivan
