#include "shell/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace malasuerte {
namespace {

namespace fs = std::filesystem;

/// An open file whose every failure is thrown as a `std::system_error`.
class File {
public:
    File(const fs::path& path, int flags) : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        check(descriptor_);
    }
    ~File() { ::close(descriptor_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string read() const {
        // Far more than any record; the rest of a larger file could only be values beyond the last.
        constexpr std::size_t limit = 1 << 20;
        std::string bytes;
        std::array<char, 4096> buffer{};
        while (bytes.size() < limit) {
            const std::size_t count = check(::read(descriptor_, buffer.data(), buffer.size()));
            if (count == 0) break;
            bytes.append(buffer.data(), count);
        }
        return bytes;
    }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(check(::write(descriptor_, bytes.data(), bytes.size())));
    }

    void flush() const { check(::fsync(descriptor_)); }

private:
    std::size_t check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path_.string());
        return static_cast<std::size_t>(result);
    }

    fs::path path_;
    int descriptor_;
};

}  // namespace

SaveFile::SaveFile(Platform& platform)
    : platform_(platform), path_(platform.documents() / "datos.txt"), writer_([this] { writeInTurn(); }) {}

SaveFile::~SaveFile() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.reset();
    }
    turn_.notify_all();
    writer_.join();
}

Estado SaveFile::cargarestado() {
    Estado estado = [this] {
        try {
            const std::string record = File(path_, O_RDONLY).read();
            platform_.note("Cargando Estado...");
            return Estado::fromRecord(record, [this](const std::string& sound) {
                std::error_code ignored;
                return fs::is_regular_file(platform_.assets() / sound, ignored);
            });
        } catch (const std::system_error& error) {
            unreadable_ = error.code() != std::errc::no_such_file_or_directory;
            if (unreadable_) platform_.warn(std::string("Cannot read the saved game: ") + error.what());
            return Estado(named<Language>(platform_.language()).value_or(Language::en));
        }
    }();
    handed_ = estado.record();
    return estado;
}

void SaveFile::salvar(const Estado& estado) {
    handed_ = estado.record();
    {
        std::unique_lock lock(mutex_);
        waiting_.reset();
        turn_.wait(lock, [this] { return !writing_; });
        writing_ = true;
    }
    write(handed_);
    {
        const std::lock_guard lock(mutex_);
        writing_ = false;
    }
    turn_.notify_all();
}

void SaveFile::saveSoon(const Estado& estado) {
    std::string record = estado.record();
    if (record == handed_) return;
    handed_ = record;
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(record);
    }
    turn_.notify_all();
}

void SaveFile::wait() {
    std::unique_lock lock(mutex_);
    turn_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SaveFile::writeInTurn() {
    std::unique_lock lock(mutex_);
    while (true) {
        turn_.wait(lock, [this] { return stopping_ || (waiting_ && !writing_); });
        if (!waiting_) return;
        const std::string record = *std::exchange(waiting_, std::nullopt);
        writing_ = true;
        lock.unlock();
        write(record);
        lock.lock();
        writing_ = false;
        turn_.notify_all();
    }
}

/// The draft is written, flushed and read back beside the file, and only then takes its place.
void SaveFile::write(const std::string& record) {
    const fs::path draft = fs::path(path_) += ".new";
    try {
        fs::create_directories(path_.parent_path());
        {
            const File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
            file.write(record);
            file.flush();
        }
        if (File(draft, O_RDONLY).read() != record) {
            throw std::system_error(std::make_error_code(std::errc::io_error), draft.string());
        }
        if (unreadable_) setUnreadableAside();
        fs::rename(draft, path_);
        File(path_.parent_path(), O_RDONLY | O_DIRECTORY).flush();
        failure_.clear();
    } catch (const std::system_error& error) {
        // Said once, rather than at every change of a game that goes on regardless.
        if (error.what() != failure_) platform_.warn(std::string("Cannot save the game: ") + error.what());
        failure_ = error.what();
        ::unlink(draft.c_str());
    }
}

/// The file may still hold someone's progress, so it is kept under a name that nothing else has.
void SaveFile::setUnreadableAside() {
    const auto exists = [](const fs::path& path) { return fs::exists(fs::symlink_status(path)); };
    fs::path kept = fs::path(path_) += ".unreadable";
    for (int copy = 2; exists(kept); ++copy) kept = fs::path(path_) += ".unreadable-" + std::to_string(copy);
    if (exists(path_)) fs::rename(path_, kept);
    unreadable_ = false;
}

}  // namespace malasuerte
