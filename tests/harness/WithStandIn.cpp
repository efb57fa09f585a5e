#include "harness/WithStandIn.hpp"

#include "harness/paths.hpp"
#include "harness/startUp.hpp"
#include "platform/Clock.hpp"

namespace korivan::test {
// `role` is made by `standIn`, so `standIn` must stay declared before it.
BeforeStandIn::BeforeStandIn(std::int64_t clockShift)
    : standIn({.appFolder = appFolder(), .clockShift = clockShift}, kStartTime), role(addRole({})) {
    standIn.onFailure = [](const std::string& failure) {
        ADD_FAILURE() << "The stand-in failed at " << failure;
    };
    network.onAccept = [this](const Ref<TcpPeer>& peer) { accept(peer); };
    network.onPump = [this] { standIn.advanceTo(run([] { return Clock::getInstance().wallTime(); })); };
}

// `standIn` is destroyed before the base class and its network, so no callback may still lead to
// it by then.
BeforeStandIn::~BeforeStandIn() {
    network.onAccept = nullptr;
    network.onPump = nullptr;
    for (const Ref<TcpPeer>& peer : network.peers()) {
        peer->onData = nullptr;
        peer->onClosed = nullptr;
    }
}

void BeforeStandIn::accept(const Ref<TcpPeer>& peer) {
    const standin::ConnectionId id = standIn.accept({.write = [peer](ByteView bytes) { peer->send(bytes); },
                                                     .close = [peer] { peer->close(); },
                                                     .site = standIn.siteAt(peer->port())});
    // Set only now, because both handlers need the id that `accept` returns.
    peer->onData = [this, id](ByteView bytes) { standIn.receive(id, bytes); };
    peer->onClosed = [this, id] { standIn.drop(id); };
}

void BeforeStandIn::enterWorld(HeadlessClient& client, standin::Role& as) {
    logInOnTheWeb(client, {.accountId = as.account.id,
                           .accountName = as.account.name,
                           .ticket = as.account.ticket,
                           .host = standIn.settings.host,
                           .port = standIn.settings.port});
    startAfterLogin(client);
    finishLoading(client);
    finishEntering(client);
}

standin::Role& BeforeStandIn::addRole(const standin::NewRole& choice) {
    return standIn.createRole(standIn.account(choice.name), choice);
}

// The role must already exist, for example from `addRole`.
HeadlessClient& BeforeStandIn::addPlayer(standin::Role& as) {
    HeadlessClient& client = addClient();
    enterWorld(client, as);
    return client;
}

} // namespace korivan::test
