#include "shell/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace malasuerte {
namespace {

namespace fs = std::filesystem;

/// How long a record that failed waits before it is tried again.
constexpr auto retryTime = std::chrono::seconds(2);
constexpr std::string_view draftPrefix = ".new";

[[noreturn]] void fail(const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path.string());
}

/// An open file whose every failure is thrown as a `std::system_error`.
class File {
public:
    /// Only a plain file is opened, and never waited for: a pipe or a device in its place is an error.
    static File reading(const fs::path& path) {
        File file(path, ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (::fstat(file.descriptor_, &status) != 0) fail(path);
        if (!S_ISREG(status.st_mode)) fail(path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        return file;
    }

    /// A file of a name that nothing had, so that nothing planted beside it can take the record elsewhere.
    static std::pair<File, fs::path> fresh(const fs::path& beside) {
        std::string name = beside.string() + std::string(draftPrefix) + "-XXXXXX";
        const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) fail(beside.parent_path());
        File file(name, descriptor);
        // As readable as the saves have always been.
        if (::fchmod(descriptor, 0644) != 0) fail(name);
        return {std::move(file), name};
    }

    File(File&& other) noexcept : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}
    File& operator=(File&&) = delete;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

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

    /// What the file holds, read again from its start.
    std::string reread() const {
        check(::lseek(descriptor_, 0, SEEK_SET));
        return read();
    }

    void flush() const { check(::fsync(descriptor_)); }

private:
    File(fs::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {
        if (descriptor_ < 0) fail(path_);
    }

    std::size_t check(ssize_t result) const {
        if (result < 0) fail(path_);
        return static_cast<std::size_t>(result);
    }

    fs::path path_;
    int descriptor_;
};

SaveTrouble troubleOf(const std::error_code& error) {
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveTrouble::diskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOTDIR: return SaveTrouble::notWritable;
        default: return SaveTrouble::other;
    }
}

/// The folder, open and locked, or -1 when it cannot even be opened, in which case nothing can be saved in it either.
int lockFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    // The system lets the lock go with the process, however it ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw FolderInUse("Another copy of Malasuerte is already playing from " + folder.string() +
                          ". Close it first: two copies would write over each other's progress.");
    }
    return descriptor;
}

}  // namespace

SaveFile::SaveFile(Platform& platform)
    : platform_(platform), path_(platform.documents() / "datos.txt"), folder_(lockFolder(path_.parent_path())) {
    removeDrafts();
    writer_ = std::thread([this] { writeInTurn(); });
}

SaveFile::~SaveFile() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    turn_.notify_all();
    writer_.join();
    if (folder_ >= 0) ::close(folder_);
}

Estado SaveFile::cargarestado() {
    Estado estado = [this] {
        try {
            const std::string record = File::reading(path_).read();
            platform_.note("Cargando Estado...");
            if (!Estado::whole(record)) {
                setAsideAs_ = ".damaged";
                platform_.warn("The saved game is damaged; it is kept as " + path_.filename().string() + setAsideAs_ +
                               " once the game saves.");
            }
            return Estado::fromRecord(record, [this](const std::string& sound) {
                std::error_code ignored;
                return fs::is_regular_file(platform_.assets() / sound, ignored);
            });
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::no_such_file_or_directory) {
                setAsideAs_ = ".unreadable";
                platform_.warn(std::string("Cannot read the saved game: ") + error.what());
            }
            return Estado(named<Language>(platform_.language()).value_or(Language::en));
        }
    }();
    handed_ = estado.record();
    return estado;
}

long SaveFile::hand(std::string record, bool urgent) {
    platform_.saving(SaveStep::handedOver, record);
    const std::lock_guard lock(mutex_);
    const std::optional<Handed>& latest = waiting_ ? waiting_ : writing_;
    if (latest && latest->record == record) {
        if (!urgent || !waiting_ || !failing_) return latest->number;
        // The disk may have been freed since the last try: a new number has it tried at once.
        waiting_->number = ++handedCount_;
    } else if (!latest && written_ == record) {
        return tried_;
    } else {
        waiting_ = Handed{std::move(record), ++handedCount_};
    }
    turn_.notify_all();
    return waiting_->number;
}

void SaveFile::salvar(const Estado& estado) {
    handed_ = estado.record();
    const long number = hand(handed_, true);
    std::unique_lock lock(mutex_);
    turn_.wait(lock, [&] { return tried_ >= number; });
}

bool SaveFile::saveSoon(const Estado& estado) {
    std::string record = estado.record();
    if (record == handed_) return false;
    handed_ = record;
    hand(std::move(record), false);
    return true;
}

void SaveFile::wait() {
    std::unique_lock lock(mutex_);
    turn_.wait(lock, [this] { return handedAreTried(); });
}

bool SaveFile::settled() {
    const std::lock_guard lock(mutex_);
    return handedAreTried();
}

std::optional<SaveFile::Failing> SaveFile::failing() {
    const std::lock_guard lock(mutex_);
    return failing_;
}

void SaveFile::writeInTurn() {
    std::unique_lock lock(mutex_);
    while (true) {
        const auto due = [this] { return stopping_ || (waiting_ && waiting_->number > tried_); };
        // A record that has failed waits for its next try, unless a newer one comes first.
        if (waiting_ && waiting_->number <= tried_) {
            turn_.wait_for(lock, retryTime, due);
        } else {
            turn_.wait(lock, due);
        }
        if (stopping_) return;
        if (!waiting_) continue;
        writing_ = std::exchange(waiting_, std::nullopt);
        lock.unlock();
        const std::optional<Failure> failure = write(writing_->record);
        lock.lock();
        tried_ = writing_->number;
        if (failure) {
            // Said once, rather than at every change of a game that goes on regardless.
            if (!failing_) {
                failing_ = Failing{++failures_, failure->trouble};
                platform_.warn("Cannot save the game in " + path_.string() + ": " + failure->reason);
            }
            if (!waiting_) waiting_ = std::move(writing_);
        } else {
            written_ = std::move(writing_->record);
            failing_.reset();
        }
        writing_.reset();
        turn_.notify_all();
    }
}

/// The draft is written, flushed and read back beside the file, and only then takes its place.
std::optional<SaveFile::Failure> SaveFile::write(const std::string& record) {
    std::optional<fs::path> draft;
    try {
        fs::create_directories(path_.parent_path());
        {
            auto [file, name] = File::fresh(path_);
            draft = std::move(name);
            file.write(record);
            file.flush();
            if (file.reread() != record) fail(*draft, EIO);
        }
        if (setAsideAs_) setAside();
        platform_.saving(SaveStep::replacing, record);
        fs::rename(*draft, path_);
        draft.reset();
        if (folder_ >= 0 && ::fsync(folder_) != 0) fail(path_.parent_path());
        return std::nullopt;
    } catch (const std::exception& error) {
        if (draft) ::unlink(draft->c_str());
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        return Failure{system ? troubleOf(system->code()) : SaveTrouble::other,
                       system ? system->code().message() : error.what()};
    }
}

/// The file may still hold someone's progress, so it is kept under a name that nothing else has.
void SaveFile::setAside() {
    const auto exists = [](const fs::path& path) { return fs::exists(fs::symlink_status(path)); };
    fs::path kept = fs::path(path_) += setAsideAs_;
    for (int copy = 2; exists(kept); ++copy) kept = fs::path(path_) += setAsideAs_ + ('-' + std::to_string(copy));
    if (exists(path_)) fs::rename(path_, kept);
    setAsideAs_ = nullptr;
}

/// Drafts that a game killed while saving left behind. Only the copy that holds the folder may do this.
void SaveFile::removeDrafts() const {
    if (folder_ < 0) return;
    const std::string prefix = path_.filename().string() + std::string(draftPrefix);
    try {
        for (const auto& entry : fs::directory_iterator(path_.parent_path())) {
            const auto type = entry.symlink_status().type();
            if (entry.path().filename().string().starts_with(prefix) &&
                (type == fs::file_type::regular || type == fs::file_type::symlink))
                ::unlink(entry.path().c_str());
        }
    } catch (const fs::filesystem_error&) {
        // They are only left over; the next start tries again.
    }
}

}  // namespace malasuerte
