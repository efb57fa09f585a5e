/// A Perl-style regular expression over UTF-8 text.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.hpp"

namespace korivan {

struct PatternMatch {
    std::size_t begin = 0; ///< Byte offsets of the whole match in the subject.
    std::size_t end = 0;
    /// The whole match, then each group; a group that took no part is empty.
    std::vector<std::string> groups;

    const std::string& text() const { return groups.front(); }
};

/// Cheap to copy. `.` and classes match whole characters, `\u4e00` names one, and `\d` and `\w`
/// stay ASCII. A search that would backtrack without end gives up and finds nothing.
class Pattern {
public:
    using Replacer = std::function<std::string(const PatternMatch&)>;

    /// Flags: "i" ignores case, "m" anchors at lines, "s" lets the dot match a line feed.
    /// Throws FormatError.
    explicit Pattern(std::string_view expression, std::string_view flags = {});

    /// An expression that matches exactly this text.
    static std::string escape(std::string_view literal);

    bool test(std::string_view subject) const;
    std::optional<PatternMatch> find(std::string_view subject, std::size_t fromByte = 0) const;
    std::vector<PatternMatch> findAll(std::string_view subject) const;

    /// In a replacement, "$1" to "$9" stand for groups, "$&" for the match and "$$" for "$".
    std::string replaceFirst(std::string_view subject, std::string_view replacement) const;
    std::string replaceAll(std::string_view subject, std::string_view replacement) const;
    std::string replaceAll(std::string_view subject, const Replacer& replacer) const;

    /// The texts between the matches.
    std::vector<std::string> split(std::string_view subject) const;

private:
    std::shared_ptr<void> code_;
};

} // namespace korivan
