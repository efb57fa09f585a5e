/// The donation window: copper into the guild's funds, in one of five grades.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomComboBox;

class DonateView : public PopContainer {
public:
    DonateView();

    /// The grade chosen, 1 to 5.
    int grade() const;

private:
    void donate();

    Ref<CustomComboBox> grades_;
};

} // namespace korivan
