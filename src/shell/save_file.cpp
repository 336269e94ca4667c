#include "shell/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace malasuerte {
namespace {

namespace fs = std::filesystem;

/// How long a record that failed waits before it is tried again.
constexpr auto retryTime = std::chrono::seconds(2);
/// A draft is named after the file, with this and as many random letters and digits as the template asks for.
constexpr std::string_view draftMark = ".new-";
constexpr std::string_view draftRandom = "XXXXXX";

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
        std::string name = beside.string() + std::string(draftMark) + std::string(draftRandom);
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

/// The folder, made if need be, open and locked. Throws `FolderInUse` while another copy holds it.
int lockFolder(const fs::path& folder) {
    fs::create_directories(folder);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) fail(folder);
    // The system lets the lock go with the process, however it ends. A file system without locks has the game save
    // unlocked, rather than not at all.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw FolderInUse("Another copy of Malasuerte is already playing from " + folder.string() +
                          ". Close it first: two copies would write over each other's progress.");
    }
    return descriptor;
}

/// Whether the name is one that `File::fresh` gives a draft of the file.
bool isDraft(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(draftMark)) return false;
    const std::string_view random = name.substr(file.size() + draftMark.size());
    return random.size() == draftRandom.size() &&
           std::ranges::all_of(random, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

/// Puts the file also under `kept`, or fails with EEXIST if that is taken. A link leaves the file where it is until a
/// draft takes its place; what cannot be linked, such as a folder, is moved.
int keep(const fs::path& file, const fs::path& kept) {
    if (::link(file.c_str(), kept.c_str()) == 0) return 0;
    if (errno == EEXIST || errno == ENOENT) return errno;
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    // A file system that cannot promise to leave a name alone: it is looked at first.
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(kept, ignored))) return EEXIST;
    return ::rename(file.c_str(), kept.c_str()) == 0 ? 0 : errno;
}

}  // namespace

SaveFile::SaveFile(Platform& platform) : platform_(platform), path_(platform.documents() / "datos.txt") {
    try {
        folder_ = lockFolder(path_.parent_path());
        removeDrafts();
    } catch (const std::system_error&) {
        // Taken before the first write into it, once it can be had.
    }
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
            loaded_ = record;
            Estado loaded = Estado::fromRecord(record, [this](const std::string& sound) {
                std::error_code ignored;
                return fs::is_regular_file(platform_.assets() / sound, ignored);
            });
            // A record that could not be used as it stands may still hold what a later game can make out of it.
            if (loaded.record() != record) {
                setAsideAs_ = ".damaged";
                platform_.warn("The saved game is damaged: what cannot be used of it starts afresh.");
            }
            return loaded;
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
    if (waiting_ && waiting_->record == record) {
        // The disk may have been freed since the failed record's last try. Numbered as if handed over for the first
        // time, it is due at once rather than at its retry.
        if (urgent && failedAndWaiting()) {
            waiting_->number = ++handedCount_;
            turn_.notify_all();
        }
        return waiting_->number;
    }
    if (!waiting_ && writing_ && writing_->record == record) return writing_->number;
    if (!waiting_ && !writing_ && written_ == record) return tried_;
    waiting_ = Handed{std::move(record), ++handedCount_};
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
    const auto handedAnew = [this] { return stopping_ || (waiting_ && !failedAndWaiting()); };
    while (true) {
        // A failed record is tried again once it has waited its time, unless it is handed over anew or replaced first.
        const bool retry = failedAndWaiting() && !turn_.wait_for(lock, retryTime, handedAnew);
        if (!retry) turn_.wait(lock, handedAnew);
        if (stopping_) return;
        writing_ = std::exchange(waiting_, std::nullopt);
        lock.unlock();
        const std::optional<Failure> failure = write(writing_->record);
        lock.lock();
        tried_ = writing_->number;
        if (failure) {
            // Said once, rather than at every change of a game that goes on regardless.
            if (!failing_) platform_.warn("Cannot save the game in " + path_.string() + ": " + failure->reason);
            failing_ = Failing{failing_ ? failing_->since : ++failures_, failure->trouble, failure->reason};
            // A newer record that came meanwhile is the one to write next; the failed one waits only if none did.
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
        if (folder_ < 0) takeFolder();
        fs::create_directories(path_.parent_path());
        {
            auto [file, name] = File::fresh(path_);
            draft = std::move(name);
            file.write(record);
            file.flush();
            platform_.saving(SaveStep::drafted, record);
            if (file.reread() != record) fail(*draft, EIO);
        }
        if (setAsideAs_) setAside();
        platform_.saving(SaveStep::replacing, record);
        fs::rename(*draft, path_);
        draft.reset();
        // Some network and user-space file systems cannot flush a folder, and say so: the record is written all the
        // same.
        if (::fsync(folder_) != 0 && errno != EINVAL && errno != ENOTSUP) fail(path_.parent_path());
        return std::nullopt;
    } catch (const FolderInUse&) {
        if (draft) ::unlink(draft->c_str());
        return Failure{SaveTrouble::other, "another copy of the game is playing from that folder"};
    } catch (const std::exception& error) {
        if (draft) ::unlink(draft->c_str());
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        return Failure{system ? troubleOf(system->code()) : SaveTrouble::other,
                       system ? system->code().message() : error.what()};
    }
}

/// For a folder that could not be had at start. What another copy saved there meanwhile, or what stood there out of
/// reach, is not the record that this game loaded, and is kept.
void SaveFile::takeFolder() {
    folder_ = lockFolder(path_.parent_path());
    removeDrafts();
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(path_, ignored))) return;
    try {
        if (loaded_ && File::reading(path_).read() == *loaded_) return;
    } catch (const std::system_error&) {
        // Whatever cannot be read was not loaded either.
    }
    setAsideAs_ = ".not-loaded";
}

/// The file may still hold someone's progress, so it is kept under a name that nothing else has.
void SaveFile::setAside() {
    fs::path kept = fs::path(path_) += setAsideAs_;
    int error = 0;
    for (int copy = 2; (error = keep(path_, kept)) == EEXIST; ++copy)
        kept = fs::path(path_) += setAsideAs_ + ('-' + std::to_string(copy));
    if (error != 0 && error != ENOENT) fail(kept, error);
    if (error == 0)
        platform_.warn("The saved game that this one replaces is kept as " + kept.filename().string() + ".");
    setAsideAs_ = nullptr;
}

/// Drafts that a game killed while saving left behind, and nothing else: only a plain file of a draft's name. Only
/// the copy that holds the folder may do this.
void SaveFile::removeDrafts() const {
    const std::string file = path_.filename().string();
    try {
        for (const auto& entry : fs::directory_iterator(path_.parent_path())) {
            if (isDraft(entry.path().filename().string(), file) &&
                entry.symlink_status().type() == fs::file_type::regular)
                ::unlink(entry.path().c_str());
        }
    } catch (const fs::filesystem_error&) {
        // They are only left over; the next start tries again.
    }
}

}  // namespace malasuerte
