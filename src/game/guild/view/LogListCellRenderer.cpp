/*
 * Fills a single left-aligned column per log entry; the texts are set without markup, and the
 * header's empty overrides leave selection and pointer without effect.
 */
#include "game/guild/view/LogListCellRenderer.hpp"

#include "game/guild/view/guildTexts.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

LogListCellRenderer::LogListCellRenderer() {
    setName("logRow");
    setColumns({kWidth}, 14);
    column(0)->setAlign(TextAlign::Left);
}

void LogListCellRenderer::show(const SCMDLogInfo& line) {
    column(0)->setText(guildText::day(line.a_time) + "   " + line.b_content);
}

} // namespace korivan
