#pragma once
// A fresh, empty root folder for one test, removed afterwards.

#include <filesystem>

#include "platform/binio.h"
#include "platform/paths.h"

namespace qv::test {

class TempRoot {
  public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    Paths MakePaths() const { return Paths(dir_); }

    // Writes bytes to a file below the root (folders made as needed) and
    // returns its path.
    std::filesystem::path Write(const std::filesystem::path& relative, const Bytes& bytes) const;

  private:
    std::filesystem::path dir_;
};

}  // namespace qv::test
