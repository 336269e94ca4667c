#pragma once

#include "engine/platform.h"
#include "shell/estado.h"

namespace malasuerte {

/// "datos.txt" in the documents directory. On disk it is always one whole record: the old one or the new one.
class SaveFile {
public:
    explicit SaveFile(Platform& platform) : platform_(platform), path_(platform.documents() / "datos.txt") {}

    /// The saved state, or a fresh one in the device's language.
    Estado cargarestado();
    /// A failure is reported as a warning and leaves the old file.
    void salvar(const Estado& estado);

private:
    void setUnreadableAside();

    Platform& platform_;
    std::filesystem::path path_;
    bool unreadable_ = false;
};

}  // namespace malasuerte
