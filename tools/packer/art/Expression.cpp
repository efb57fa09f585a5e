/*
 * Evaluates the small expression language that sources write between braces. Values are strings
 * throughout: an operator or function that needs a number parses its operands and writes the
 * result back as text, rounded to three decimals. `interpolate` finds the braces in a text and
 * passes each expression to `evaluate`, where a recursive descent parser computes the value as it
 * reads, without building a tree. Names are looked up from the innermost scope outwards. Failures
 * of the evaluation, standard exceptions among them, leave as a PackError that quotes the
 * expression.
 */
#include "packer/art/Expression.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include <fmt/format.h>

#include "packer/PackError.hpp"

namespace korivan::packer {
namespace {

using Arguments = std::vector<std::string>;

// The whole text must be the number: "12px", " 1" and "+1" give nothing. The locale plays no part.
std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

std::string fromTruth(bool value) {
    return value ? "1" : "0";
}

// Accepts "#rgb" and "#rrggbb". A short digit is doubled, so "#c00" gives 204, 0, 0. Digits that
// are not hexadecimal make `stoi` throw, which `evaluate` turns into a PackError.
std::array<double, 3> channelsOf(const std::string& colour) {
    const bool isShort = colour.size() == 4;
    if (!colour.starts_with('#') || (!isShort && colour.size() != 7)) {
        throw PackError(fmt::format("'{}' is not a colour", colour));
    }
    std::array<double, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const std::string digits = isShort ? std::string(2, colour[1 + i]) : colour.substr(1 + 2 * i, 2);
        channels[i] = std::stoi(digits, nullptr, 16);
    }
    return channels;
}

std::string mix(const std::string& from, const std::string& to, const std::string& amount) {
    // Clamped so that each channel stays within 0 to 255 and fits two digits. Halfway from "#000"
    // to "#fff" is 127.5, which rounds to 128 and gives "#808080".
    const double share = std::clamp(toNumber(amount), 0.0, 1.0);
    const auto start = channelsOf(from);
    const auto end = channelsOf(to);
    std::string colour = "#";
    for (std::size_t i = 0; i < start.size(); ++i) {
        colour += fmt::format("{:02x}", std::lround(std::lerp(start[i], end[i], share)));
    }
    return colour;
}

std::string grey(const std::string& colour) {
    const auto [red, green, blue] = channelsOf(colour);
    // The weights add up to 1, so the result stays within a channel's range: "#0f0" gives 150.45,
    // rounded to 150, and so "#969696".
    return fmt::format("#{0:02x}{0:02x}{0:02x}", std::lround(0.3 * red + 0.59 * green + 0.11 * blue));
}

// Splits UTF-8 into code points, so that "é" counts as one character though it has two bytes.
std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue the character before them. At the very start there
        // is none, so one is begun anyway.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || characters.empty()) {
            characters.emplace_back();
        }
        characters.back() += byte;
    }
    return characters;
}

/// Counts from 0 and wraps round.
std::string nth(const std::vector<std::string>& list, const std::string& index) {
    // Signed, because the remainder of a negative index is negative: in a list of three, -1
    // becomes (-1 + 3) % 3 = 2, the last item, and 4 becomes 1. An empty list gives "".
    const auto size = std::ssize(list);
    return list.empty() ? ""
                        : list[static_cast<std::size_t>((std::lround(toNumber(index)) % size + size) % size)];
}

/// A number in [0, 1) that depends on the seed alone.
double scatter(const std::string& seed) {
    // Nothing but the seed enters, so a drawing comes out the same in each run. Changing a
    // constant or the order of the steps changes the pictures that use `rand`.
    std::uint64_t state = 0x9E3779B97F4A7C15;
    for (const char byte : seed) {
        state = (state ^ static_cast<unsigned char>(byte)) * 0xBF58476D1CE4E5B9;
        state ^= state >> 31;
    }
    return static_cast<double>(state % 1000) / 1000;
}

// Expressions give angles in degrees, so `sin(30)` is 0.5.
double radians(const std::string& degrees) {
    return toNumber(degrees) * std::numbers::pi / 180;
}

struct Function {
    std::string_view name;
    // Checked before the call, so the functions index their arguments without a test of their own.
    std::size_t arity;
    std::string (*call)(const Arguments&);
};

// Looked up by name and arity together. Items of `count` and `nth` are separated by blanks, and
// `pad(7, 3)` gives "007" while a longer text stays whole.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const Arguments& a) { return fromNumber(std::sin(radians(a[0]))); }},
    {"cos", 1, [](const Arguments& a) { return fromNumber(std::cos(radians(a[0]))); }},
    {"abs", 1, [](const Arguments& a) { return fromNumber(std::abs(toNumber(a[0]))); }},
    {"sqrt", 1, [](const Arguments& a) { return fromNumber(std::sqrt(toNumber(a[0]))); }},
    {"floor", 1, [](const Arguments& a) { return fromNumber(std::floor(toNumber(a[0]))); }},
    {"round", 1, [](const Arguments& a) { return fromNumber(std::round(toNumber(a[0]))); }},
    {"min", 2, [](const Arguments& a) { return fromNumber(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](const Arguments& a) { return fromNumber(std::max(toNumber(a[0]), toNumber(a[1]))); }},
    {"rand", 1, [](const Arguments& a) { return fromNumber(scatter(a[0])); }},
    {"len", 1, [](const Arguments& a) { return std::to_string(charactersOf(a[0]).size()); }},
    {"char", 2, [](const Arguments& a) { return nth(charactersOf(a[0]), a[1]); }},
    {"count", 1, [](const Arguments& a) { return std::to_string(splitOn(a[0], " ").size()); }},
    {"nth", 2, [](const Arguments& a) { return nth(splitOn(a[0], " "), a[1]); }},
    {"pad", 2, [](const Arguments& a) { return fmt::format("{:0>{}}", a[0], std::lround(toNumber(a[1]))); }},
    {"mix", 3, [](const Arguments& a) { return mix(a[0], a[1], a[2]); }},
    {"light", 2, [](const Arguments& a) { return mix(a[0], "#fff", a[1]); }},
    {"dark", 2, [](const Arguments& a) { return mix(a[0], "#000", a[1]); }},
    {"grey", 1, [](const Arguments& a) { return grey(a[0]); }},
};

std::string compare(std::string_view sign, const std::string& left, const std::string& right) {
    const auto a = readNumber(left);
    const auto b = readNumber(right);
    // Numbers are compared by value, so 1.0 equals 1. If either side is not a number the texts are
    // compared, and "#fff" differs from "#FFF".
    const bool equal = a && b ? *a == *b : left == right;
    return fromTruth(equal == (sign == "=="));
}

// The first character picks the case, and the longer signs are told apart within it. Dividing by
// zero gives an infinity or NaN, which `fromNumber` refuses. The remainder has the sign of `a`: -1
// % 3 is -1, unlike the wrapping of `nth`.
std::string calculate(std::string_view sign, double a, double b) {
    switch (sign.front()) {
    case '+': return fromNumber(a + b);
    case '-': return fromNumber(a - b);
    case '*': return fromNumber(a * b);
    case '/': return fromNumber(a / b);
    case '%': return fromNumber(std::fmod(a, b));
    case '<': return fromTruth(sign == "<" ? a < b : a <= b);
    default: return fromTruth(sign == ">" ? a > b : a >= b);
    }
}

// The logical operators hand back one of their operands and not 1 or 0, so `label || 'none'`
// supplies a default for an empty label.
std::string combine(std::string_view sign, const std::string& left, const std::string& right) {
    if (sign == "||") {
        return isTrue(left) ? left : right;
    }
    if (sign == "&&") {
        return isTrue(left) ? right : left;
    }
    if (sign == "==" || sign == "!=") {
        return compare(sign, left, right);
    }
    return calculate(sign, toNumber(left), toNumber(right));
}

struct Operator {
    std::string_view sign;
    // A higher number binds tighter.
    int strength;
};

// The first match wins, so "<=" and ">=" must stand before "<" and ">"; otherwise the "=" would be
// left over as an error.
constexpr Operator kOperators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<=", 4}, {">=", 4}, {"<", 4},
                                   {">", 4},  {"+", 5},  {"-", 5},  {"*", 6},  {"/", 6},  {"%", 6}};

/// Evaluates while it reads. A branch that is not taken is read with `live` off, and cannot fail on a value.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : rest_(source), scope_(scope) {}

    // Whatever remains after a complete value is an error, as the 2 in "1 2".
    std::string whole() {
        std::string value = choice(true);
        skipBlanks();
        if (!rest_.empty()) {
            throw PackError(fmt::format("unexpected '{}'", rest_));
        }
        return value;
    }

private:
    // The loosest level. Both branches are read, since that is how the text is consumed, but at
    // most one is live. The second may be a choice itself, so `a ? b : c ? d : e` needs no
    // brackets.
    std::string choice(bool live) {
        std::string condition = operation(1, live);
        if (!take('?')) {
            return condition;
        }
        const bool holds = isTrue(condition);
        std::string first = choice(live && holds);
        expect(':');
        std::string second = choice(live && !holds);
        return holds ? first : second;
    }

    // Climbs by strength: takes operators at least as strong as `weakest` and leaves weaker ones
    // to the caller. The right side must be stronger than the operator itself, which groups from
    // the left: 10 - 2 - 3 becomes 8 - 3 = 5, and in 2 + 3 * 4 the right side takes 3 * 4 first.
    std::string operation(int weakest, bool live) {
        std::string left = operand(live);
        while (const Operator* next = takeOperator(weakest)) {
            // The left side already decides. In `n == 0 || 10 / n > 1` with n = 0 the division is
            // read but not carried out, and `combine` returns the left side without using the
            // empty right one.
            const bool settled =
                (next->sign == "||" && isTrue(left)) || (next->sign == "&&" && !isTrue(left));
            const std::string right = operation(next->strength + 1, live && !settled);
            left = live ? combine(next->sign, left, right) : "";
        }
        return left;
    }

    std::string operand(bool live) {
        // Applies to the next operand alone, before the operators around it: -2 * 3 is (-2) * 3.
        if (take('-')) {
            const std::string value = operand(live);
            return live ? fromNumber(-toNumber(value)) : "";
        }
        if (take('!')) {
            return fromTruth(!isTrue(operand(live)));
        }
        if (take('(')) {
            std::string value = choice(live);
            expect(')');
            return value;
        }
        if (take('\'')) {
            // Runs to the next quote, and there is no way to escape one. If it is missing, the
            // rest is taken and `expect` fails.
            std::string text(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(text.size());
            expect('\'');
            return text;
        }
        const std::string word = takeWord();
        // Colours and numbers are returned unchecked; "12px" fails only where a number is needed.
        if (word.front() == '#' || word.front() == '.' || std::isdigit(word.front()) != 0) {
            return word;
        }
        if (take('(')) {
            return call(word, live);
        }
        // A name in a branch that is not taken may be unknown.
        return live ? scope_.get(word) : "";
    }

    std::string call(const std::string& name, bool live) {
        Arguments arguments;
        do {
            arguments.push_back(choice(live));
        } while (take(','));
        expect(')');
        // Done in untaken branches too, so a wrong name or number of arguments is reported either
        // way; only the call itself is skipped.
        for (const Function& function : kFunctions) {
            if (function.name == name && function.arity == arguments.size()) {
                return live ? function.call(arguments) : "";
            }
        }
        throw PackError(fmt::format("no function '{}' of {} arguments", name, arguments.size()));
    }

    std::string takeWord() {
        std::size_t length = 0;
        while (length < rest_.size() && isWordCharacter(rest_[length])) {
            ++length;
        }
        // The callers look at the first character, so an empty word must not get out.
        if (length == 0) {
            throw PackError(fmt::format("a value is missing before '{}'", rest_));
        }
        std::string word(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return word;
    }

    static bool isWordCharacter(char c) {
        // The cast matters: a negative `char`, as in UTF-8 text, is outside what `isalnum`
        // accepts.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '#';
    }

    const Operator* takeOperator(int weakest) {
        skipBlanks();
        if (rest_.empty()) {
            return nullptr;
        }
        for (const Operator& candidate : kOperators) {
            // An operator that is too weak stays in `rest_`, for the level further out to take.
            if (candidate.strength >= weakest && rest_.starts_with(candidate.sign)) {
                rest_.remove_prefix(candidate.sign.size());
                return &candidate;
            }
        }
        return nullptr;
    }

    // Blanks alone are skipped; a tab or line break is not.
    void skipBlanks() {
        while (!rest_.empty() && rest_.front() == ' ') {
            rest_.remove_prefix(1);
        }
    }

    // Consumes the sign only if it comes next, which lets callers probe for optional parts.
    bool take(char sign) {
        skipBlanks();
        const bool found = !rest_.empty() && rest_.front() == sign;
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    void expect(char sign) {
        if (!take(sign)) {
            throw PackError(fmt::format("'{}' is missing", sign));
        }
    }

    // A view that shrinks from the front as it is read. Like the scope, the text must outlive the
    // evaluator.
    std::string_view rest_;
    const Scope& scope_;
};

} // namespace

// The innermost definition hides those further out. An unknown name throws instead of giving "",
// so a misspelling does not pass as an empty value.
const std::string& Scope::get(std::string_view name) const {
    for (const Scope* scope = this; scope != nullptr; scope = scope->outer_) {
        if (const auto found = scope->values_.find(name); found != scope->values_.end()) {
            return found->second;
        }
    }
    throw PackError(fmt::format("unknown name '{}'", name));
}

std::string evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Evaluator(expression, scope).whole();
    } catch (const std::exception& error) {
        throw PackError(fmt::format("{} in {{{}}}", error.what(), expression));
    }
}

// `w{2 * 3}px` gives "w6px", and "{{" stands for one brace. Results are not scanned again, so a
// brace in a value does no harm.
std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first closing brace ends the expression, even within quotes.
        const auto close = text.find('}');
        if (close == std::string_view::npos) {
            throw PackError(fmt::format("'}}' is missing in {{{}", text));
        }
        result += evaluate(text.substr(0, close), scope);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Compares text, so "0.0" is true. A computed zero is false, because `fromNumber` writes it as
// "0".
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

double toNumber(std::string_view value) {
    if (const auto number = readNumber(value)) {
        return *number;
    }
    throw PackError(fmt::format("'{}' is not a number", value));
}

// Rounding also applies between steps: 1 / 3 gives 0.333, and three times that is 0.999. Fixed
// notation keeps exponents out of the text, and whole numbers have no decimal point.
std::string fromNumber(double value) {
    if (!std::isfinite(value)) {
        throw PackError("the result is not a number");
    }
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(value * 1000) / 1000 + 0.0;
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

// `separators` is a set of characters. Runs of them count as one and no piece is empty: "a,,b"
// gives two pieces, and a text of separators alone gives none.
std::vector<std::string> splitOn(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    auto start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace korivan::packer
