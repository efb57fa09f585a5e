/// Lets a single class refuse to be constructed other than through its `getInstance()`.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace korivan {

/// The refusal of a guarded single class that was constructed directly.
class TryInstanceASinglableError : public std::logic_error {
public:
    explicit TryInstanceASinglableError(const std::string& message = {}, int id = 0)
        : std::logic_error(message), id_(id) {}

    int errorID() const { return id_; }

private:
    int id_;
};

/// Whether the current registry is constructing the instance of exactly this class at this moment.
bool isMadeByGetInstance(const std::type_info& type);

/// The first line of a guarded constructor. Throws `TryInstanceASinglableError`, which names the class.
void guardSingle(const std::type_info& type);
/// The same for a class that refuses with a plain illegal-operation error and a message of its own.
void guardSingle(const std::type_info& type, const char* message);

} // namespace korivan
