/// The first screen after the logo: the channel login or the account form, and then the server list.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;
class HttpTransfer;
class LoginWait;
class MovieClip;
class ServersPanel;
class TextField;
struct HttpResponse;
struct SdkLoginResult;

/// `WebLogin` takes over where the player has chosen a server.
class LoginBoard : public Sprite {
public:
    /// Starts the second step with the number of the chosen server.
    void setLogin(Callback<int> login) { login_ = std::move(login); }

    /// What the first step was sent with, on the account form.
    const std::string& accountName() const { return accountName_; }
    const std::string& password() const { return password_; }

    /// On the account form, asks for the servers at once with the name and password that the device
    /// remembers, if it has both; the store's login does so by itself.
    void enterWithRemembered();
    /// Says that the server could not be reached, and lets the player try again.
    void showConnectionFailure();
    /// Takes the wait animation away.
    void removedenglu();
    void dispose() override;

    /// Empty until the first server list has arrived.
    Ref<ServersPanel> serversMC;

protected:
    void init() override;

private:
    void setUpForm();
    void setUpScaleMode();
    void modeClick();
    void randomClick();
    void onFormKey(const KeyboardEvent& event);
    void intoServerHandler();

    void addLoginButton();
    void initHandler();
    void loginSDKHandler(const SdkLoginResult& result);
    void askChannelForServers();

    void loaded(const HttpResponse& response);
    void offerAnotherTry();
    void intoHandler();
    void returnToCreateHandler();

    Ref<Sprite> form_;
    Ref<TextField> nameInput_;
    Ref<TextField> pwdInput_;
    Ref<MovieClip> modeToggle_;
    Ref<DisplayObject> title_;
    Ref<CustomButton> loginButton_;
    Ref<LoginWait> wait_;
    Weak<HttpTransfer> firstStep_;
    Callback<int> login_;
    std::string accountName_;
    std::string password_;
};

} // namespace korivan
