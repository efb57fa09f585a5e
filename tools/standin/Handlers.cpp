/*
 * Gathers the features into one table of handlers and listeners. Each `Feature` links itself into
 * a chain when it is constructed, and the `Handlers` constructor walks that chain and lets each
 * one register itself.
 */
#include "standin/Handlers.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace korivan::standin {
namespace {

const Feature*& newestFeature() {
    static const Feature* newest = nullptr;
    return newest;
}

} // namespace

Feature::Feature(const char* name, Registration registration) noexcept
    : name_(name), registration_(registration), next_(std::exchange(newestFeature(), this)) {}

Handlers::Handlers() {
    // Sorting makes the order independent of that in which the constants were initialised;
    // features of equal name are all kept.
    std::multimap<std::string_view, Feature::Registration> byName;
    for (const Feature* feature = newestFeature(); feature != nullptr; feature = feature->next_) {
        byName.emplace(feature->name_, feature->registration_);
    }
    for (const auto& [name, registration] : byName) {
        registration(*this);
    }
}

// Wraps the handler as an early one that silently skips a request whose connection has no account,
// or whose account is playing no role.
void Handlers::on(int command, std::function<void(Request&)> handler) {
    onEarly(command, [handler = std::move(handler)](EarlyRequest& early) {
        const Account* account = early.server.accountOn(early.connection);
        if (account != nullptr && account->playing != nullptr) {
            Request request{early.server, *account->playing, early.command, early.body};
            handler(request);
        }
    });
}

void Handlers::onEarly(int command, std::function<void(EarlyRequest&)> handler) {
    // `emplace` leaves the first handler in place when the command is already taken.
    if (!handlers_.emplace(command, std::move(handler)).second) {
        throw std::logic_error(fmt::format("two features of the stand-in handle request {}", command));
    }
}

void Handlers::ignore(int command) {
    onEarly(command, [](EarlyRequest& /*request*/) {});
}

} // namespace korivan::standin
