/*
 * Sets a loaded picture inside a background cell and swaps it by id; the children take no presses
 * of their own, so a press counts for the whole cell.
 */
#include "game/skills/view/SkillPicture.hpp"

#include "display/BitmapData.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kSide = 35;
constexpr double kInset = 5;

} // namespace

SkillPicture::SkillPicture() : tips_(make<TipHelps>()) {
    setMouseChildren(false);
    placeSymbol(*this, "skillItemBg");
    picture_ = place<PicLoadingContent>(*this, kInset, kInset, "", nullptr, kSide, kSide);
}

SkillPicture::~SkillPicture() = default;

void SkillPicture::show(int id) {
    picture_->reload(fmt::format("assets/icon/skill/{}.png", id));
}

void SkillPicture::setTips(const std::string& html) {
    tips_->setToolTips(this, html);
}

// `SkillItem` stores this copy on the skill record and hands it to the drag.
Ref<BitmapData> SkillPicture::copy() const {
    return picture_->myBitmapData();
}

} // namespace korivan
