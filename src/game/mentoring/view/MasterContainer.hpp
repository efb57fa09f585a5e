/// The sect tab of the mentoring window: the own master, the members of the sect, and reporting grades,
/// the masters board and leaving the sect.
#pragma once

#include "game/mentoring/view/SectPage.hpp"

namespace korivan {

struct SCMD27010;

class MasterContainer : public SectPage {
public:
    MasterContainer();

    void updateMasterInfo(const SCMD27010& master);
    void updateMasterList();

private:
    bool allowsMenuFor(const MasterVo& member) const override;
    void quit();
};

} // namespace korivan
