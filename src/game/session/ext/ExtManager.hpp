/// Holds the share controllers that the store channel allows.
#pragma once

#include "game/session/ext/ExtController.hpp"

namespace korivan {

class ExtManager : public Object, public Single<ExtManager> {
public:
    /// Creates the controllers, unless the channel is one of those without share services.
    void init(std::string_view channel);

    /// Sends "init" to each controller that exists.
    void startAll();
    /// Sends "exit_sdk" to the first microblog controller, if it exists, just before the application quits.
    void exitSdk();

    Ref<ExtSinaWeiBoController> weiBoController;
    Ref<ExtQQWeiBoController> qqWeiBoController;
    Ref<ExtWeiXinConntroller> webChatController;

protected:
    using Object::init;
};

} // namespace korivan
