/*
 * Collects a verdict on the partner and an optional bouquet, and sends both in one event. Each row
 * of check boxes works as a choice of one or none: a tick that holds clears the other boxes of its
 * row. A rose box keeps its tick only if the player owns that bouquet; otherwise a question offers
 * to buy it. setvo begins an evaluation by storing the partner and clearing both rows.
 */
#include "game/dating/view/EvaluateView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/dating/events.hpp"
#include "game/dating/view/loveWindowParts.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// By the own sex, then the verdict: the words for a partner of the other sex.
constexpr const char* kVerdicts[2][3] = {{"刻骨铭心，柔情似水", "貌不出众，平淡无奇", "庸脂俗粉，俗不可耐"},
                                         {"铮铮铁骨，威勇无双", "武不惊人，相貌平平", "胆小如鼠，望风而逃"}};

// templateId serves both to count the bouquets owned and to name the one to buy. The price stands
// only in the wording of the question, and nothing here reads it as a number.
struct Bouquet {
    const char* label;
    int templateId;
    const char* question;
};

constexpr Bouquet kBouquets[] = {{"9朵玫瑰", 28018, "您确定要花费18元宝来购买玫瑰花吗？"},
                                 {"99朵玫瑰", 28019, "您确定要花费138元宝来购买玫瑰花吗？"},
                                 {"999朵玫瑰", 28020, "您确定要花费888元宝来购买玫瑰花吗？"}};

constexpr char kNoVerdict[] = "请选择合适的评价再发送！";
constexpr int kMall = 1;

Ref<CustomCheckBox> addChoice(LoveView& view, const std::string& label, Point at, std::string name,
                              const Listener<NoPayload>& onChange) {
    const Ref<CustomCheckBox> box = addCheckBox(view, label, at, onChange);
    box->setStyle(6);
    box->setTextFormat({.font = "Arial", .size = 12, .color = 0xFFFFFF});
    box->setName(std::move(name));
    return box;
}

} // namespace

EvaluateView::EvaluateView() : LoveView("big_love_bg") {
    setName("loveEvaluateView");
    question_ = addHtmlLabel(*this, "", {.x = 40, .y = 44, .width = 340, .size = 16, .name = "question"});
    const int sex = ownRole().sex();
    for (int i = 0; i < 3; ++i) {
        // A sex other than 1 or 2 gives blank labels instead of an index outside kVerdicts.
        const std::string label = sex == 1 || sex == 2 ? kVerdicts[sex - 1][i] : "";
        verdicts_[i] = addChoice(*this, label, {60, 82.0 + i * 28}, fmt::format("verdict{}", i + 1),
                                 {this, [this, i] { pickVerdict(i); }});
    }
    addLabel(*this, "您还可以额外赠送", {.x = 40, .y = 172, .size = 14, .name = "roseNote"});
    addLabel(*this, "玫瑰花可以增加对方的魅力值，快让心中的TA成为全服的梦中情人吧！",
             {.x = 40, .y = 194, .width = 340, .size = 13, .color = 0xFF0000, .wrap = true});
    for (int i = 0; i < 3; ++i) {
        roses_[i] = addChoice(*this, kBouquets[i].label, {40.0 + i * 110, 238}, fmt::format("rose{}", i + 1),
                              {this, [this, i] { pickRose(i); }});
    }
    placeLoveButton(*this, "love_confirm_btn", 160, 276, {this, &EvaluateView::send});
    addEventListener(CLOSE_LOVE_VIEW, this, [] { bus().dispatchEvent(EventName::LOVE_DISPOSE_EVALUATE); });
    // Puts the question text in place before a request has come, and leaves vo_ filled from the
    // start.
    setvo({});
}

void EvaluateView::setvo(const SCMD30812& request) {
    vo_ =
        LoverVo{.id = request.a_id, .name = request.b_name, .career = request.c_career, .sex = request.d_sex};
    // The name is set into markup, so it is escaped first; a "<" in it would otherwise be read as
    // the start of a tag.
    question_->setHtmlText(fmt::format("您心中的 <font color='#00ff00'><u>{}</u></font> 是怎么样的呢？",
                                       text::escapeMarkup(vo_->name)));
    for (int i = 0; i < 3; ++i) {
        verdicts_[i]->setSelected(false);
        roses_[i]->setSelected(false);
    }
}

void EvaluateView::pickVerdict(int index) {
    // Only a tick clears the others. Unticking leaves the row empty, which send then refuses.
    if (verdicts_[index]->selected()) {
        for (int i = 0; i < 3; ++i) {
            if (i != index) {
                verdicts_[i]->setSelected(false);
            }
        }
    }
}

void EvaluateView::pickRose(int index) {
    if (!roses_[index]->selected()) {
        return;
    }
    const Bouquet& bouquet = kBouquets[index];
    // The count is taken at each tick, so a bouquet that reached the goods list since the last try
    // is found on the next one.
    if (GoodsListManage::getInstance().getGoodsNumByTypeId(bouquet.templateId) > 0) {
        for (int i = 0; i < 3; ++i) {
            if (i != index) {
                roses_[i]->setSelected(false);
            }
        }
        return;
    }
    // The tick is taken back before the question is asked, so a bouquet the player does not own
    // cannot be sent. After buying, the box has to be ticked again. A tick on another bouquet
    // stays, because the clearing loop above was not reached.
    roses_[index]->setSelected(false);
    // The template id is copied into the callback, as the answer can come after this call has
    // returned.
    Alert::show(bouquet.question, "", Alert::kQuestion,
                {this, [id = bouquet.templateId] {
                     bus().dispatchEvent(EventName::BUY_GOOD,
                                         {.id = id, .num = 1, .mallType = kMall, .mallSubType = 0});
                 }});
}

void EvaluateView::send() {
    // Zero stands for no pick, and box i counts as i + 1: the second verdict with the third
    // bouquet is sent as evaluate 2, rose 3. A missing bouquet is sent as 0, while a missing
    // verdict stops the sending.
    int evaluate = 0;
    int rose = 0;
    for (int i = 0; i < 3; ++i) {
        if (verdicts_[i]->selected()) {
            evaluate = i + 1;
        }
        if (roses_[i]->selected()) {
            rose = i + 1;
        }
    }
    if (evaluate == 0) {
        toast(kNoVerdict);
        return;
    }
    bus().dispatchEvent(EventName::LOVE_SEND_EVALUATE,
                        {.id = vo_ ? vo_->id : 0, .evaluate = evaluate, .rose = rose});
}

void EvaluateView::dispose() {
    // Taken off first, so a CLOSE_LOVE_VIEW raised during the rest of the teardown is no longer
    // passed on to the bus.
    removeEventListeners(this);
    vo_.reset();
    removeChildren();
    LoveView::dispose();
}

} // namespace korivan
