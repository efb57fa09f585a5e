/*
 * Offers the gardens as a column of buttons in a pop-up. A tap goes to `choose`, which raises the
 * event with the garden's scene id and then ends the pop-up; the link in the tip asks for the VIP
 * details through the shared dispatcher instead.
 */
#include "game/autofight/view/HangSelectSceneView.hpp"

#include "game/scene/events.hpp"
#include "game/shops/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

struct Garden {
    const char* label;
    int sceneId;
};

// The level is part of the label only; `choose` does not compare it with the player's.
constexpr Garden kGardens[] = {{"开天", 300},         {"荷园一（30级）", 120}, {"荷园二（30级）", 121},
                               {"芷园（40级）", 122}, {"梅园（50级）", 123},   {"竹园（60级）", 124}};

constexpr const char* kTip =
    "温馨提示：组队、成为<a href='event:openVip'><font color='#00ff00'><u>VIP</u></font></a>"
    "、使用经验符、灵力符，可以获得额外的大量经验及灵力，帮您更轻松地升级。";

constexpr double kButtonPitch = 30;

} // namespace

HangSelectSceneView::HangSelectSceneView() {
    setSize(220, 270);
    setImageTitle("__selectHangSceneTxt");
    placeSymbol(*this, "commonBg1", 10, 10, 200, 252);
    addHtmlLabel(*this, kTip, {.x = 15, .y = 18, .width = 176, .size = 12, .wrap = true},
                 {this, [this] { dispatcher.dispatchEvent(EventName::SHOW_UI_VIPDETAIL); }});
    ButtonSpec button{.x = 45, .y = 80, .width = 130, .height = 28, .style = 11};
    // Six buttons run from y 80 to 230 and end at 258, just inside the background, which ends at
    // 262. A seventh would need a taller window.
    for (const Garden& garden : kGardens) {
        addButton(*this, garden.label, button, {this, [this, id = garden.sceneId] { choose(id); }});
        button.y += kButtonPitch;
    }
    setHasCloseBtn(true);
}

void HangSelectSceneView::choose(int sceneId) {
    dispatchEvent(MapEvent::TRIGGER_EXIT, {.clickId = sceneId});
    setIsPop(false);
}

} // namespace korivan
