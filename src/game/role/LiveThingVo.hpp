/// What players and monsters share. The setters announce changes on the record itself.
#pragma once

#include "base/EventDispatcher.hpp"

#include <limits>
#include <string>

namespace korivan {

class LiveThingVo : public EventDispatcher {
public:
    static constexpr Event<> CHANGENAME{"changeName"};
    static constexpr Event<> CHANGELEV{"changeLev"};
    static constexpr Event<> CHANGEHP{"changeHP"};
    static constexpr Event<> CHANGEMAXHP{"changeMaxHp"};
    static constexpr Event<> CHANGEMP{"changeMP"};
    static constexpr Event<> CHANGEMAXMP{"changeMaxMp"};

    int id = 0;
    /// The position in tiles; not a number until it is known.
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();

    const std::string& name() const { return name_; }
    /// Announced even when the name stays the same.
    void setName(std::string value);

    int lev() const { return lev_; }
    /// The first level is not announced, so that logging in is no level-up.
    void setLev(int value);

    /// Health and mana are capped by their limits, once those are above 0.
    int hp() const { return hp_; }
    void setHp(int value);
    int maxHp() const { return maxHp_; }
    void setMaxHp(int value);
    int mp() const { return mp_; }
    void setMp(int value);
    int maxMp() const { return maxMp_; }
    void setMaxMp(int value);

protected:
    /// Stores a value that differs and announces it.
    template <class T>
    void change(T& field, const T& value, Event<> event) {
        if (field != value) {
            field = value;
            dispatchEvent(event);
        }
    }

private:
    void changeCapped(int& field, int value, int limit, Event<> event);

    std::string name_;
    int lev_ = 0;
    int hp_ = 0;
    int maxHp_ = 0;
    int mp_ = 0;
    int maxMp_ = 0;
};

} // namespace korivan
