// The application on the real device, with a test card in place of the game. It prints what reaches the
// card, for scripts/window-check to compare with what it did to the window.
#include "app/Application.hpp"
#include "display/Sprite.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Flushes after every line, because stdout into a pipe is buffered in blocks; without the flush a
// reader would see nothing of an event until the buffer filled or the program ended.
void report(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

class TestCard : public Sprite {
protected:
    void init() override {
        graphics().fillRect({0, 0, 800, 480}, 0x101820);
        addVerse();
        addButton();
        addInput();
    }

private:
    void addVerse() {
        const auto verse = add<TextField>();
        verse->move(40, 30);
        verse->setSize(420, 200);
        verse->setWordWrap(true);
        verse->setHtmlText("<font size='28' color='#ffffff'>天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。"
                           "寒来暑往，秋收冬藏。闰余成岁，律吕调阳。</font>");
        verse->setFilters({GlowFilter{.color = 0xFF0000, .blurX = 8, .blurY = 8, .strength = 6}});
        // Asked for only now, since the number of lines depends on the width, the word wrap and
        // the text set above.
        report(fmt::format("lines {}", verse->numLines()));
    }

    void addButton() {
        const auto button = add<Sprite>();
        button->graphics().fillRect({0, 0, 160, 60}, 0x2F7A5C);
        button->move(560, 60);
        // The button covers x 560 to 720 and y 60 to 120 of the card, so a click has to land there
        // to be reported. The format rounds the coordinates to whole numbers.
        button->addEventListener(MouseEvent::CLICK, this, [](const MouseEvent& event) {
            report(fmt::format("click {:.0f} {:.0f}", event.localX, event.localY));
        });
        button->addEventListener(MouseEvent::MOUSE_WHEEL, this, [](const MouseEvent& event) {
            report(fmt::format("wheel {}", event.delta));
        });
    }

    void addInput() {
        input_ = add<TextField>();
        input_->move(40, 320);
        input_->setSize(420, 44);
        input_->setType(TextFieldType::INPUT);
        input_->setBackground(true);
        input_->applyFormat({.size = 28});
        input_->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
            if (event.keyCode == KeyCode::ENTER) {
                report("entered " + input_->text());
            }
        });
    }

    // Kept as a member because the key handler reads the field's text long after `addInput` has
    // returned.
    Ref<TextField> input_;
};

} // namespace
} // namespace korivan

int main(int argc, char** argv) {
    using namespace korivan;
    try {
        // Skips the program's name. Parsing stands inside the `try`, so bad options too end as a
        // message on stderr and a failure code, and stdout carries nothing but reports.
        Application application(LaunchOptions::parse({argv + 1, argv + argc}, "test card"));
        Stage::getInstance().add<TestCard>();
        application.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
