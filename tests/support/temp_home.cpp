/*
 * Creates a uniquely named folder and redirects five environment variables to it. The object must
 * exist before any code looks those variables up, and they keep their new values after it is
 * destroyed.
 */
#include "support/temp_home.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace qv::test {

TempHome::TempHome() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvn-home-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    const auto set = [](const char* name, const std::filesystem::path& value) {
        ::setenv(name, value.c_str(), 1);
    };
    set("HOME", dir_);
    set("XDG_CONFIG_HOME", dir_ / ".config");
    set("XDG_DATA_HOME", dir_ / ".local/share");
    set("XDG_CACHE_HOME", dir_ / ".cache");
    set("XDG_STATE_HOME", dir_ / ".local/state");
}

TempHome::~TempHome() {
    // With an error code, a failed removal is ignored instead of throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace qv::test
