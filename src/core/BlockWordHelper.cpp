/*
 * Checks texts against two separate sets of patterns: one built in, and one that is replaced
 * whenever a list is loaded. Both live in a single shared object, so a new list holds for all
 * later calls. Until a list is set, `checkBlockWord` finds nothing and `changeBlockWord` returns
 * the text as it was.
 */
#include "core/BlockWordHelper.hpp"

#include "base/Instances.hpp"
#include "base/text.hpp"
#include "core/debug.hpp"
#include "formats/Pattern.hpp"

#include <algorithm>

namespace korivan::BlockWordHelper {
namespace {

/// A blank marks where letters, digits and white space may stand without saving the text.
constexpr std::string_view kBannedPhrases[] = {
    "茉 莉 花",
    "中 国 茉 莉 花 革 命",
    "中 国 茉 莉 花 运 动",
    "ML花",
    "ML花 革 命",
    "ML花 运 动",
    "梅 花 革 命",
    "牡 丹 花 革 命",
    "映 山 红 革 命",
    "金 达 莱 革 命",
    "葵 花 子 政 变",
    "二 十 日",
    "广 场",
    R"(\[url)",
    "革 命",
};

Pattern bannedPhrasePattern() {
    std::vector<std::string> alternatives;
    for (const std::string_view phrase : kBannedPhrases) {
        // Each blank becomes an optional gap, so "a b" would match "ab" and "a1 b" but not "a-b".
        // The phrases are otherwise used as regular expressions, which is why the bracket in the
        // list is escaped.
        alternatives.push_back(text::replaceAll(phrase, " ", R"([\w\s\p{Z}]*?)"));
    }
    return Pattern(text::join(alternatives, "|"), "i");
}

// Each entry is compiled twice: checking respects case, replacing ignores it.
struct BlockWord {
    Pattern exact;
    Pattern anyCase;
};

struct BlockWords : Object, Single<BlockWords> {
    const Pattern dic = bannedPhrasePattern();
    std::vector<BlockWord> dicTC;
};

} // namespace

bool isAllow(std::string_view text) {
    return !BlockWords::getInstance().dic.test(text);
}

bool checkBlockWord(std::string_view text) {
    const std::string lower = text::toLower(text);
    const std::string upper = text::toUpper(text);
    return std::ranges::any_of(BlockWords::getInstance().dicTC, [&](const BlockWord& word) {
        return word.exact.test(lower) || word.exact.test(upper);
    });
}

std::string changeBlockWord(std::string_view text) {
    std::string result(text);
    for (const BlockWord& word : BlockWords::getInstance().dicTC) {
        // Entries run in list order, each on the result of the one before, so an earlier
        // replacement can hide a later match.
        result = word.anyCase.replaceAll(result, "*");
    }
    return result;
}

void setDicTC(const std::vector<std::string>& entries) {
    std::vector<BlockWord>& words = BlockWords::getInstance().dicTC;
    words.clear();
    for (const std::string& entry : entries) {
        // An empty expression matches everywhere and would block every text.
        if (entry.empty()) {
            continue;
        }
        // Caught for each entry, so one malformed expression does not cost the rest of the list.
        try {
            words.push_back({Pattern(entry), Pattern(entry, "i")});
        } catch (const FormatError& error) {
            debug("block word skipped", entry, error.what());
        }
    }
}

void loadDicTC(std::string_view file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first entry.
    if (file.starts_with(kByteOrderMark)) {
        file.remove_prefix(kByteOrderMark.size());
    }
    setDicTC(text::split(file, ","));
}

} // namespace korivan::BlockWordHelper
