// Feeds a stream, in chunks, through the frame reader, the inflater and the codec. Whatever decodes must
// encode to a body that decodes to the same bytes again.
#include "base/failures.hpp"
#include "net/CommandMap.hpp"
#include "net/FrameReader.hpp"
#include "net/RecordCodec.hpp"
#include "net/ReplyDispatcher.hpp"
#include "net/ReplyRegistration.hpp"

#include <cstdio>
#include <cstdlib>

namespace korivan::test {
namespace {

struct Numbers {
    Int8 a;
    Int16 b;
    int c = 0;
    unsigned d = 0;
    double e = 0;
};
KORIVAN_RECORD(Numbers, a, b, c, d, e);

struct Named : Numbers {
    Int4 a0_high;
    Int2 a1_middle;
    Int1 a2_low;
    std::string f_name;
    std::vector<int> g_ids;
};
KORIVAN_DERIVED_RECORD(Named, Numbers, a0_high, a1_middle, a2_low, f_name, g_ids);

struct Everything {
    std::vector<Numbers> a_fixed;
    std::vector<Named> b_nested;
    std::vector<std::string> c_texts;
    std::optional<std::string> d_note;
};
KORIVAN_RECORD(Everything, a_fixed, b_nested, c_texts, d_note);

KORIVAN_REPLY(0, Everything);
KORIVAN_REPLY(15010, Everything); // compressed

/// Two bytes may ask for 65,535 elements. That is legal, but too slow to build on.
bool isBloated(const Everything& record) {
    constexpr std::size_t kLongList = 100;
    return record.a_fixed.size() > kLongList || record.b_nested.size() > kLongList;
}

struct Checker : FailureSink {
    bool sawBloatedRecord = false;

    void failed(const std::string& description) override {
        std::fputs(description.c_str(), stderr);
        std::abort();
    }

    void onReply(const Everything& record) {
        if (isBloated(record)) {
            sawBloatedRecord = true;
            return;
        }
        Bytes body;
        try {
            body = packageData(record);
        } catch (const std::length_error&) {
            return; // Mending broken UTF-8 may make a text too long to send.
        }
        if (packageData(mappingObject<Everything>(body)) != body) {
            failed("a record changed on its way through the codec");
        }
    }
};

/// Returns whether the input is worth keeping in the corpus.
bool readStream(std::size_t chunkSize, ByteView stream) {
    const Instances instances;
    const auto checker = make<Checker>();
    Instances::provide<FailureSink>(checker);
    const auto replies = make<ReplyDispatcher>();
    for (const auto& [command, layout] : CommandMap::getInstance().replies()) {
        replies->addCmdListener(command, {checker, &Checker::onReply});
    }

    FrameReader frames;
    try {
        for (std::size_t start = 0; start < stream.size(); start += chunkSize) {
            frames.append(stream.subspan(start, std::min(chunkSize, stream.size() - start)));
            while (const auto frame = frames.next()) {
                replies->receiveData(*frame);
            }
        }
    } catch (const FormatError&) {
        // The connection would close here. The rest still makes a body, which spares the fuzzer the framing.
        replies->receiveData({0, Bytes(stream.begin(), stream.end())});
    }
    return !checker->sawBloatedRecord;
}

} // namespace
} // namespace korivan::test

/// The first byte chooses the size of the chunks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool isWorthKeeping =
        size > 0 && korivan::test::readStream(std::size_t{data[0]} + 1, {data + 1, size - 1});
    return isWorthKeeping ? 0 : -1;
}
