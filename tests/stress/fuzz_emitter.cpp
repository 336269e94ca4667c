// Any bytes in the emitter file give a room that plays, and draws only finite shapes.

#include <cstdint>
#include <cstdlib>

#include "support/player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace malasuerte;
    static Player player;
    player.device.assetFolder = player.device.folder.path();
    writeFile(player.device.assets() / "particle.pex", {reinterpret_cast<const char*>(bytes), size});
    player.continueIn(Scene::E131SALIDA, {.flags = {Flag::serpienter}});
    player.wait(200ms);
    for (const Shape& shape : player.game().stage.frame()) {
        if (!std::isfinite(shape.transform({shape.size.width, shape.alpha}).length())) std::abort();
    }
    player.device.warnings.clear();
    return 0;
}
