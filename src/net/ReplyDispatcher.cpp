/*
 * Keeps the listeners of each command and takes a reply from frame to decoded record to their
 * calls. An arriving reply first ends the display of silence and strikes its request from the
 * unanswered ones. Only then are listeners looked up, the body decoded and the handlers run.
 * Listeners may change the table while they run, so the loop works on a copy whose entries share
 * their removed flag with the table.
 */
#include "net/ReplyDispatcher.hpp"

#include "base/failures.hpp"
#include "core/debug.hpp"
#include "formats/Zlib.hpp"
#include "net/CommandMap.hpp"
#include "net/IWaitPopUp.hpp"
#include "net/RecordCodec.hpp"

#include <stdexcept>

namespace korivan {
namespace {

/// A listener that takes another record than its reply brings would read foreign memory.
void requireMatchingRecord(int command, const RecordLayout& taken) {
    const RecordLayout* registered = CommandMap::getInstance().replyLayout(command);
    if (registered == nullptr) {
        throw std::logic_error(fmt::format("KORIVAN_REPLY({}, {}) is missing", command, taken.name()));
    }
    // The reply's record may extend the one taken, but not the other way round: a listener for the
    // derived type would read past a plain base record.
    if (!registered->isA(taken)) {
        throw std::logic_error(fmt::format("reply {} is a {}, but its listener takes a {}", command,
                                           registered->name(), taken.name()));
    }
}

constexpr const char* kWaitingText = "正在等待服务器响应";

void closeWaitPopUpOf(int command) {
    auto* popUp = Instances::service<IWaitPopUp>();
    if (popUp != nullptr && CommandMap::getWaitCMDObject(command)) {
        popUp->closeWaitPopUp();
    }
}

/// Null for a reply without a record. Throws `FormatError`.
AnyRecord decode(const Frame& frame) {
    // Declared out here because body becomes a view into it and is still read after the block.
    Bytes inflated;
    ByteView body = frame.body;
    if (!body.empty() && CommandMap::isNeedUnCompress(frame.command)) {
        inflated = zlib::uncompress(body);
        body = inflated;
    }
    const RecordLayout* layout = CommandMap::getInstance().replyLayout(frame.command);
    if (layout == nullptr) {
        debug("没有配置该协议对应的类", frame.command);
    }
    if (layout == nullptr || body.empty()) {
        return {nullptr, nullptr};
    }
    AnyRecord record = layout->create();
    mappingObject(*layout, record.get(), body);
    return record;
}

} // namespace

void ReplyDispatcher::addCmdListener(int command, const ReplyListener& listener) {
    if (listener.layout != nullptr) {
        // Runs before the table changes, so a mismatch throws and leaves no listener behind.
        // Listeners that take no record skip it.
        requireMatchingRecord(command, *listener.layout);
    }
    auto registration = std::make_shared<Registration>(Registration{listener});
    registration->listener.handler.retain();
    cmdArray_[command].push_back(std::move(registration));
}

void ReplyDispatcher::removeCmdListener(int command, const AnyCallback& handler) {
    const auto row = cmdArray_.find(command);
    if (row == cmdArray_.end()) {
        return;
    }
    // The copy lets receivers go only when the table is whole again: their destructors may come back here.
    const Registrations before = row->second;
    for (const auto& registration : before) {
        // A dispatch under way holds the same registration in its own copy, and this flag makes it
        // pass the listener over.
        registration->removed = registration->listener.handler == handler;
    }
    std::erase_if(row->second, [](const auto& registration) { return registration->removed; });
    if (row->second.empty()) {
        // No row is left empty, since hasCmdListener only asks whether the row exists.
        cmdArray_.erase(row);
    }
}

bool ReplyDispatcher::hasCmdListener(int command) const {
    return cmdArray_.contains(command);
}

void ReplyDispatcher::await(int connection, Frame request) {
    std::vector<Frame>& requests = unanswered_[connection];
    // Only the latest request of a command is kept for each connection.
    std::erase_if(requests, [&](const Frame& earlier) { return earlier.command == request.command; });
    requests.push_back(std::move(request));
}

std::vector<Frame> ReplyDispatcher::takeUnanswered(int connection) {
    return std::exchange(unanswered_[connection], {});
}

void ReplyDispatcher::expectAnswer(int command) {
    // A running watch is not restarted: with requests at 0 and 1000 ms, the pop-up is due 1500 ms
    // after the first.
    if (isWatchingSilence_ || isShowingSilence_ || CommandMap::isToldOnly(command) ||
        !hasCmdListener(command)) {
        return;
    }
    isWatchingSilence_ = true;
    silenceWatch_.start(kSilenceShownMs, {this, &ReplyDispatcher::showSilence});
}

void ReplyDispatcher::showSilence() {
    isWatchingSilence_ = false;
    if (auto* popUp = Instances::service<IWaitPopUp>()) {
        // Set only when there is a pop-up to open, so that stopShowingSilence closes just what was
        // opened here.
        isShowingSilence_ = true;
        popUp->openWaitPopUp(false, kWaitingText);
    }
}

void ReplyDispatcher::stopShowingSilence() {
    silenceWatch_.cancel();
    isWatchingSilence_ = false;
    if (std::exchange(isShowingSilence_, false)) {
        if (auto* popUp = Instances::service<IWaitPopUp>()) {
            popUp->closeWaitPopUp();
        }
    }
}

void ReplyDispatcher::noteAskedByPlayer(int command) {
    askedByPlayer_.insert(command);
}

void ReplyDispatcher::receiveData(const Frame& frame) {
    // Whatever it is, the server is there again.
    stopShowingSilence();
    // All connections are searched, as the reply may arrive on another one than its request left
    // by.
    for (auto& [connection, requests] : unanswered_) {
        std::erase_if(requests, [&](const Frame& request) { return request.command == frame.command; });
    }
    const bool answersPlayer = askedByPlayer_.erase(frame.command) > 0;
    const auto row = cmdArray_.find(frame.command);
    if (row == cmdArray_.end()) {
        return;
    }
    const Registrations listeners = row->second;
    // Comes before decoding, so that a malformed reply closes the pop-up as well.
    closeWaitPopUpOf(frame.command);

    AnyRecord record(nullptr, nullptr);
    try {
        record = decode(frame);
    } catch (const FormatError& error) {
        debug("malformed reply", frame.command, error.what());
        return;
    }
    const std::string where = fmt::format("reply {}", frame.command);
    struct Answering {
        int& depth;
        bool counts;
        // The destructor takes back the increment below on every way out. A depth rather than a
        // flag lets an inner dispatch end without ending the outer one.
        ~Answering() { depth -= counts ? 1 : 0; }
    } answering{answeringPlayer_, answersPlayer};
    answeringPlayer_ += answersPlayer ? 1 : 0;
    for (const auto& registration : listeners) {
        // Tested just before each call, because an earlier listener in this loop may have removed
        // this one.
        if (!registration->removed) {
            // The listener only borrows the record, which is destroyed when this method returns.
            contain(where, [&] { registration->listener(record.get()); });
        }
    }
}

} // namespace korivan
