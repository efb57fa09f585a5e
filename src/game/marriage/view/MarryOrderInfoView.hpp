/// The banquets booked for a day.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
struct SCMD48021;

class MarryOrderInfoView : public PopContainer {
public:
    MarryOrderInfoView();

    /// Fills the list from the server's and shows it.
    void addText(const SCMD48021& reply);

private:
    Ref<CustomTextfield> date_;
    Ref<CustomVScrollPane> pane_;
};

} // namespace korivan
