#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace qv {

namespace {

std::string Describe(const fs::path& path, const std::string& what) {
    return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

bool EndsWithNoCase(std::string_view name, std::string_view ext) {
    if (name.size() < ext.size()) return false;
    return std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// A file descriptor closed when it goes out of scope.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    explicit operator bool() const { return fd >= 0; }
};

// Temporaries are named ".qvn-PID-RANDOM.tmp": short whatever the target's
// length, and telling which process wrote them.
constexpr std::string_view kTempPrefix = ".qvn-";
constexpr std::string_view kTempSuffix = ".tmp";

std::string TemporaryName() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char text[48];
    std::snprintf(text, sizeof text, ".qvn-%ld-%08llx.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFull));
    return text;
}

// The writer of a temporary of ours, or nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return std::nullopt;
    const std::string_view middle =
        name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == middle.size())
        return std::nullopt;
    long pid = 0;
    for (const char c : middle.substr(0, dash)) {
        if (c < '0' || c > '9' || pid > 100'000'000) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : middle.substr(dash + 1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// A writer that was killed between naming its temporary and renaming it
// leaves the temporary behind; one whose process is gone is removed. A
// temporary of a process still running may be a write in progress and stays.
void RemoveStaleTemporaries(int dirFd) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* listing = ::fdopendir(listFd);
    if (listing == nullptr) {
        ::close(listFd);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const auto writer = WriterOf(entry->d_name);
        if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH)
            stale.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const auto& name : stale) ::unlinkat(dirFd, name.c_str(), 0);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Content, mode and flush of a freshly opened temporary.
bool Fill(int fd, std::span<const std::uint8_t> bytes, std::optional<mode_t> keptMode) {
    if (!WriteAll(fd, bytes)) return false;
    if (keptMode && ::fchmod(fd, *keptMode) != 0) return false;
    return ::fsync(fd) == 0;
}

// How a write ended before the folder is flushed.
struct Outcome {
    int error = 0;  // errno of the failing step, 0 on success
    bool alreadyExists = false;
    const char* step = "Cannot write";
};

Outcome Failure(const char* step) {
    return {errno, false, step};
}

// Gives an unnamed temporary a name in the folder.
bool Link(int fd, int dirFd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Renames `from` to `to` in the folder; with Keep never over an existing
// file. File systems without RENAME_NOREPLACE get a hard link, which fails on
// an existing name just as well.
bool Rename(int dirFd, const std::string& from, const std::string& to, ExistingFile existing) {
    if (existing == ExistingFile::Replace)
        return ::renameat(dirFd, from.c_str(), dirFd, to.c_str()) == 0;
    if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::linkat(dirFd, from.c_str(), dirFd, to.c_str(), 0) != 0) return false;
    ::unlinkat(dirFd, from.c_str(), 0);
    return true;
}

// Through an O_TMPFILE file, which a killed writer never leaves behind.
// Nothing when the file system or the process cannot do it, so the caller
// writes a named temporary instead.
std::optional<Outcome> WriteUnnamed(int dirFd, const std::string& name,
                                    std::span<const std::uint8_t> bytes, ExistingFile existing,
                                    std::optional<mode_t> keptMode) {
    const Descriptor tmp(::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!tmp) return std::nullopt;
    if (!Fill(tmp.fd, bytes, keptMode)) return Failure("Cannot write");
    if (existing == ExistingFile::Keep) {
        // The link is the final name itself: it fails when the name is taken.
        if (Link(tmp.fd, dirFd, name)) return Outcome{};
        if (errno == EEXIST) return Outcome{EEXIST, true, "Cannot write"};
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string temporary = TemporaryName();
        if (!Link(tmp.fd, dirFd, temporary)) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        if (Rename(dirFd, temporary, name, existing)) return Outcome{};
        const Outcome failed = Failure("Cannot replace");
        ::unlinkat(dirFd, temporary.c_str(), 0);
        return failed;
    }
    return std::nullopt;
}

Outcome WriteNamed(int dirFd, const std::string& name, std::span<const std::uint8_t> bytes,
                   ExistingFile existing, std::optional<mode_t> keptMode) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryName();
        fd = ::openat(dirFd, temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Failure("Cannot write");
    const Descriptor tmp(fd);
    Outcome outcome;
    if (!Fill(tmp.fd, bytes, keptMode))
        outcome = Failure("Cannot write");
    else if (!Rename(dirFd, temporary, name, existing))
        outcome = errno == EEXIST && existing == ExistingFile::Keep
                      ? Outcome{EEXIST, true, "Cannot write"}
                      : Failure("Cannot replace");
    if (outcome.error != 0) ::unlinkat(dirFd, temporary.c_str(), 0);
    return outcome;
}

// The folder is flushed after the rename, so the new name survives a power
// loss; file systems that cannot flush a folder (EINVAL) are not a failure.
FileResult Finish(int dirFd, const fs::path& path, const Outcome& outcome) {
    if (outcome.alreadyExists) {
        FileResult r = FileResult::Failed("A file \"" + path.string() + "\" already exists.");
        r.alreadyExists = true;
        return r;
    }
    if (outcome.error != 0) {
        errno = outcome.error;
        return FileResult::Failed(Describe(path, outcome.step));
    }
    if (::fsync(dirFd) != 0 && errno != EINVAL)
        return FileResult::Failed(Describe(path, "Cannot write"));
    return FileResult::Ok();
}

// The order a user expects of a list: without regard to case, then by bytes
// so that names differing only in case keep one order.
bool UserOrder(const std::string& a, const std::string& b) {
    const auto caseless = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), caseless)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), caseless))
        return false;
    return a < b;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // In blocks: a character at a time costs more than the decoding.
    Bytes bytes;
    std::array<char, 64 * 1024> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        bytes.insert(bytes.end(), block.data(), block.data() + in.gcount());
    if (in.bad()) return std::nullopt;
    return bytes;
}

FileResult WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes,
                           ExistingFile existing) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string name = path.filename().string();
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) return FileResult::Failed(Describe(path, "Cannot write"));
    RemoveStaleTemporaries(dir.fd);

    // A replaced file keeps its permissions; a new one is created 0666 and the
    // kernel applies the umask.
    std::optional<mode_t> keptMode;
    struct stat old {};
    if (existing == ExistingFile::Replace &&
        ::fstatat(dir.fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        keptMode = old.st_mode & 07777;

    if (auto unnamed = WriteUnnamed(dir.fd, name, bytes, existing, keptMode))
        return Finish(dir.fd, path, *unnamed);
    return Finish(dir.fd, path, WriteNamed(dir.fd, name, bytes, existing, keptMode));
}

FileResult EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return FileResult::Ok();
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec))
        return FileResult::Failed("Cannot create the folder \"" + folder.string() + "\"");
    return FileResult::Ok();
}

bool IsExactlyFolder(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.') return false;
    std::error_code ec;
    return !entry.is_symlink(ec) && entry.is_directory(ec);
}

std::vector<std::string> ListFolders(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsExactlyFolder(*it)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end(), UserOrder);
    return names;
}

std::vector<std::string> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code sec;
        if (!it->is_regular_file(sec) || !EndsWithNoCase(name, extension)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), UserOrder);
    return names;
}

std::optional<std::int64_t> ModificationTime(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtime);
}

FileResult SetModificationTime(const fs::path& path, std::int64_t unixSeconds) {
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(unixSeconds);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        return FileResult::Failed(Describe(path, "Cannot set the time of"));
    return FileResult::Ok();
}

}  // namespace qv
