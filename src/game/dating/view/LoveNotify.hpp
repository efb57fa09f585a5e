/// The dating notice icons near the lower right of the screen: each waits for a tap, which opens its window.
#pragma once

#include "base/Callback.hpp"
#include "base/Instances.hpp"
#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class TipHelps;

/// One notice icon.
class LoveIcon : public Sprite {
public:
    explicit LoveIcon(std::string_view symbol);

    void setTips(const std::string& text);
    void setAction(Callback<LoveIcon&> action) { action_ = std::move(action); }
    void dispose() override;

private:
    void onTap();

    Ref<DisplayObject> picture_;
    Callback<LoveIcon&> action_;
    Ref<TipHelps> tips_;
};

class LoveNotify : public Object, public Single<LoveNotify> {
public:
    /// Raised on the icon itself once it has been tapped.
    static constexpr Event<LoveIcon*> LOVE_NOTIFY_COMPLETE{"love_notify_complete"};

    /// Invitations and evaluation requests; one at a time.
    void addRelation(const std::string& text, Callback<LoveIcon&> callback = {});
    /// Accepted invitations; any number, on one spot.
    void addSweet(const std::string& text, Callback<LoveIcon&> callback = {});
    /// Two at a time.
    void addElf(const std::string& text, Callback<LoveIcon&> callback = {});
    /// Takes the oldest elf icon away.
    void removeElf();

    std::size_t relationCount() const { return relations_.size(); }
    std::size_t sweetCount() const { return sweets_.size(); }
    std::size_t elfCount() const { return elves_.size(); }

protected:
    void init() override;

private:
    enum class Kind : std::uint8_t { Relation, Sweet, Elf };

    void add(Kind kind, const std::string& text, Callback<LoveIcon&> callback);
    std::vector<Ref<LoveIcon>>& listOf(Kind kind);
    void place(Kind kind, LoveIcon& icon) const;
    void onTapped(Kind kind, LoveIcon* icon);
    void placeAll();

    std::vector<Ref<LoveIcon>> relations_;
    std::vector<Ref<LoveIcon>> sweets_;
    std::vector<Ref<LoveIcon>> elves_;
};

} // namespace korivan
