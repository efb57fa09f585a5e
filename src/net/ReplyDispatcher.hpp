/// Decodes each reply and hands it to the listeners of its command, whichever connection brought it.
#pragma once

#include "net/Frame.hpp"
#include "net/ReplyListener.hpp"
#include "platform/OneShot.hpp"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace korivan {

class ReplyDispatcher : public Object {
public:
    void addCmdListener(int command, const ReplyListener& listener);
    void removeCmdListener(int command, const AnyCallback& handler);
    bool hasCmdListener(int command) const;

    /// Calls the listeners that the command has now, but for those that an earlier one removes.
    /// A reply that cannot be decoded is dropped, and a listener that fails stops no other.
    void receiveData(const Frame& frame);

    /// Keeps a request that went out on a connection, until a reply with its command comes on any.
    void await(int connection, Frame request);
    std::vector<Frame> takeUnanswered(int connection);

    /// A request went out without a wait pop-up of its own. If the server answers under the request's number
    /// and says nothing at all for `kSilenceShownMs`, the wait pop-up shows that the game is waiting, until
    /// anything comes.
    void expectAnswer(int command);
    /// A request opened the wait pop-up itself, or the connection has gone: a silence is not shown.
    void stopShowingSilence();

    /// A request went out while the player's own press, key or text was being handled, or the answer to such
    /// a request: its reply answers the player.
    void noteAskedByPlayer(int command);
    /// While the listeners of a reply to the player's own request run: what they open, the player asked for.
    bool isAnsweringPlayer() const { return answeringPlayer_ > 0; }

    static constexpr int kSilenceShownMs = 1500;

private:
    struct Registration {
        ReplyListener listener;
        bool removed = false;
    };
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    std::map<int, Registrations> cmdArray_;
    /// By connection.
    std::map<int, std::vector<Frame>> unanswered_;
    OneShot silenceWatch_;
    bool isWatchingSilence_ = false;
    bool isShowingSilence_ = false;
    std::set<int> askedByPlayer_;
    int answeringPlayer_ = 0;

    void showSilence();
};

} // namespace korivan
