/*
 * Answers HTTP requests from rules that match a part of the address. Each started transfer is
 * recorded and then routed by the first rule that fits: it is answered through the loop, or held
 * if the rule has no responder. With no rule, web addresses fail and all others are loaded
 * locally. Releasing sends held transfers through the same routing again.
 */
#include "harness/ScriptedHttp.hpp"

#include "base/text.hpp"
#include "platform/Loop.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

void answerSoon(HttpTransfer* transfer, const ScriptedHttp::Responder& responder) {
    // The answer comes from the loop and not from within the start of the transfer. The closure
    // has its own copy of the responder, so the rules may change meanwhile.
    Loop::getInstance().delay(0, {transfer, [=] { transfer->finish(responder(transfer->request())); }});
}

HttpResponse noAnswer(const HttpRequest& /*request*/) {
    return {.error = "no answer"};
}

} // namespace

void ScriptedHttp::on(std::string urlPart, Responder responder) {
    // New rules go in front, so a later one overrides an earlier one for the same address.
    rules_.insert(rules_.begin(), {std::move(urlPart), std::move(responder)});
}

void ScriptedHttp::reply(std::string urlPart, std::string_view body) {
    reply(std::move(urlPart), toBytes(body));
}

void ScriptedHttp::reply(std::string urlPart, Bytes body) {
    on(std::move(urlPart),
       [body = std::move(body)](const HttpRequest&) { return HttpResponse{.status = 200, .body = body}; });
}

void ScriptedHttp::fail(std::string urlPart, int status) {
    on(std::move(urlPart), [status](const HttpRequest& request) {
        // Status 0 stands for no answer at all, which gives an error text; any other status comes
        // with no body.
        return status == 0 ? noAnswer(request) : HttpResponse{.status = status};
    });
}

void ScriptedHttp::hold(std::string urlPart) {
    on(std::move(urlPart), nullptr);
}

void ScriptedHttp::release(std::string_view urlPart) {
    // The rule must go first, or routing would hold the transfers again. Only rules with exactly
    // this part are removed, so a transfer that another holding rule fits stays held.
    std::erase_if(rules_, [&](const Rule& rule) { return !rule.responder && rule.urlPart == urlPart; });
    for (const Ref<HttpTransfer>& transfer : held(urlPart)) {
        std::erase(held_, transfer);
        route(transfer);
    }
}

std::vector<HttpRequest> ScriptedHttp::requests(std::string_view urlPart) const {
    std::vector<HttpRequest> found = requests_;
    std::erase_if(found, [&](const HttpRequest& request) { return !text::contains(request.url, urlPart); });
    return found;
}

std::vector<Ref<HttpTransfer>> ScriptedHttp::held(std::string_view urlPart) const {
    std::vector<Ref<HttpTransfer>> found = held_;
    std::erase_if(found, [&](const Ref<HttpTransfer>& transfer) {
        // Transfers that are no longer pending stay in the list but are not reported.
        return !transfer->isPending() || !text::contains(transfer->request().url, urlPart);
    });
    return found;
}

void ScriptedHttp::cancelAll() {
    for (const Ref<HttpTransfer>& transfer : std::exchange(held_, {})) {
        transfer->cancel();
    }
    Http::cancelAll();
}

void ScriptedHttp::start(const Ref<HttpTransfer>& transfer) {
    // Recorded here and not in routing, so a transfer that was held and released counts once.
    requests_.push_back(transfer->request());
    route(transfer);
}

void ScriptedHttp::route(const Ref<HttpTransfer>& transfer) {
    const std::string& address = transfer->request().url;
    const auto rule =
        std::ranges::find_if(rules_, [&](const Rule& each) { return text::contains(address, each.urlPart); });
    if (rule != rules_.end() && rule->responder) {
        answerSoon(transfer.get(), rule->responder);
    } else if (rule != rules_.end()) {
        held_.push_back(transfer);
    } else if (url::isWeb(address)) {
        // A web address without a rule gets an error, so no request leaves for a real server.
        answerSoon(transfer.get(), noAnswer);
    } else {
        Http::startLocal(transfer);
    }
}

// Takes the first field of that name. A missing field and an empty one look alike.
std::string fieldOf(const HttpRequest& request, std::string_view name) {
    const auto found = std::ranges::find(request.fields, name, &FormFields::value_type::first);
    return found == request.fields.end() ? std::string() : found->second;
}

} // namespace korivan::test
