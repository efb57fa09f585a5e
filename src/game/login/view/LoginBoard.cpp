/*
 * Leads the player through the first login step, by account form or store channel, to a chosen
 * server. `init` sets up the form and, where there is a channel, hides it and starts the channel
 * instead. Both ways send step 1 and meet in `loaded`, which either offers another try or fills
 * the servers panel. From there `intoHandler` hands the selected number to `login_`, which must
 * have been set by then. `wait_` shows while an answer is due, and `removedenglu` hides it.
 */
#include "game/login/view/LoginBoard.hpp"

#include "base/number.hpp"
#include "core/ConfigManager.hpp"
#include "core/LocalDB.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/login/Funnel.hpp"
#include "game/login/channel/PlatformManager.hpp"
#include "game/login/loginRequests.hpp"
#include "game/login/view/LoginWait.hpp"
#include "game/login/view/ServersPanel.hpp"
#include "game/login/view/loginToast.hpp"
#include "platform/Input.hpp"
#include "platform/Random.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

// The replies of the first step that are not a server list.
constexpr double kWrongPassword = 1;
constexpr double kRefused = 2;

// These texts are stored and compared again at later starts, so a changed one would no longer
// match a stored choice.
constexpr const char* kExactFit = "EXACT_FIT";
constexpr const char* kNoScale = "NO_SCALE";
constexpr int kExactFitFrame = 1;
constexpr int kNoScaleFrame = 2;
/// The one screen on which a first start chooses the exact fit.
constexpr AssetManagement::Size kExactFitScreen{1280, 720};

constexpr int kSixDigitsMin = 100'000;
constexpr int kSixDigitsMax = 999'999;

} // namespace

void LoginBoard::init() {
    title_ = placeSymbol(*this, "loginTitle");
    form_ = placeSymbol<Sprite>(*this, "LoginMc");
    wait_ = make<LoginWait>();
    setUpForm();
    if (PlatformManager::hasChannel()) {
        form_->setVisible(false);
        addLoginButton();
        // `initHandler` runs when the kit is ready, and again on each tap of the login button.
        PlatformManager::initialize({this, &LoginBoard::initHandler});
    }
}

void LoginBoard::setUpForm() {
    nameInput_ = form_->child<TextField>("__nameInput");
    nameInput_->setRestrict("a-zA-Z0-9");
    nameInput_->setText(LocalDB::readName());
    pwdInput_ = form_->child<TextField>("__pwdInput");
    // The range from `!` to `~` is printable ASCII without the space.
    pwdInput_->setRestrict("!-~");
    pwdInput_->setDisplayAsPassword(true);
    pwdInput_->setText(LocalDB::readPwd());
    pwdInput_->addEventListener(TextField::CHANGE, this, [this] { pwdInput_->setDisplayAsPassword(true); });
    form_->addEventListener(KeyboardEvent::KEY_DOWN, this, &LoginBoard::onFormKey);
    onTap(form_->child("__intobtn"), {this, &LoginBoard::intoServerHandler});

    const Ref<DisplayObject> randomButton = form_->child("btn_registration");
    // `randomClick` overwrites the stored name and password, so it is offered only where no name
    // was stored when the form was set up.
    randomButton->setVisible(LocalDB::readName().empty());
    onTap(randomButton, {this, &LoginBoard::randomClick});
    setUpScaleMode();
}

void LoginBoard::setUpScaleMode() {
    const bool suitsScreen = AssetManagement::stageWidth() == kExactFitScreen.width &&
                             AssetManagement::stageHeight() == kExactFitScreen.height;
    const std::string stored = LocalDB::readmode();
    // A stored choice wins. Without one, a stage of 1280 by 720 gets the exact fit and one of 1920
    // by 1080 does not. The outcome is stored, so it also holds at later starts on another stage
    // size.
    const bool isExactFit = stored == kExactFit || (suitsScreen && stored != kNoScale);
    LocalDB::writemode(isExactFit ? kExactFit : kNoScale);

    modeToggle_ = form_->child<MovieClip>("changemode");
    modeToggle_->gotoAndStop(isExactFit ? kExactFitFrame : kNoScaleFrame);
    modeToggle_->setMouseChildren(false);
    modeToggle_->setButtonMode(true);
    onTap(modeToggle_, {this, &LoginBoard::modeClick});
}

void LoginBoard::modeClick() {
    // The frame on show is the toggle's state. A click changes that frame and the stored mode,
    // nothing else.
    const bool toExactFit = modeToggle_->currentFrame() != kExactFitFrame;
    modeToggle_->gotoAndStop(toExactFit ? kExactFitFrame : kNoScaleFrame);
    LocalDB::writemode(toExactFit ? kExactFit : kNoScale);
}

void LoginBoard::randomClick() {
    Random& random = Random::getInstance();
    const auto letter = static_cast<char>(random.between('a', 'x'));
    // The number is not padded, so `k` and 4821 give `k4821`. The password has six digits, as its
    // range starts at 100000.
    const std::string name = letter + std::to_string(random.between(0, kSixDigitsMax));
    const std::string password = std::to_string(random.between(kSixDigitsMin, kSixDigitsMax));
    LocalDB::writeName(name);
    LocalDB::writePwd(password);
    LocalDB::save();
    nameInput_->setText(name);
    pwdInput_->setText(password);
    // This is the player's one chance to learn it; what they type themselves is hidden again.
    pwdInput_->setDisplayAsPassword(false);
}

void LoginBoard::enterWithRemembered() {
    // The form is hidden for a channel login and while the servers panel shows; in both cases the
    // remembered account must not be sent.
    if (form_->visible() && !nameInput_->text().empty() && !pwdInput_->text().empty()) {
        intoServerHandler();
    }
}

void LoginBoard::onFormKey(const KeyboardEvent& event) {
    // Without the repeat test, a held key would cancel and resend the request over and over.
    if (event.keyCode == KeyCode::ENTER && !event.isRepeat && form_->visible()) {
        intoServerHandler();
    }
}

void LoginBoard::intoServerHandler() {
    const std::string name = nameInput_->text();
    const std::string password = pwdInput_->text();
    ConfigManager::getInstance().username = name;
    Funnel::sendStep(Funnel::Step::Account, name);
    LocalDB::writeName(name);
    LocalDB::writePwd(password);
    LocalDB::save();
    if (name.empty() || password.empty()) {
        showLoginToast("账号密码不能为空，请输入您想要的账号密码，再进入游戏。");
        return;
    }
    // Copies of exactly what step 1 sends, untouched by later edits in the fields.
    accountName_ = name;
    password_ = password;
    wait_->showOn(*this);
    // A late answer to an earlier try would be about another account.
    if (firstStep_) {
        firstStep_->cancel();
    }
    firstStep_ = sendFirstLoginStep(
        kAccountLoginPath, {{"username", name}, {"step", "1"}, {"pwd", password}},
        {.onComplete = {this, &LoginBoard::loaded}, .onError = {this, &LoginBoard::showConnectionFailure}});
}

void LoginBoard::addLoginButton() {
    loginButton_ =
        addButton(*this, "登录游戏", {.x = 275, .y = 300, .width = 250, .height = 100, .style = 48},
                  {this, &LoginBoard::initHandler});
}

void LoginBoard::initHandler() {
    wait_->showOn(*this);
    // After a successful login the adapter ignores `sdkLogin`, so asking it again would leave the
    // wait on show with no answer to end it.
    if (PlatformManager::userId().empty()) {
        PlatformManager::login({this, &LoginBoard::loginSDKHandler});
    } else {
        // The store has let the user in already; it was the web API that failed.
        askChannelForServers();
    }
}

void LoginBoard::loginSDKHandler(const SdkLoginResult& result) {
    removedenglu();
    // After a failed store login the button is still on the board, and a tap on it tries again.
    if (result.result == SdkLoginResult::kSuccess) {
        askChannelForServers();
    }
}

void LoginBoard::askChannelForServers() {
    // Taken off so that it cannot be tapped while the request runs. `loginButton_` keeps it alive,
    // and `offerAnotherTry` puts it back after a failure.
    removeChild(loginButton_);
    firstStep_ = PlatformManager::intoServerHandler(
        {.onComplete = {this, &LoginBoard::loaded}, .onError = {this, &LoginBoard::showConnectionFailure}});
}

void LoginBoard::loaded(const HttpResponse& response) {
    // A reply that is just a number is a code: `1` means a wrong password. For a server list
    // `code` is empty, equals neither constant, and the text goes on to `ServerList::parse`.
    const std::optional<double> code = number::tryParse(response.text());
    if (code == kWrongPassword || code == kRefused) {
        showLoginToast(code == kWrongPassword ? "密码错误！！" : ".");
        offerAnotherTry();
        return;
    }
    std::optional<ServerList> list = ServerList::parse(response.text());
    if (!list) {
        showConnectionFailure();
        return;
    }
    // The panel is made once and refilled by later logins, so its tap handlers are attached only
    // once.
    if (!serversMC) {
        serversMC = add<ServersPanel>();
        onTap(serversMC->enterBtn, {this, &LoginBoard::intoHandler});
        onTap(serversMC->returnBtn, {this, &LoginBoard::returnToCreateHandler});
    }
    serversMC->setData(std::move(*list));
    serversMC->setVisible(true);
    form_->setVisible(false);
    title_->setVisible(false);
    removedenglu();
}

// Serves failures of step 1 and, through `WebLogin`, those of step 2.
void LoginBoard::showConnectionFailure() {
    offerAnotherTry();
    showLoginToast(kConnectionFailedText);
}

void LoginBoard::offerAnotherTry() {
    removedenglu();
    // Once there is a panel, step 2 may have failed, for which `intoHandler` had locked it.
    // Without one, a channel login gets its button back; the account form needs nothing, as it is
    // still visible.
    if (serversMC) {
        serversMC->setTouchable(true);
    } else if (loginButton_) {
        addChild(loginButton_);
    }
}

void LoginBoard::intoHandler() {
    if (!serversMC->initIpAndPorts()) {
        showLoginToast("请选择服务器");
        return;
    }
    wait_->showOn(*this);
    // Locked until `offerAnotherTry`, so that a second tap cannot send step 2 twice.
    serversMC->setTouchable(false);
    login_(serversMC->currSelected());
}

void LoginBoard::returnToCreateHandler() {
    form_->setVisible(true);
    title_->setVisible(true);
    // Hidden rather than removed, so that `loaded` can fill it again for the next account.
    serversMC->setVisible(false);
    removedenglu();
}

void LoginBoard::removedenglu() {
    wait_->hide();
}

void LoginBoard::dispose() {
    removedenglu();
    removeChild(serversMC);
    serversMC.reset();
    // Clears the password from the member and the field; what `LocalDB` has stored stays for the
    // next start.
    password_.clear();
    pwdInput_->setText("");
}

} // namespace korivan
