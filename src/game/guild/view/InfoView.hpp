/// The card of one guild: name, realm, level, members, chief, funds, experience and notice.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class TextArea;
struct SCMDGuildInfo;

class InfoView : public PopContainer {
public:
    InfoView();

    void updateInfo(const SCMDGuildInfo& info);
    void clearUp() {}

private:
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> realm_;
    Ref<CustomTextfield> level_;
    Ref<CustomTextfield> members_;
    Ref<CustomTextfield> chief_;
    Ref<CustomTextfield> money_;
    Ref<CustomTextfield> experience_;
    Ref<TextArea> notice_;
};

} // namespace korivan
