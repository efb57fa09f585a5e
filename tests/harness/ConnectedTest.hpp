/// The fixture of tests that watch the wire: a client whose main connection is open to a scripted server.
#pragma once

#include "harness/ClientTest.hpp"
#include "harness/ScriptedServer.hpp"

namespace korivan::test {

/// Nobody is logged in, and no controller exists until the test asks for it.
class ConnectedTest : public ClientTest {
public:
    ConnectedTest() { server.connect(); }

    ScriptedServer server{*this};
};

} // namespace korivan::test
