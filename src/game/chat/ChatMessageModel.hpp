/// The chat tips of the data file, and the pattern that recognises the trade adverts of new players.
#pragma once

#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

class Pattern;
class Xml;

class ChatMessageModel : public Object, public Single<ChatMessageModel> {
public:
    /// Matches anything that could spell a price or a contact number.
    static const Pattern& filterDataReg();

    /// Appends the tip of each `item`.
    void parse(const std::vector<Xml>& items);
    const std::vector<std::string>& message() const { return message_; }

private:
    std::vector<std::string> message_;
};

} // namespace korivan
