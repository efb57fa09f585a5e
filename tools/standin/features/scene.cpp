// The world graph and the scenes.

#include "game/map/records.hpp"
#include "standin/Handlers.hpp"

namespace korivan::standin {
namespace {

// TODO(sync): list the sample world's scenes and portals, and answer 12005 with its record
const Feature kScene("scene", [](Handlers& handlers) {
    handlers.on(12080, [](Request& request) { request.reply(SCMD12080{}); });
    handlers.on(12005, [](Request& request) { request.reply(); });
});

} // namespace
} // namespace korivan::standin
