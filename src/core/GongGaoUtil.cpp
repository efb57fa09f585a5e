/*
 * Turns the notice's plain-text marks into markup once, when the notice is set.
 */
#include "core/GongGaoUtil.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "formats/Pattern.hpp"

namespace korivan {

GongGaoUtil::GongGaoUtil() {
    guardSingle(typeid(GongGaoUtil), "非法实例化对象");
}

void GongGaoUtil::setContent(std::string_view notice) {
    content_ = text::replaceAll(notice, "\n", "<br/>");
    // One marked passage without white space is enough to convert all the marks. Line feeds are
    // "<br/>" by now, so a passage may span lines.
    if (Pattern(R"(\[&\S*&\])").test(content_)) {
        content_ = text::replaceAll(text::replaceAll(content_, "[&", "<b>"), "&]", "</b>");
    }
}

} // namespace korivan
