/// The fixture of every test that needs a running client.
#pragma once

#include "harness/HeadlessClient.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace korivan::test {

/// Fails the test if objects that were made during its life outlive it.
class LeakCheck {
public:
    LeakCheck() = default;
    LeakCheck(const LeakCheck&) = delete;
    LeakCheck& operator=(const LeakCheck&) = delete;
    ~LeakCheck();

private:
    std::size_t liveAtStart_ = Census::liveCount();
};

/// A test fails if a handler failed, an object leaked or a symbol that nobody has drawn was shown.
class ClientTest : public testing::Test, private LeakCheck, public HeadlessClient {
public:
    /// Another player on the same network and clock. Plain `getInstance()` still means the first client;
    /// the other one's are reached with `other.run([] { ... })`.
    HeadlessClient& addClient();
    /// Ends the program and starts it afresh. The stand-ins keep what they hold.
    void restart() override;

    /// Checks that the shown window's close button is not hidden under what the window lays over its frame,
    /// and that a tap on it closes the window, `settleMs` later.
    void expectClosesByItsButton(std::string_view window, std::int64_t settleMs = 0);

private:
    std::vector<std::unique_ptr<HeadlessClient>> others_;
    std::optional<Instances::Scope> firstStaysCurrent_;
};

} // namespace korivan::test
