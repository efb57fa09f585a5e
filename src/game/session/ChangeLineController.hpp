/// Takes the server's list of lines and moves the session to the only one, or to the player's choice.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ChangeLineView;
struct SCMD60000;
struct ServerVo;

class ChangeLineController : public Controller, public Single<ChangeLineController> {
protected:
    void init() override;

private:
    void onChangeRequest();
    void handler60000(const SCMD60000& reply);
    void toggleWindow();
    void onSelect(const ServerVo& line);
    void selectServer(const ServerVo& line);

    Ref<ChangeLineView> view_;
};

} // namespace korivan
