/*
 * Fills a prompt with a text and two buttons and acts on the player's pick. `show` gets the
 * pop-up, sets its text and rebuilds the buttons, so text and callbacks belong to the latest call.
 * A button closes the prompt and runs its callback; a known link becomes a walking target sent
 * over the bus as `FIND_ELEMENT`, and closes the prompt too.
 */
#include "game/practice/view/GoOffLine.hpp"

#include "core/GameDispatcher.hpp"
#include "game/quests/events.hpp"
#include "platform/Random.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <array>

namespace korivan {
namespace {

constexpr Point kSize{400, 110};
constexpr double kMargin = 8;
constexpr double kButtonGap = 20;

constexpr int kMainCity = 300;
constexpr int kMainCityMonster = 10;
constexpr FindVo kGoddessGarden{.type = FindVo::kNearTile, .sceneId = 705, .x = 39, .y = 74};
constexpr std::array<std::pair<int, int>, 5> kMainCityTiles{
    {{52, 113}, {62, 106}, {70, 113}, {60, 121}, {59, 113}}};

// Links 1 and 2 draw one of the five main city tiles at random, 3 names a monster in that scene
// and 4 the fixed tile in scene 705. Other text gives no target, and the click then just closes
// the prompt.
std::optional<FindVo> targetOf(std::string_view link) {
    if (link == "1" || link == "2") {
        const auto [x, y] = kMainCityTiles.at(Random::getInstance().below(kMainCityTiles.size()));
        return FindVo{.type = FindVo::kNearTile, .sceneId = kMainCity, .x = x, .y = y};
    }
    if (link == "3") {
        return FindVo{.type = FindVo::kMonster, .sceneId = kMainCity, .npcId = kMainCityMonster};
    }
    return link == "4" ? std::optional(kGoddessGarden) : std::nullopt;
}

} // namespace

Ref<GoOffLine> GoOffLine::show(std::string_view htmlText, const Callback<>& goFunction,
                               const Callback<>& closeFunction, std::string_view goLabel,
                               std::string_view closeLabel) {
    const auto prompt = PopUpManager::createPopUp<GoOffLine>();
    prompt->text_->setHtmlText(htmlText);
    prompt->buttons_->removeChildren();
    // The gap is centred on the width: the left button ends at (400 - 20) / 2 = 190 and the right
    // one starts at (400 + 20) / 2 = 210.
    prompt->addChoice(goLabel, (kSize.x - kButtonGap) / 2 - ButtonSpec{}.width, goFunction);
    prompt->addChoice(closeLabel, (kSize.x + kButtonGap) / 2, closeFunction);
    return prompt;
}

GoOffLine::GoOffLine() {
    placeSymbol(*this, "commonSubBG", 0, 0, kSize.x, kSize.y);
    text_ =
        addHtmlLabel(*this, "", {.y = kMargin, .width = kSize.x, .align = TextAlign::Center, .wrap = true},
                     {this, &GoOffLine::followLink});
    buttons_ = place<Sprite>(*this, 0, kSize.y - kMargin - ButtonSpec{}.height);
    // Drawn for the design screen, as the questions beside it are, and as large as they stand on this one.
    AssetManagement::scaleDisPlay(*this);
}

void GoOffLine::addChoice(std::string_view label, double x, const Callback<>& action) {
    // The callback is captured by value, as the caller's reference need not outlive `show`. The
    // prompt is closed before the call, so an action that shows it again does not have it closed
    // behind it.
    addButton(*buttons_, std::string(label), {.x = x}, {this, [this, action] {
                                                            PopUpManager::removePopUp(this);
                                                            action();
                                                        }});
}

void GoOffLine::followLink(const TextEvent& link) {
    link.stopPropagation();
    if (const std::optional<FindVo> target = targetOf(link.text)) {
        GameDispatcher::getInstance().dispatchEvent(EventName::FIND_ELEMENT, *target);
    }
    PopUpManager::removePopUp(this);
}

} // namespace korivan
