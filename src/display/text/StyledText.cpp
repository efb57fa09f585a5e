/*
 * Holds text as one UTF-16 string beside runs that cover it from start to end, with no gaps and no
 * empty runs. Both editing operations rebuild the text in a fresh object, and everything passes
 * through append, which merges neighbours of equal style. Equal characters with equal styles
 * therefore have equal runs, whatever edits led to them.
 */
#include "display/text/StyledText.hpp"

#include <algorithm>

namespace korivan {

const TextStyle* StyledText::styleAt(int index) const {
    if (runs_.empty()) {
        return nullptr;
    }
    // Finds the first run that ends after the index, so a negative index gets the first run.
    const auto run = std::ranges::upper_bound(runs_, index, {}, &Run::end);
    return run == runs_.end() ? &runs_.back().style : &run->style;
}

void StyledText::append(std::u16string_view text, const TextStyle& style) {
    const int begin = length();
    char16_t previous = 0;
    for (const char16_t unit : text) {
        // The feed of "\r\n" is skipped because its "\r" was already stored as one: "a\r\nb" adds
        // three units.
        if (unit != u'\n' || previous != u'\r') {
            units_.push_back(unit == u'\r' ? u'\n' : unit);
        }
        previous = unit;
    }
    if (length() == begin) {
        return;
    }
    if (!runs_.empty() && runs_.back().style == style) {
        runs_.back().end = length();
    } else {
        runs_.push_back({begin, length(), style});
    }
}

void StyledText::replace(int begin, int end, std::u16string_view text, const TextStyle& style) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    // The style may be a reference into this text's own runs, so they must stay intact until the
    // result is complete.
    StyledText result;
    result.appendRange(*this, 0, begin);
    result.append(text, style);
    result.appendRange(*this, end, length());
    *this = std::move(result);
}

void StyledText::apply(const TextFormat& format, int begin, int end) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    StyledText result;
    result.appendRange(*this, 0, begin);
    result.appendRange(*this, begin, end, format);
    result.appendRange(*this, end, length());
    *this = std::move(result);
}

void StyledText::appendRange(const StyledText& source, int begin, int end, const TextFormat& format) {
    for (const Run& run : source.runs_) {
        const int from = std::max(begin, run.begin);
        const int to = std::min(end, run.end);
        if (from < to) {
            TextStyle style = run.style;
            style.apply(format);
            append(std::u16string_view(source.units_).substr(from, to - from), style);
        }
    }
}

} // namespace korivan
