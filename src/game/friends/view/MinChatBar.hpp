/// The bar of minimised private chats: a head for each partner, four to a row, with the rows growing upwards.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

struct ChatPartner;

/// One partner's portrait and the start of the name, lit while the partner's lines wait.
class MinChatHead : public Sprite {
public:
    static constexpr double kSize = 50;

    explicit MinChatHead(const ChatPartner& partner);

    int id() const { return id_; }
    const std::string& partnerName() const { return name_; }
    int career() const { return career_; }
    int sex() const { return sex_; }
    bool flash() const { return flashing_; }
    void setFlash(bool on);
    double width() const override { return kSize; }
    double height() const override { return kSize; }
    /// Stops answering taps.
    void dispose() override;

private:
    int id_;
    std::string name_;
    int career_;
    int sex_;
    bool flashing_ = false;
};

class MinChatBar : public Sprite {
public:
    /// A head was tapped; with the partner's id.
    static constexpr Event<int> PERSONAL_CHAT_SELECTED{"personal_chat_selected"};

    MinChatBar();

    /// Does nothing when the partner's head is there.
    void addHead(const ChatPartner& partner);
    void removeHead(int id);
    bool check(int id) const;
    /// A head flashes while lines of its partner wait.
    void setFlash(int id, bool on);

private:
    Ref<MinChatHead> headOf(int id) const;
    void layOut();
};

} // namespace korivan
