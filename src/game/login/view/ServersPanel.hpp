/// The choice of the game server: recommended and own servers on one page, and all of them on another.
#pragma once

#include "display/Sprite.hpp"
#include "game/login/ServerList.hpp"

namespace korivan {

class CustomButton;
class TextField;

class ServersPanel : public Sprite {
public:
    ServersPanel();

    /// Starts on the first page, with the first own server chosen, or else the first recommended one.
    void setData(ServerList list);
    /// The number of the server chosen on the page that is shown; 0 is none.
    int currSelected() const;
    /// Copies the chosen server into the configuration. False, with nothing changed, when the list lacks it.
    bool initIpAndPorts() const;

    Ref<DisplayObject> enterBtn;
    Ref<DisplayObject> returnBtn;

private:
    using Buttons = std::vector<Ref<CustomButton>>;

    Ref<CustomButton> addServerButton(Sprite& page, const std::string& name, int column, int row,
                                      const Callback<>& onClick);
    /// The number of the server that a button of the first page stands for.
    std::optional<int> shortlistedAt(int button) const;
    void onBtnClick1(int button);
    void onBtnClick2(int button);
    void onClickChangeBtn();
    void onClickChangePage(int step);
    void showPage(bool all);
    void updatePage1();
    void updatePage2();
    int lastPage() const;

    ServerList list_;
    Ref<Sprite> shortlistPage_;
    Ref<Sprite> allPage_;
    Ref<TextField> pageLabel_;
    Buttons shortlistButtons_;
    Buttons allButtons_;
    /// The choices: a button of the first page, and a position in the full list.
    std::optional<int> shortlistChoice_;
    int allChoice_ = 0;
    int page_ = 0;
};

} // namespace korivan
