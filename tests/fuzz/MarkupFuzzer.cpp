// Parses markup and lays it out, as a chat line from another player is.
#include "display/text/TextLayout.hpp"
#include "display/text/markup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korivan;
    const std::string html(data, data + size);
    const StyledText styled = markup::parse(html, {}, size % 2 == 0);
    markup::write(styled, {});
    const TextLayout layout(styled, {}, {.wrapWidth = 100});
    for (int index = 0; index <= styled.length(); ++index) {
        const Point middle = layout.characterBox(index).center();
        layout.characterAt(middle);
        layout.caretAt(layout.lineAt(middle.y), middle.x);
    }
    return 0;
}
