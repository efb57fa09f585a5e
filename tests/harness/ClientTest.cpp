#include "harness/ClientTest.hpp"

#include "base/text.hpp"

namespace korivan::test {

LeakCheck::~LeakCheck() {
    if (Census::liveCount() > liveAtStart_) {
        ADD_FAILURE() << "Objects outlived the client, most likely in a cycle of Refs: "
                      << text::join(Census::describeNewest(Census::liveCount() - liveAtStart_), ", ");
    }
}

HeadlessClient& ClientTest::addClient() {
    firstStaysCurrent_.reset();
    others_.push_back(std::make_unique<HeadlessClient>(this));
    firstStaysCurrent_.emplace(instances());
    return *others_.back();
}

void ClientTest::restart() {
    firstStaysCurrent_.reset();
    HeadlessClient::restart();
}

} // namespace korivan::test
