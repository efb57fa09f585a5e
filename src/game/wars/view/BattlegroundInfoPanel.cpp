/*
 * Builds three flag buttons and two stronghold buttons whose taps dispatch an event carrying a
 * type number, and shows which guild holds the advanced stronghold. The constructor makes the
 * buttons through addIcon, which also keeps hold of the advanced stronghold's tooltip. updateInfo
 * and clearHolder later rewrite the holder label and that tooltip together, so the two agree. The
 * tooltip's text is stored in the panel as well, so that it can be read back.
 */
#include "game/wars/view/BattlegroundInfoPanel.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Graphics.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/ArtRequest.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/wars/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::string_view kUnowned = "高级据点";
constexpr std::string_view kUnownedTip = "高级据点未被占领";
constexpr double kFlagScale = 0.2;
constexpr double kStrongholdScale = 0.3;
/// Where the words beside each stronghold stand in the panel: a tap on them goes to their stronghold. The
/// advanced stronghold's words stop short of the public stronghold's picture, which begins at x 94.
constexpr Rect kPublicWords{130, 75, 70, 20};
// Ends at 35 + 57 = 92, short of that picture, although the holder label itself is 90 wide and
// runs on to 125.
constexpr Rect kHolderWords{35, 70, 57, 40};

} // namespace

BattlegroundInfoPanel::BattlegroundInfoPanel() {
    setName("battlegroundInfoPanel");
    graphics().beginFill(0x000000, 0.6).drawRect(0, 0, 200, 120);
    // The order in which the animations are asked for.
    addIcon({"whiteFlag", 95, 60, "e01", kFlagScale, "白色/紫色战旗", true, 1});
    addIcon({"greenFlag", 25, 60, "e02", kFlagScale, "绿色战旗", true, 2});
    addIcon({"blueFlag", 165, 60, "e03", kFlagScale, "蓝色战旗", true, 3});
    const Ref<Sprite> publicStronghold =
        addIcon({"publicStronghold", 120, 115, "f01", kStrongholdScale, "您可以交内丹/旗到此据点", false, 2});
    // Strongholds number their types apart from the flags, so 1 and 2 occur in both groups; the
    // boolean before the type decides which event carries it.
    const Ref<Sprite> advancedStronghold =
        addIcon({"advancedStronghold", 25, 115, "f02", kStrongholdScale, kUnownedTip, false, 1});
    holder_ = addHtmlLabel(*this, kUnowned, {.x = 35, .y = 70, .width = 90, .size = 12, .name = "holder"});
    holder_->setHeight(40);
    holder_->setMouseEnabled(false);
    addLabel(*this, "公共据点", {.x = 130, .y = 75, .width = 70, .size = 12, .name = "public"})
        ->setMouseEnabled(false);
    // The labels take no tap of their own; the player who taps a stronghold's name means the stronghold.
    reachByItsWords(*publicStronghold, kPublicWords);
    reachByItsWords(*advancedStronghold, kHolderWords);
    AssetManagement::scaleDisPlay(*this);
}

// Defined here because the header only forward-declares the classes its Ref members point to.
BattlegroundInfoPanel::~BattlegroundInfoPanel() = default;

void BattlegroundInfoPanel::reachByItsWords(Sprite& button, Rect words) {
    // A fill of alpha 0 is invisible but still counts as part of the button for taps. The words
    // come in panel coordinates and are shifted into the button's own: for the public stronghold
    // at (120, 115), words at (130, 75) become (10, -40).
    button.graphics()
        .beginFill(0x000000, 0)
        .drawRect(words.x - button.x(), words.y - button.y(), words.width, words.height);
}

Ref<Sprite> BattlegroundInfoPanel::addIcon(const Icon& icon) {
    const Ref<Sprite> button = place<Sprite>(*this, icon.x, icon.y);
    button->setName(std::string(icon.name));
    button->setButtonMode(true);
    const Ref<ArtClip> clip = button->add<ArtClip>();
    clip->setScaleX(icon.scale);
    clip->setScaleY(icon.scale);
    clip->loopArt(mapPackageUrl("battleground/" + std::string(icon.art)), ArtLife::Permanent);
    const Ref<TipHelps> tips = ToolTipManager::getInstance().setToolTip(button, std::string(icon.tip));
    // updateInfo and clearHolder use holderTip_ without a check, so an icon of exactly this name
    // has to be added in the constructor.
    if (icon.name == "advancedStronghold") {
        holderTip_ = tips;
        holderTipText_ = std::string(icon.tip);
    }
    // Copied out because the icon is a temporary of the caller and is gone by the time a tap runs
    // the handler.
    const int type = icon.type;
    const bool flag = icon.flag;
    onTap(button, {this, [type, flag] {
                       bus().dispatchEvent(flag ? EventName::BATTLEGROUND_AUTO_TAKE_FLAG
                                                : EventName::BATTLEGROUND_AUTO_TURN_IN,
                                           type);
                   }});
    return button;
}

void BattlegroundInfoPanel::updateInfo(int /*zone*/, const std::string& guildName) {
    // Only the text put into markup is escaped; the comparison below needs the raw name, or a
    // guild with a markup character in its name would never match.
    const std::string name = text::escapeMarkup(guildName);
    holder_->setHtmlText(StringTool::changeTxt("高级据点\n<font color='#fcf300'>{0}</font>", name));
    // An empty holder name never counts as the player's own guild, even when the player's guild
    // name is empty too.
    holderTipText_ =
        !guildName.empty() && guildName == ownRole().bangName()
            ? "<font color='#90e645'>当前高级据点属于您所在的帮派</font>"
            : StringTool::changeTxt("高级据点由<font color='#ff0000'>【{0}】</font>帮派所占领", name);
    holderTip_->setTips(holderTipText_);
}

void BattlegroundInfoPanel::clearHolder() {
    holder_->setHtmlText(kUnowned);
    holderTipText_ = std::string(kUnownedTip);
    holderTip_->setTips(holderTipText_);
}

std::string BattlegroundInfoPanel::holderLabel() const {
    return holder_->text();
}

std::string BattlegroundInfoPanel::holderTip() const {
    return holderTipText_;
}

} // namespace korivan
