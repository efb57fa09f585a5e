/*
 * Plays the server's end of the client's connections. An accepted peer gets a line that cuts its
 * byte stream into frames, and each frame becomes a request that goes either to the responder for
 * its command or into one queue, from which the test takes it. Replies travel back through the
 * record codec and the frame encoder. The calls that read the queue settle the client first, and
 * those that send settle it afterwards, so a test sees the effects of its last step without
 * waiting.
 */
#include "harness/ScriptedServer.hpp"

#include "core/ConfigManager.hpp"
#include "formats/Zlib.hpp"
#include "harness/HeadlessClient.hpp"
#include "net/CommandMap.hpp"
#include "net/CustomSocket.hpp"
#include "net/records.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

namespace korivan::test {
namespace {

constexpr int kRegisterSide = 10008;
constexpr int kHeartbeat = 10006;

} // namespace

SeenRequest::SeenRequest(ScriptedServer& server, Ref<TcpPeer> peer, int connection, Frame frame)
    : server_(&server), peer_(std::move(peer)), connection_(connection), frame_(std::move(frame)) {}

void SeenRequest::reply(RecordView record) const {
    server_->send(*peer_, command(), record);
}

// Encodes the decoded record again and compares the bytes, so a body with bytes left over after
// the record's fields is caught even though decoding it succeeded.
void SeenRequest::requireWholeBody(RecordView record) const {
    if (packageData(record) != body()) {
        throw std::runtime_error(fmt::format("the body of request {} is no {}: {:02X}", command(),
                                             record.layout->name(), fmt::join(body(), " ")));
    }
}

ScriptedServer::ScriptedServer(HeadlessClient& client) : client_(client) {
    client_.network.onAccept = [this](const Ref<TcpPeer>& peer) { accept(peer); };
}

// The callbacks hold `this` and references into `lines_`, and a peer can outlive the server, so
// they have to go first.
ScriptedServer::~ScriptedServer() {
    client_.network.onAccept = nullptr;
    for (const Line& line : lines_) {
        line.peer->onData = nullptr;
    }
}

void ScriptedServer::connect() {
    client_.run([] {
        ConfigManager::getInstance().ip = kHost;
        ConfigManager::getInstance().port = kPort;
        CustomSocket::getInstance().start(kHost, kPort);
    });
    settle();
}

void ScriptedServer::connectSides() {
    client_.run([] { CustomSocket::getInstance().connectSubSocket(); });
    settle();
}

void ScriptedServer::push(int command, RecordView record) {
    send(peer(), command, record);
}

void ScriptedServer::pushBody(int command, ByteView body) {
    sendBody(peer(), command, body);
}

void ScriptedServer::pushRaw(ByteView bytes) {
    peer().send(bytes);
    settle();
}

SeenRequest ScriptedServer::expect(int command) {
    settle();
    const auto found = std::ranges::find(requests_, command, &SeenRequest::command);
    if (found == requests_.end()) {
        throw std::runtime_error(
            fmt::format("no request {} was sent; waiting are [{}]", command, fmt::join(commands(), ", ")));
    }
    // Moved out before the erase, which invalidates `found`. With 15050, 15010, 15050 waiting,
    // `expect(15050)` takes the first and leaves 15010, 15050.
    SeenRequest request = std::move(*found);
    requests_.erase(found);
    return request;
}

void ScriptedServer::expectNone() {
    EXPECT_THAT(commands(), testing::IsEmpty()) << "unexpected requests";
}

void ScriptedServer::expectNone(int command) {
    EXPECT_EQ(count(command), 0) << "unexpected request " << command;
}

std::vector<int> ScriptedServer::commands() {
    settle();
    std::vector<int> waiting;
    for (const SeenRequest& request : requests_) {
        waiting.push_back(request.command());
    }
    return waiting;
}

int ScriptedServer::count(int command) {
    return static_cast<int>(std::ranges::count(commands(), command));
}

void ScriptedServer::clear() {
    settle();
    requests_.clear();
}

// Replaces an earlier responder for the command. Requests already in the queue stay there.
void ScriptedServer::on(int command, Responder responder) {
    responders_[command] = std::move(responder);
}

void ScriptedServer::ignore(int command) {
    on(command, [](const SeenRequest& /*request*/) {});
}

TcpPeer& ScriptedServer::peer(int connection) {
    settle();
    // Lines are kept after they close, so the search runs from the newest back and skips closed
    // ones: after a reconnect it finds the new connection.
    const auto line = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& candidate) {
        return candidate.connection == connection && candidate.peer->isOpen();
    });
    if (line == lines_.rend()) {
        throw std::runtime_error(fmt::format("connection {} is not open", connection));
    }
    return *line->peer;
}

void ScriptedServer::accept(const Ref<TcpPeer>& peer) {
    // A deque keeps references to its elements valid when it grows at the end, which the handler
    // below relies on.
    Line& line = lines_.emplace_back(Line{peer});
    peer->onData = [this, &line](ByteView bytes) { receive(line, bytes); };
}

void ScriptedServer::receive(Line& line, ByteView bytes) {
    line.frames.append(bytes);
    // A chunk may hold several frames or only part of one; an unfinished frame stays in
    // `line.frames` until more bytes come.
    while (std::optional<Frame> frame = line.frames.next()) {
        // Done before the request is built, so the registration itself already carries its side
        // connection's number.
        if (frame->command == kRegisterSide) {
            line.connection = mappingObject<CCMD10008>(frame->body).c_socketSN;
        }
        SeenRequest request(*this, line.peer, line.connection, std::move(*frame));
        // An answered heartbeat still goes on below, so it is queued unless a responder takes it.
        if (request.command() == kHeartbeat && !isSilent_) {
            isResponding_ = true;
            request.reply();
            isResponding_ = false;
        }
        const auto responder = responders_.find(request.command());
        if (isSilent_ || responder == responders_.end()) {
            requests_.push_back(std::move(request));
            continue;
        }
        // A copy, because the responder may call `on` for its own command and so replace the
        // function that is running.
        const Responder respond = responder->second;
        isResponding_ = true;
        respond(request);
        isResponding_ = false;
    }
}

void ScriptedServer::send(TcpPeer& peer, int command, RecordView record) {
    const RecordLayout* registered =
        client_.run([&] { return CommandMap::getInstance().replyLayout(command); });
    // Checked before anything is sent. An empty record, or a command without a registered layout,
    // passes.
    if (record && registered != nullptr && registered != record.layout) {
        throw std::runtime_error(
            fmt::format("reply {} is a {}, not a {}", command, registered->name(), record.layout->name()));
    }
    sendBody(peer, command, packageData(record));
}

void ScriptedServer::sendBody(TcpPeer& peer, int command, ByteView body) {
    // The client decides by command whether to uncompress, so the same table decides here. Callers
    // pass the body uncompressed.
    const bool isCompressed = CommandMap::isNeedUnCompress(command);
    peer.send(isCompressed ? encodeFrame(command, zlib::compress(body)) : encodeFrame(command, body));
    settle();
}

void ScriptedServer::settle() {
    // A responder runs inside the client's settling, which goes on by itself.
    if (!isResponding_) {
        client_.settle();
    }
}

} // namespace korivan::test
