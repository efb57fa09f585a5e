/// One cell of a workshop panel's candidate or material list: the item's picture, its name in its quality's
/// colour, and a line that depends on the operation.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class GoodInfo;

class BuildGood : public Sprite {
public:
    static constexpr double kWidth = 160;
    static constexpr double kHeight = 55;

    /// 0 the candidate list, 1 the material list.
    explicit BuildGood(int postion);

    /// Shows a copy of the record for the category; null is ignored.
    void setData(const Ref<GoodInfo>& record, int category);
    /// The cell's own copy, whose count the panels lower by what is placed.
    const Ref<GoodInfo>& data() const { return data_; }
    /// Copies the record and shows it again; null is ignored.
    void setRecord(const Ref<GoodInfo>& record);
    void updateNumber();
    bool isGray() const { return isGray_; }
    void setGrey(bool grey);

    double width() const override;
    double height() const override { return kHeight; }

    const int postion;

private:
    void askForDetail();

    Ref<GoodInfo> data_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> status_;
    Ref<CustomTextfield> count_;
    Ref<Sprite> picture_;
    Ref<DisplayObject> background_;
    int category_ = 0;
    bool isGray_ = false;
};

} // namespace korivan
