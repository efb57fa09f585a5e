/// Role creation: one of six avatars, a name, and the request that creates the role.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class LoginWait;
class MovieClip;
class SimpleButton;
class TextField;
struct HttpResponse;

class LoginViewLite : public Sprite {
public:
    void initView();
    /// In the hint box, next to the name field.
    void showErrorMsg(std::string_view text);
    void dispose() override;

private:
    struct Avatar {
        /// The column of the art, from 1 to 3.
        int careerDigit = 1;
        /// 1 male, 2 female.
        int sex = 1;

        /// The two digits by which the art knows it.
        std::string key() const;
        bool operator==(const Avatar&) const = default;
    };

    static std::vector<Avatar> allAvatars();
    Ref<MovieClip> clipOf(Avatar avatar) const;
    void hookControls();
    void selectRoleHandler(Avatar avatar);
    void drawName();
    void showHint(std::string_view text);
    void onNameTap();
    void onNameKey(const KeyboardEvent& event);
    void createRoleOK();
    void onRegist(const std::string& name);
    void completeHandler(const HttpResponse& response);
    void refuse(std::string_view reason);
    void setBusy(bool busy);

    Ref<Sprite> art_;
    Ref<TextField> nameInput_;
    Ref<SimpleButton> createButton_;
    Ref<Sprite> hints_;
    Ref<LoginWait> wait_;
    Avatar choice_;
    bool isBusy_ = false;
};

} // namespace korivan
