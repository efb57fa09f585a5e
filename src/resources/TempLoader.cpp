/*
 * Fetches an art package over HTTP and adds it to the symbol space. `load` marks the URL as
 * loading and opens the pop-up; `finish` serves both success and failure, closes the pop-up and
 * clears the mark.
 */
#include "resources/TempLoader.hpp"

#include "display/DisplayObject.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "platform/Http.hpp"
#include "resources/ILoadingPopUp.hpp"

namespace korivan {
namespace {

// A body that is not a valid package counts as a failed load, just like a failed response.
bool addPackage(const Bytes& file) {
    try {
        SymbolSpace::getInstance().add(make<ArtPackage>(file));
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

} // namespace

void TempLoader::load(const std::string& url) {
    const Callback<const HttpResponse&> onEnd{
        this, [this, url](const HttpResponse& response) { finish(url, response); }};
    Instances::require<Http>().send({.url = url}, {.onComplete = onEnd, .onError = onEnd});
    if (auto* popUp = Instances::service<ILoadingPopUp>()) {
        popUp->openLoadingPopUp(true, kLoadingText);
    }
    loading_.insert(url);
}

void TempLoader::finish(const std::string& url, const HttpResponse& response) {
    const bool arrived = response.ok() && addPackage(response.body);
    if (auto* popUp = Instances::service<ILoadingPopUp>()) {
        popUp->closeLoadingPopUp();
        if (!arrived) {
            popUp->showLoadingFailure(kLoadingFailedText);
        }
    }
    loading_.erase(url);
    // The sets are updated before the event, so a listener already finds `has` true.
    if (arrived) {
        loaded_.insert(url);
        dispatchEvent(COMPLETE, url);
    }
}

} // namespace korivan
