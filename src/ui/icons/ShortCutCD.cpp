/*
 * Prepares a clip that waits on frame 1 and raises CT_OVER at frame 101.
 */
#include "ui/icons/ShortCutCD.hpp"

#include "ui/Reflection.hpp"

namespace korivan {

Ref<MovieClip> ShortCutCD::create() {
    Ref<MovieClip> clip = Reflection::createInstance<MovieClip>("__shortCutCD");
    clip->gotoAndStop(1);
    clip->setFrameScript(1, {clip, &MovieClip::stop});
    // The clip stores this script, so capturing a counted reference to the clip would keep it
    // alive for good.
    clip->setFrameScript(kLastFrame, {clip, [self = clip.get()] { self->dispatchEvent(CT_OVER); }});
    return clip;
}

} // namespace korivan
