/// The choice of a camp, which a role makes once.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class ChooseTribalView;
struct CampChoice;
struct SCMD30080;

class CampChooser : public Controller {
protected:
    void init() override;

private:
    void openTribalPanel();
    void chooseTribal(const CampChoice& choice);
    void onChosen(const SCMD30080& reply);

    Ref<ChooseTribalView> chooseTribalView_;
};

} // namespace korivan
