/*
 * Creates a uniquely named folder per object and deletes it with all its contents on destruction,
 * so paths handed out by Write are good only while the object lives.
 */
#include "support/temp_root.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace qv::test {

TempRoot::TempRoot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvn-test-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
}

TempRoot::~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path TempRoot::Write(const std::filesystem::path& relative,
                                      const Bytes& bytes) const {
    const auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // Opening truncates, so a second write to the same path replaces the file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace qv::test
