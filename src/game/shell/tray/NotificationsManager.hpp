/// The notification tray: a row of icons that wait for an answer, in lines of three, and the pops.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "display/Tween.hpp"
#include "game/shell/tray/INotification.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {

/// Marks the skill window: while it is open, no reminder to learn a skill is shown.
class ISilencesSkillNotify {
public:
    virtual ~ISilencesSkillNotify() = default;
};

/// A notification that is handed over belongs to the tray, which disposes it. None ever expires.
class NotificationsManager : public Object, public IStripNeighbours, public Single<NotificationsManager> {
public:
    using Notification = Ref<INotification>;

    // Each of these flies the icon in. What happens when it lands depends on its `kind`.
    void addTransactionNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addFriendNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addFSTNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addPetNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addPrenticeNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addCongratulateNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addTeamNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addCultivationNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addDungeonsNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addGuildBlessingNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void AddGuildOwnerCallingNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addMarryNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addGuildNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    void addItemNotify(const Notification& icon) { addNotificationWithEffect(icon); }
    /// Ignored while the skill window is open or an earlier one has not been removed.
    void addSkillNotify(const Notification& icon);

    // These arrive at once.
    void addGuildChatNotify(const Notification& icon) { arrive(icon); }
    /// For text pops and equipment offers.
    void addPopNotify(const Notification& pop) { arrive(pop); }

    /// Also disposes one that the tray does not hold.
    void removeNotification(Notification notification);
    /// These two find only what has landed.
    void removeSkillNotify();
    void removePetNotify(int type);
    /// Whether a pet's notice of that kind is in the row or on its way there.
    bool holdsPetNotify(int type) const;

    /// What has arrived and is still there, oldest first.
    const std::vector<Notification>& notifyList() const { return notifyList_; }
    /// The stage area of the column of text pops, where they rest; empty without one.
    Rect popColumn() const;
    /// Whether the text pops show, or the tray keeps them out of sight.
    bool popsShown() const { return shown_ && !popsAside_; }
    /// The stage area of the row of request icons that have landed; empty while it holds none or stands
    /// aside.
    Rect requestRow() const;
    /// Where an icon of the given size that belongs at `place` stands so that the row of requests stays
    /// uncovered: at its place while the row does not reach it, else just right of the row and of the pieces
    /// that stand beside it, or just above the row where that runs too far right.
    /// A neighbour that asks for its own place passes itself as `self`.
    Point besideRequestRow(Point place, double wide, double high, const DisplayObject* self = nullptr) const;
    /// Where an icon of the given size that belongs at `place` stands clear of the row's neighbours that are
    /// shown: at its place, else just right of those that it would meet.
    Point clearOfRowNeighbours(Point place, double wide, double high) const;
    /// A piece of the HUD that stands right of the row, as the heads of the private chats and the guild
    /// chat's icon: what stands aside for the row stands clear of it too. It tells `neighbourChanged` when it
    /// comes, goes or grows.
    void addRowNeighbour(const Ref<DisplayObject>& piece);
    void neighbourChanged();
    /// The stage areas of the neighbours that are shown.
    std::vector<Rect> neighbourAreas() const;
    /// The row, its neighbours and the pops: the scrolling strips pass above them, as above the chat.
    std::vector<Rect> stripKeepsAbove() const override;
    /// Of the row and the pops; an icon in flight stays as it is. Showing them ends standing aside.
    void setVisible(bool visible);
    /// In a scene of war the row of requests stands aside, hidden, and covers none of the panels that the
    /// fight puts on the screen. The requests wait there until the next safe scene; each that comes meanwhile
    /// is told in a notice and in the chat.
    void setRowAside(bool aside);
    /// While a scene's own bar takes the bottom of the screen (in a war, in the hot spring's water), the pops
    /// stand aside in the same way, those that come meanwhile too.
    void setPopsAside(bool aside);
    /// While a scene plays a show of its own, as the wedding's ceremony, the row and the pops stand aside in
    /// the same way, off the players and the lines of the show, until every show that asked has ended.
    void setRowAsideFor(const DisplayObject* show, bool aside);
    /// A panel that a feature shows on the left side while it runs, as the demon tower's: where it reaches
    /// down to the place at which the text pops rest, as on a small screen, they wait unseen under it while
    /// it stands there, those that come meanwhile too, and come back as it goes or is hidden.
    void keepPopsClearOf(const Ref<DisplayObject>& panel);
    /// Whether some show keeps the row aside now; what stands beside the row keeps off the show as well.
    bool asideForAShow() const { return !showsAside_.empty(); }
    /// Moves the row to its one place, above the left end of the chat, on the screen as it is now, where the
    /// chat rests with the bottom bar folded.
    void onResizeHandler();
    /// The chat rises this far over its place while the bottom bar stands unfolded: the row rises with it,
    /// and the pieces that stand over the chat beside the row follow `chatRise` when they hear
    /// `CHAT_RISE_CHANGE`.
    void riseWithChat(double rise);
    double chatRise() const { return chatRise_; }

protected:
    void init() override;

private:
    struct Flight {
        Notification icon;
        Tween tween;
        /// The place in the row that it flies to, kept for it until it lands; none when it joins a held icon.
        std::optional<Rect> slot;
    };

    void placeRow();
    void addNotificationWithEffect(const Notification& icon);
    /// The corners of the way that an icon of that height flies from where icons set out to `target`.
    std::vector<Point> wayIn(Point target, double high) const;
    void land(const Notification& icon);
    void endFlight(const Notification& icon);
    void arrive(const Notification& notification);
    /// A request from another player that comes while the row stands aside for the scene is told at once.
    void tellWhileAside(const INotification& icon) const;
    /// A text pop with the words of one that is shown is closed at once instead.
    bool repeatsHeldPop(const Notification& notification);
    bool joinHeldIcon(const Notification& icon);
    void hold(const Notification& notification);
    /// Takes it off the tray, wherever it is, without disposing it.
    void release(const Notification& notification);
    Notification firstOf(NotificationKind kind) const;
    /// Where an icon of that width lands: right of the last one, or at the start of a new line above it once
    /// the line would reach too far.
    Point nextIconPlace(double wide) const;
    /// Where an icon setting out now lands in the row: past the icons held and the places kept for those
    /// already on their way, or on the icon that it joins; and whether it keeps a place of its own.
    std::pair<Point, bool> flightTarget(const Notification& icon) const;
    static Point placeAfter(Point last, double lastWide, double lastHigh, double wide);
    void layOutRow();
    /// Tells those that stand beside the row, as the wedding's hall icon does, to look again.
    void rowChanged();
    /// The row and the pops, as `setVisible` and the two standings aside say.
    void showHeld();
    /// Whether a panel that the pops keep clear of stands where the text pops rest; one that is leaving the
    /// stage does not count.
    bool popsUnderAPanel(const DisplayObject* leaving = nullptr) const;
    /// The part of the pop column whose pops show; empty while they all wait out of sight.
    Rect shownPopColumn() const;
    void restackPops();

    /// Its position is the anchor.
    Ref<Sprite> container_;
    bool shown_ = true;
    bool rowAside_ = false;
    double chatRise_ = 0;
    bool popsAside_ = false;
    std::vector<const DisplayObject*> showsAside_;
    std::vector<Weak<DisplayObject>> neighbours_;
    std::vector<Weak<DisplayObject>> panelsOverPops_;
    /// The panel whose leaving the stage is being heard, which stands there no more.
    const DisplayObject* leavingPanel_ = nullptr;
    std::vector<Notification> notifyList_;
    /// The shown pops' column as the scrolling notices last heard of it.
    Rect shownPops_;
    std::vector<Flight> flights_;
    /// The skill reminder, from its acceptance to its removal.
    Notification singleInstance_;
};

} // namespace korivan
