/// Windows that open by themselves, the invitations of events above all, one at a time.
#pragma once

#include "base/Callback.hpp"
#include "base/Ref.hpp"

#include <string>
#include <string_view>

namespace korivan {

class DisplayObject;

/// Opens a window that the player did not ask for: the window base, or another window that takes turns
/// (`TakesTurns`); anything else is not opened. While another window opened so shows, this one waits, and
/// it opens when that one has closed and no window stands open. `occasion` names what it invites to: one that
/// the player has closed in this run is not offered again, also after a trip to the event server and back.
void openInTurn(const Ref<DisplayObject>& window, std::string occasion = {});

/// For a window that comes by itself at the end of what the player set going, as the talk with the NPC that a
/// walk has reached: while another window stands open, which the player may be reading or about to tap, it
/// waits, and it opens in turn once no window stands open; then this says true. With none open it says false
/// and leaves the opening to the caller.
bool waitsBehindOpenWindows(const Ref<DisplayObject>& window);

/// A window that waits its turn no longer does, as the talk whose NPC the role has walked away from.
void stopWaiting(const DisplayObject& window);

/// Whether a window opened in turn stands in front now, or a show holds them: another opened so would wait.
bool isTurnTaken();

/// An occasion that ends so many seconds from now, the same however often the server tells of it.
std::string occasionEnding(std::string_view name, int secondsLeft);

/// The role leaves for another scene: the event's invitation in front closes, as one the player has let pass,
/// and those that wait are dropped. Each event's own icon still leads to its page. Windows opened without an
/// occasion stay.
void putAwayInvitations();

/// A show that darkens the whole screen and takes every tap, as a story's dialogue, begins or ends. While it
/// plays, the invitation in front steps back to wait, not as one that the player let pass, and none opens;
/// once the last such show has ended, they come in turn again.
void holdInvitationsDuring(DisplayObject& show, bool playing);

/// The role sets out for, or stands in, a place where what comes by itself would cover the fight, as a
/// battlefield, or leaves it again. While any `holder` holds, the windows that come by themselves wait and
/// the one in front steps back to wait, not as one that the player let pass; once the last has let go, they
/// come in turn again.
void holdInvitationsAway(const void* holder, bool holding);

/// The player's talk with an NPC opens or closes. While it is open the windows that come by themselves wait,
/// so that none comes over what the player is reading or about to tap, and the one already in front stays;
/// once the talk has closed they come in turn.
void holdInvitationsWhileTalking(DisplayObject& talk, bool open);

/// The talk that the player asked of an NPC is about to open, maybe at the end of a walk: an event's
/// invitation that came by itself meanwhile and stands in front steps back to wait, not as one that the
/// player let pass, so that it neither stands over the talk's answers nor goes with the windows that the talk
/// closes; it comes again in turn once the talk has closed. A window opened without an occasion stays as it
/// is.
void stepInvitationAsideForTalk();

/// A prompt that counts down to what it does unanswered, as the leave prompt of a cleared dungeon, shows or
/// hides. While it shows, what comes by itself waits as during a talk, so that it stays readable and
/// answerable in front until it is answered or its time is up.
void holdInvitationsWhilePrompting(DisplayObject& prompt, bool shown);

/// Runs `then` at once when no talk or counting prompt is open, and otherwise after the frame in which the
/// last has closed: for a card or a question that comes by itself and is no window taking turns, as the
/// guide's item or an event's invitation. A state of the session (the connection lost, a kick, a notice of
/// the server) is shown at once, never through this.
void afterTheTalk(Callback<> then);

/// Runs `then` at once when nothing holds the windows that come by themselves away (`holdInvitationsAway`),
/// and otherwise once the last holder has let go: for a question that comes by itself and is no window taking
/// turns, which would otherwise stand over the fight.
void afterTheHoldAway(Callback<> then);

/// Whether `window` is closing now only to step back and wait, as a show or a battlefield holds the windows
/// that come by themselves: it opens again in turn, and what it showed is to show again then.
bool isSteppingBack(const DisplayObject& window);

/// Each window that takes turns tells of its every show and hide.
void noteWindowShown(DisplayObject& window, bool shown);

} // namespace korivan
