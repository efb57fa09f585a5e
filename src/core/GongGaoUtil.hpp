/// Holds the update notice, as markup.
#pragma once

#include "base/Instances.hpp"

#include <string>
#include <string_view>

namespace korivan {

class GongGaoUtil : public Object, public Single<GongGaoUtil> {
public:
    /// Only through `getInstance()`.
    GongGaoUtil();

    const std::string& content() const { return content_; }
    /// Takes the notice file, in which a line feed breaks the line and "[&" and "&]" enclose bold text.
    void setContent(std::string_view notice);

private:
    std::string content_;
};

} // namespace korivan
