/// The picture that goes with the tooltip of a piece of equipment.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class PicLoadingContent;
struct SCMD15000;

/// None for the template 0. It stands beside the indented lines of the text, going by `detail` or else by
/// the detail that the store holds for `id`. A size of 0 is the picture's own.
Ref<PicLoadingContent> getEquipTooltipPic(int id, int typeId, int icon = 0, const SCMD15000* detail = nullptr,
                                          int width = 0, int height = 0);

} // namespace korivan
