/// The `{...}` expressions of art sources: arithmetic, texts and colours over named values.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korivan::packer {

/// The names that an expression can see. Every value is a text; a number is a text that reads as one.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    /// Throws PackError for an unknown name.
    const std::string& get(std::string_view name) const;

private:
    const Scope* outer_;
    std::map<std::string, std::string, std::less<>> values_;
};

/// Throws PackError.
std::string evaluate(std::string_view expression, const Scope& scope);
/// Replaces each `{expression}` of the text by its value; `{{` stands for a brace.
std::string interpolate(std::string_view text, const Scope& scope);

/// Everything but "", "0" and "false" is true.
bool isTrue(std::string_view value);
/// Throws PackError unless the whole text is a number.
double toNumber(std::string_view value);
/// At most three decimals, without trailing zeros.
std::string fromNumber(double value);
/// The non-empty pieces between any of the separator characters.
std::vector<std::string> splitOn(std::string_view text, std::string_view separators);

} // namespace korivan::packer
