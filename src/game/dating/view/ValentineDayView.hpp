/// The dialog of the festive rose items: kind 1 names the player who is to receive them, kind 2 shows the
/// roses received and offers to chat, kiss back or say thanks.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

#include <string>

namespace korivan {

class BitmapMovieClip;
class CustomTextfield;
struct CacheEvent;

class ValentineDayView : public Sprite, public Closable {
public:
    static constexpr int kSend = 1;
    static constexpr int kReceived = 2;
    static constexpr char KISS_BACK[] = "kiss_back";

    explicit ValentineDayView(int kind = kSend);

    int kind() const { return kind_; }
    bool ready() const { return ready_; }
    bool isPop() const { return isPop_; }
    void setIsPop(bool shown);

    int goodId = 0;
    int id = 0;
    int level = 0;
    std::string playerName;
    int sex = 0;
    int career = 0;
    const std::string& text() const { return text_; }
    void setText(const std::string& message);

    void dispose() override;

protected:
    void init() override;

private:
    void build();
    void buildSend();
    void buildReceived();
    void show();
    void hide();
    void onAnimationLoaded(const CacheEvent& event);
    void give();
    void contact();
    void kissBack();

    int kind_;
    bool ready_ = false;
    bool isPop_ = false;
    std::string text_;
    Ref<CustomTextfield> field_;
    Ref<BitmapMovieClip> animation_;
};

} // namespace korivan
