#pragma once
// Points HOME and the XDG folders at a fresh temporary folder for the life of
// a test program, so no test reads or writes the user's own files (Qt's
// settings, ~/Quorvane). The folder is removed when the program ends.

#include <filesystem>

namespace qv::test {

class TempHome {
  public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

  private:
    std::filesystem::path dir_;
};

}  // namespace qv::test
