/// Loads single art packages into the application's symbol space, past the cache and behind the wait pop-up.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <set>
#include <string>

namespace korivan {

struct HttpResponse;

class TempLoader : public EventDispatcher, public Single<TempLoader> {
public:
    /// Carries the URL. A failed load raises nothing; it tells the player, and may be started again.
    static constexpr Event<std::string> COMPLETE{"complete"};

    static bool has(const std::string& url) { return getInstance().loaded_.contains(url); }
    bool isLoading(const std::string& url) const { return loading_.contains(url); }
    /// Ask `has` and `isLoading` first.
    void load(const std::string& url);

private:
    void finish(const std::string& url, const HttpResponse& response);

    std::set<std::string> loaded_;
    std::set<std::string> loading_;
};

} // namespace korivan
