/// A player's team in brief: the leader, the number of members and the team's name.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class TextField;
struct DetailedInfo;

class DetailedInfoView : public PopContainer {
public:
    DetailedInfoView();

    void setDetaileInfo(const DetailedInfo& info);

private:
    Ref<TextField> name_;
    Ref<TextField> count_;
    Ref<TextField> teamName_;
};

} // namespace korivan
