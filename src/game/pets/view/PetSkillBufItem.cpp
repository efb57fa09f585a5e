/*
 * Builds a skill icon from one record, adding the tier numeral for a learned skill and, if the
 * icon is named, a drag that starts on mouse down.
 */
#include "game/pets/view/PetSkillBufItem.hpp"

#include "display/Bitmap.hpp"
#include "game/pets/NewPetSkillVO.hpp"
#include "game/shell/drop/SkillDrag.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kSmallSide = 17;
constexpr GlowFilter kBlackGlow{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 6};

} // namespace

PetSkillBufItem::PetSkillBufItem(const PetSkillBufItemVo& record, bool small, std::string dragName)
    : IconBase(record.url, "", record.descript, MakeTransparence{}),
      record_(record),
      dragName_(std::move(dragName)) {
    if (small) {
        setPictureSize(kSmallSide);
    }
    if (record_.skillId > 0 && record_.vo) {
        const auto numeral = make<CustomTextfield>(false);
        numeral->setSize(small ? kSmallSide : DEFAULT_WIDTH, 18);
        numeral->setAlign(TextAlign::Right);
        numeral->setColor(0xFFFF00);
        numeral->setSize(12.0);
        numeral->setText(ladderNumeral(record_.vo->skillLadder));
        numeral->setFilters({kBlackGlow});
        numeral->move(0, (small ? kSmallSide : DEFAULT_HEIGHT) - 16);
        numeral->setMouseEnabled(false);
        addChild(numeral);
    }
    // An empty slot is named as well, so the drop router can find it as a target; being dragged
    // also takes a skill.
    if (!dragName_.empty()) {
        setName(dragName_);
        setMouseChildren(false);
    }
    if (record_.skillId > 0 && !dragName_.empty()) {
        drag_ = make<SkillDrag>(*this, dragName_);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &PetSkillBufItem::beginDrag);
    }
}

PetSkillBufItem::~PetSkillBufItem() = default;

std::string PetSkillBufItem::ladderNumeral(int ladder) {
    constexpr std::array<std::string_view, 5> kNumerals{"二", "三", "四", "五", "六"};
    // Tier 2 takes element 0 and tier 6 element 4. Tiers such as 0, 1 or 7 fail the check and
    // never reach at(), which would throw.
    return ladder >= 2 && ladder <= 6 ? std::string(kNumerals.at(static_cast<std::size_t>(ladder - 2)))
                                      : "一";
}

void PetSkillBufItem::beginDrag() {
    // Without a loaded picture there is nothing to show under the mouse, so the press is ignored.
    if (drag_ && iconBitmapData()) {
        drag_->begin(record_.skillId, iconBitmapData());
    }
}

void PetSkillBufItem::dispose() {
    // A drag still under way is cancelled before the icon it belongs to is torn down.
    if (drag_) {
        drag_->cancel();
    }
    IconBase::dispose();
}

} // namespace korivan
