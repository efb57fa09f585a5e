/*
 * Builds the role creation screen and carries a single request from it to the server. A tap on an
 * avatar changes the stored choice, while the name lives only in the text field until it is
 * needed. The create button and the Enter key meet in createRoleOK, which checks the name, makes
 * the view busy and sends. The reply either stores the new role's id and announces CREATE_SUC, or
 * goes through refuse, which frees the controls and shows the reason. initView must come first,
 * because it fills the references to the art that dispose empties again.
 */
#include "game/login/view/LoginViewLite.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "display/MovieClip.hpp"
#include "display/SimpleButton.hpp"
#include "display/text/TextField.hpp"
#include "game/login/events.hpp"
#include "game/login/loginRequests.hpp"
#include "game/login/roleNames.hpp"
#include "game/login/view/LoginWait.hpp"
#include "game/login/view/loginToast.hpp"
#include "game/session/refresh.hpp"
#include "platform/Input.hpp"
#include "platform/Random.hpp"
#include "ui/DisplayObjectManager.hpp"
#include "ui/place.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/alertBeforeGameView.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

/// The careers that the three pairs of avatars create.
constexpr std::array kCareers{1, 4, 3};
constexpr int kCareerCount = static_cast<int>(kCareers.size());
constexpr int kMale = 1;
constexpr int kFemale = 2;
/// A new role belongs to no camp yet.
constexpr const char* kNoRealm = "100";

constexpr int kChosenFrame = 1;
constexpr int kPlainFrame = 2;
constexpr double kHintGap = 8;

/// The ticket of the login is no longer the server's, as after the server has lost the session.
constexpr int kNotVerified = -5;

constexpr std::array kRefusals{
    CodeText{0, "失败"},          CodeText{-1, "服务器号错误"}, CodeText{-2, "阵营错误"},
    CodeText{-3, "职业错误"},     CodeText{-4, "性别错误"},     CodeText{kNotVerified, "验证错误"},
    CodeText{-6, "角色名已存在"}, CodeText{-7, "非法字符"},
};

} // namespace

// Column 2 with sex 2 gives "22", so clipOf looks for the child "__role22" and the showcase goes
// to its frame "role22".
std::string LoginViewLite::Avatar::key() const {
    return fmt::format("{}{}", careerDigit, sex);
}

std::vector<LoginViewLite::Avatar> LoginViewLite::allAvatars() {
    std::vector<Avatar> avatars;
    for (int digit = 1; digit <= kCareerCount; ++digit) {
        avatars.push_back({digit, kMale});
        avatars.push_back({digit, kFemale});
    }
    return avatars;
}

Ref<MovieClip> LoginViewLite::clipOf(Avatar avatar) const {
    return art_->child<MovieClip>("__role" + avatar.key());
}

void LoginViewLite::initView() {
    art_ = placeSymbol<Sprite>(*this, "createMc");
    nameInput_ = art_->child<TextField>("__nameInput");
    createButton_ = art_->child<SimpleButton>("__intobtn");
    hints_ = art_->child<Sprite>("__hints");
    hints_->setTouchable(false);
    wait_ = make<LoginWait>();

    drawName();
    Random& random = Random::getInstance();
    selectRoleHandler({random.between(1, kCareerCount), random.between(kMale, kFemale)});
    showHint("点此进入游戏");
    hookControls();
}

void LoginViewLite::hookControls() {
    for (const Avatar avatar : allAvatars()) {
        const Ref<MovieClip> clip = clipOf(avatar);
        // With its children deaf to the mouse, the clip takes a tap as a whole, whichever inner
        // part is hit.
        clip->setMouseChildren(false);
        clip->setButtonMode(true);
        onTap(clip, {this, [this, avatar] { selectRoleHandler(avatar); }});
    }
    onTap(art_->child("__autoFillName"), {this, &LoginViewLite::drawName});
    onTap(createButton_, {this, &LoginViewLite::createRoleOK});
    nameInput_->addEventListener(MouseEvent::CLICK, this, &LoginViewLite::onNameTap);
    nameInput_->addEventListener(KeyboardEvent::KEY_DOWN, this, &LoginViewLite::onNameKey);
    // An input method enters text without a key press.
    nameInput_->addEventListener(TextField::CHANGE, this, [this] { hints_->setVisible(false); });
}

// Passes over all six clips, so that exactly one shows the chosen frame whatever was chosen
// before. The text in the name field stays as it is, even when the sex changes.
void LoginViewLite::selectRoleHandler(Avatar avatar) {
    choice_ = avatar;
    for (const Avatar other : allAvatars()) {
        clipOf(other)->gotoAndStop(other == avatar ? kChosenFrame : kPlainFrame);
    }
    // The large picture and the career's description, if the art has them.
    if (const auto showcase = art_->findChild<MovieClip>("__showcase")) {
        showcase->gotoAndStop("role" + avatar.key());
    }
}

void LoginViewLite::drawName() {
    nameInput_->setText(getAutoFillName(choice_.sex == kFemale));
}

void LoginViewLite::showHint(std::string_view text) {
    hints_->child<TextField>("__txt")->setText(text);
    hints_->setVisible(true);
}

// The bounds are measured in art_, the parent of the hint box, so they can be used directly for
// its position. A field whose top is at 300 puts the box at 292, centred on the field.
void LoginViewLite::showErrorMsg(std::string_view text) {
    showHint(text);
    // The box is drawn round the tip of its pointer.
    const Rect field = nameInput_->getBounds(*art_);
    hints_->move(field.center().x, field.top() - kHintGap);
}

// Takes its own listener off, so the prompt comes up on the first tap only and later taps do not
// cover what the player is typing.
void LoginViewLite::onNameTap() {
    nameInput_->removeEventListener(MouseEvent::CLICK, this, &LoginViewLite::onNameTap);
    showErrorMsg("请输入角色名");
}

void LoginViewLite::onNameKey(const KeyboardEvent& event) {
    // Hidden before the Enter check, so that a fault which createRoleOK shows for this same key
    // press stays visible.
    hints_->setVisible(false);
    if (event.keyCode == KeyCode::ENTER) {
        createRoleOK();
    }
}

void LoginViewLite::createRoleOK() {
    // The disabled button does not stop the Enter key, which also leads here. Without this check a
    // second request could go out while the first is under way.
    if (isBusy_) {
        return;
    }
    const std::string name = nameInput_->text();
    if (const std::optional<std::string> fault = nameCheck(name)) {
        showErrorMsg(*fault);
        return;
    }
    setBusy(true);
    onRegist(name);
}

void LoginViewLite::onRegist(const std::string& name) {
    const Json& login = ConfigManager::getInstance().parameters;
    FormFields fields{
        {"accid", login["accid"].toString()},
        {"accname", login["accname"].toString()},
        {"sn", login["sn"].toString()},
        {"realm", kNoRealm},
        {"career", std::to_string(kCareers.at(static_cast<std::size_t>(choice_.careerDigit - 1)))},
        {"sex", std::to_string(choice_.sex)},
        {"name", name},
        {"ticket", login["ticket"].toString()},
        {"ac", "reg"},
        {"tstamp", login["tstamp"].toString()},
    };
    Instances::require<Http>().send(
        serverRequest(HttpRequest::Method::Get, "flash/reg.php", std::move(fields)),
        {.onComplete = {this, &LoginViewLite::completeHandler},
         .onError = {this, [this] { refuse(kConnectionFailedText); }}});
}

// The body is one number: a positive one is the id of the new role, and zero or less is a refusal.
// For example, 1024 is stored as roleId, while -6 shows the text for a name that exists already.
void LoginViewLite::completeHandler(const HttpResponse& response) {
    const int result = number::parseInt(response.text());
    if (result <= 0) {
        refuse(textOfCode(kRefusals, result));
        if (result == kNotVerified) {
            // No later try can pass with this login: the way on is a new one, from the server list.
            placeBeforeGameView(Alert::show(kRefreshText, "", Alert::kNotice, {this, [] { refreshGame(); }}));
        }
        return;
    }
    // The view stays busy until it is taken away: one role is enough.
    ConfigManager::getInstance().roleId = result;
    bubbleEvent(EventName::CREATE_SUC);
}

// dispose empties art_, so an answer that arrives after it does not touch the controls. The view
// must stop being busy before the message appears, or the player could read the reason but not try
// again.
void LoginViewLite::refuse(std::string_view reason) {
    if (art_) {
        setBusy(false);
        showErrorMsg(reason);
    }
}

// Going busy hides the hint, but becoming free leaves it alone; showing a message is up to the
// caller.
void LoginViewLite::setBusy(bool busy) {
    isBusy_ = busy;
    DisplayObjectManager::setEnbled(createButton_, !busy);
    if (busy) {
        hints_->setVisible(false);
        wait_->showOn(*this);
    } else {
        wait_->hide();
    }
}

void LoginViewLite::dispose() {
    removeFromParent();
    // wait_ is null if initView has never run.
    if (wait_) {
        wait_->hide();
    }
    removeChildren();
    art_.reset();
    nameInput_.reset();
    createButton_.reset();
    hints_.reset();
}

} // namespace korivan
