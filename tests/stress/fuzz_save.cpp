// Any bytes in the save file give a game that starts and continues, and whose next save loads unchanged.

#include <cstdint>
#include <cstdlib>

#include "support/player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace malasuerte;
    static Player player;
    writeFile(player.device.saveFile(), {reinterpret_cast<const char*>(bytes), size});
    player.resume();
    const Estado& estado = player.game().estado;
    const auto [music, master] = player.device.volumes;
    const bool sound =
        (isRoom(player.scene()) || player.scene() == Scene::EINTRO) && music >= 0 && music <= 1 && master >= 0 &&
        master <= 1 &&
        Estado::fromRecord(estado.record(), [](const std::string&) { return true; }).record() == estado.record();
    if (!sound) std::abort();
    player.hand().openBar();
    player.tap({149, 286});
    player.tap(canvas.centre);
    player.wait(500ms);
    player.game().stage.frame();
    player.heard();
    return 0;
}
