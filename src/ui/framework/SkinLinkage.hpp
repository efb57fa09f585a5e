/// The symbols of the framework's default skins; each may be replaced.
#pragma once

#include "base/Instances.hpp"

#include <string>

namespace korivan::framework {

class SkinLinkage : public Object, public Single<SkinLinkage> {
public:
    /// Puts every name back to its default.
    void setDefealtSkin() { *this = SkinLinkage(); }

    std::string skinTitleWindow = "SkinTitleWindow";
    std::string skinAlert = "SkinTitleWindow2";
    std::string skinButton = "SkinButton";
    std::string skinCheckBox = "SkinCheckBox";
    std::string skinComboBox = "SkinComboBox";
    std::string skinNumberStepper = "SkinNumberStepper";
    std::string skinRadioButton = "SkinRadioButton";
    std::string skinScrollBar = "SkinScrollBar";
    std::string skinTextArea = "SkinTextArea";
    std::string skinTextInput = "SkinTextInput";
    std::string skinTooltip = "SkinTooltip";
};

} // namespace korivan::framework
