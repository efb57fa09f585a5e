/// The hub's first page: five tabs of announcements over a scrolling text.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class AffichePage;
class CustomScroller;
class MovieClip;
class ScrollPaneContent;
struct SCMD34002;

/// Made once; its tab survives the hub's closing.
class ActivityPanel : public Sprite {
public:
    /// Asks for the announcements when it makes its page.
    ActivityPanel();
    ~ActivityPanel() override;

    /// Tab 1 to 5.
    void selectTab(int tab);
    const Ref<AffichePage>& affichePage() const { return _affichePage; }
    void setAffiches(const SCMD34002& affiches);

private:
    Ref<MovieClip> _tab;
    Ref<ScrollPaneContent> _textContianer;
    Ref<CustomScroller> _scrollPane;
    Ref<AffichePage> _affichePage;
};

} // namespace korivan
