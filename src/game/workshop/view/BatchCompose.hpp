/// The dialog that composes one formula several times in one request: as many times as the bag's materials
/// allow, or fewer.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class CustomNumericStepper;
class CustomTextfield;

class BatchCompose : public PopContainer {
public:
    BatchCompose();

    void setFomula(int formulaId, const std::string& category, const std::string& subCategory);

    int formulaId() const { return formulaId_; }
    /// What the materials allow; copper is the server's to judge.
    int maximum() const { return maximum_; }
    const Ref<CustomNumericStepper>& count() const { return count_; }

private:
    void compose();

    int formulaId_ = 0;
    int maximum_ = 0;
    Ref<CustomTextfield> name_;
    Ref<CustomNumericStepper> count_;
    Ref<CustomTextfield> maximumText_;
};

} // namespace korivan
