// The whole start-up through the resource cache: a second run fetches nothing that the first one stored.
#include "harness/InWorld.hpp"
#include "resources/CacheStore.hpp"

#include <algorithm>
#include <iterator>
#include <map>

namespace korivan::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Pair;

class CachedStart : public BeforeWorld {
public:
    /// Counts the downloads that went through the cache, which asks for a version.
    std::map<std::string, int> startAndCountDownloads() {
        const std::size_t before = http.requests().size();
        enterWorld();
        std::map<std::string, int> downloads;
        const std::vector<HttpRequest> requests = http.requests();
        for (std::size_t i = before; i < requests.size(); ++i) {
            if (requests[i].url.find('?') != std::string::npos) {
                ++downloads[requests[i].url];
            }
        }
        return downloads;
    }
};

TEST_F(CachedStart, ASecondRunFetchesNothingAndANewVersionOnlyItsCategory) {
    const std::map<std::string, int> first = startAndCountDownloads();
    EXPECT_GT(first.size(), 20U) << "the data files, pictures, packages and the map of the first scene";
    EXPECT_THAT(first, Each(Pair(testing::_, 1)));

    restart();
    EXPECT_THAT(startAndCountDownloads(), IsEmpty());

    std::map<std::string, int> icons;
    std::ranges::copy_if(first, std::inserter(icons, icons.end()),
                         [](const auto& download) { return download.first.starts_with("assets/icon/"); });
    ASSERT_FALSE(icons.empty());
    store.records[CacheStore::LOCAL_CACHE]["iconRes"] = std::string("h0.8.1");
    restart();
    EXPECT_EQ(startAndCountDownloads(), icons);
}

} // namespace
} // namespace korivan::test
