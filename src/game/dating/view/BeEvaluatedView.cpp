/*
 * Shows the partner's verdict on the player under a line made of the partner's name and a caption.
 * setvo fills the labels and can run again for another evaluation. The confirm button and windows
 * that close the others both hide the view, and CLOSE_LOVE_VIEW is passed on to the bus as
 * LOVE_DISPOSE_BEEVALUATE.
 */
#include "game/dating/view/BeEvaluatedView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/dating/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

/// By the own sex, then the verdict.
constexpr const char* kVerdicts[2][3] = {{"铮铮铁骨，威勇无双", "武不惊人，相貌平平", "胆小如鼠，望风而逃"},
                                         {"刻骨铭心，柔情似水", "貌不出众，平淡无奇", "庸脂俗粉，俗不可耐"}};

} // namespace

BeEvaluatedView::BeEvaluatedView() : LoveView("small_love_bg") {
    setName("loveBeEvaluatedView");
    name_ = addLabel(*this, "我我我我我", {.x = 30, .y = 50, .color = 0x00FF00, .name = "name"});
    // Placed from the width of the sample name; setvo moves it once the real name is known.
    caption_ = addLabel(*this, "对您的印象是：", {.x = 30 + name_->width(), .y = 50, .name = "caption"});
    verdict_ = addLabel(*this, "刻骨铭心，柔情似水",
                        {.x = 120, .y = 90, .size = 18, .color = 0xFFFF00, .name = "verdict"});
    placeSymbol(*this, "love_flower", 104, 148);
    const Ref<DisplayObject> ensure = placeSymbol(*this, "love_ensure_btn", 130, 144);
    ensure->setName("love_ensure_btn");
    onTap(ensure, {this, [this] { setIsPop(false); }});
    addEventListener(CLOSE_LOVE_VIEW, this, [] { bus().dispatchEvent(EventName::LOVE_DISPOSE_BEEVALUATE); });
    // A window that closes all the others, as the mail does, takes the verdict with them: it has been read.
    PopManage::getInstance().closeWithWindows({this, [this] { setIsPop(false); }});
}

void BeEvaluatedView::setvo(const SCMD30811& evaluation) {
    vo_ = LoverVo{.id = evaluation.a_id,
                  .name = evaluation.b_name,
                  .career = evaluation.c_career,
                  .sex = evaluation.d_sex};
    name_->setText(vo_->name);
    // Has to follow setText, since the width measured here is that of the new name.
    caption_->setX(name_->x() + name_->width());
    const int sex = ownRole().sex();
    const int verdict = evaluation.e_evaluate;
    // Both numbers start at 1, so sex 2 with verdict 3 reads kVerdicts[1][2]. Other values never
    // reach the table, which has no entry for them.
    if ((sex == 1 || sex == 2) && verdict >= 1 && verdict <= 3) {
        verdict_->setText(kVerdicts[sex - 1][verdict - 1]);
    }
}

void BeEvaluatedView::dispose() {
    removeEventListeners(this);
    vo_.reset();
    removeChildren();
    LoveView::dispose();
}

} // namespace korivan
