#pragma once
// Where the program keeps its files. The root folder stands for the
// "c:\Quorvane" of the original installation; every fixed folder is an
// absolute path below it, and a Windows path read from a file is translated
// onto it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

namespace fs = std::filesystem;

class Paths {
  public:
    explicit Paths(fs::path root) : root_(std::move(root)) {}

    // ~/Quorvane, from the user's home directory.
    static Paths ForCurrentUser();

    const fs::path& Root() const { return root_; }
    fs::path SetupFolder() const { return root_ / "Setup Files"; }
    fs::path CalibrationFolder() const { return root_ / "Calibration Files"; }
    fs::path DefaultDataFolder() const { return root_ / "Data Files"; }
    fs::path HardwareFolder() const { return root_ / "Hardware"; }

    // "C:\Quorvane\Data Files" (any drive, any case) becomes <root>/Data Files;
    // another Windows path "D:\x\y" becomes <root>/D/x/y; a native absolute
    // path is taken as it is; a relative one is taken below the root.
    fs::path FromStored(std::string_view stored) const;

    // The inverse, for writing a folder into a settings file: a path below the
    // root is written as "C:\Quorvane\...", any other path natively.
    std::string ToStored(const fs::path& path) const;

  private:
    fs::path root_;
};

// Checks a name the user typed that becomes a file or folder name. Returns the
// message to show when the name is refused, nothing when it may be used.
std::optional<std::string> CheckTypedName(std::string_view name);

// The same check for a piece of a name (a file name composed of several
// texts): no separator, control character or character a Windows file name
// cannot hold.
std::optional<std::string> CheckNamePart(std::string_view part);

}  // namespace qv
