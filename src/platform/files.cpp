#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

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

}  // namespace

std::optional<Bytes> ReadWholeFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

FileResult WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return FileResult::Failed(Describe(path, "Cannot write"));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const auto r = FileResult::Failed(Describe(path, "Cannot write"));
            ::close(fd);
            ::unlink(tmpl.c_str());
            return r;
        }
        done += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const auto r = FileResult::Failed(Describe(path, "Cannot write"));
        ::unlink(tmpl.c_str());
        return r;
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const auto r = FileResult::Failed(Describe(path, "Cannot replace"));
        ::unlink(tmpl.c_str());
        return r;
    }
    return FileResult::Ok();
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
    std::sort(names.begin(), names.end());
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
    std::sort(names.begin(), names.end());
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
