/// The fixtures of tests that play against the stand-in server, over the network in memory and on stepped
/// time.
#pragma once

#include "harness/ClientTest.hpp"
#include "standin/GameServer.hpp"

namespace korivan::test {

/// The stand-in runs and `role` exists, but no client has started. A handler that throws fails the test.
class BeforeStandIn : public ClientTest {
public:
    /// The server's clock runs `clockShift` milliseconds ahead of the test's from the start (see
    /// `standin::clockShiftTo`), with none of the time between to catch up on.
    explicit BeforeStandIn(std::int64_t clockShift = 0);
    ~BeforeStandIn() override;

    /// Runs the real start of the first client, until `role` stands in the world.
    void enterWorld() { enterWorld(*this, role); }
    void enterWorld(HeadlessClient& client, standin::Role& as);

    /// A role on an account of its own.
    standin::Role& addRole(const standin::NewRole& choice);
    /// A further client, which enters the world as that role.
    HeadlessClient& addPlayer(standin::Role& as);

    standin::GameServer standIn;
    /// The first client's role, just as creation leaves it.
    standin::Role& role;

private:
    void accept(const Ref<TcpPeer>& peer);
};

/// Each test begins in the world. The constructor of a derived fixture may still adjust `role`.
class WithStandIn : public BeforeStandIn {
protected:
    using BeforeStandIn::BeforeStandIn;
    void SetUp() override { enterWorld(); }
};

} // namespace korivan::test
