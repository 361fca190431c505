#pragma once
// The folder browser of the Options screen: "My Computer" shows the
// file-system root and the mount points a user sees (removable media,
// mounted drives); "My Documents" shows the user's documents folder.
// Children are read when an item is expanded.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace fs = std::filesystem;

struct FolderNode {
    std::string text;  // empty for the placeholder that makes an item expandable
    std::vector<FolderNode> children;
};

// Index of a node: the top item's index, then each child's.
using FolderNodePath = std::vector<int>;

enum class FolderTreeMode { MyComputer, MyDocuments };

// Mount points worth offering from a mounts table ("/proc/self/mounts"
// layout: device, mount point with octal escapes, type, ...): "/" first,
// then those below /media, /mnt and /run/media, in the table's order.
std::vector<std::string> UserMountPoints(std::string_view mountsTable);

class FolderTree {
  public:
    // `drives`: the top items of "My Computer"; `documents`: the folder that
    // "My Documents" stands for.
    FolderTree(std::vector<std::string> drives, fs::path documents);

    // Switches the mode and refills; nothing when the mode is already shown.
    void SetMode(FolderTreeMode mode);
    FolderTreeMode Mode() const { return mode_; }
    // Fills the top items of the current mode afresh.
    void Refill();

    // Replaces the item's children by its sub-folders.
    void Expand(const FolderNodePath& path);
    // Replaces the item's children by one placeholder.
    void Collapse(const FolderNodePath& path);

    // The folder an item stands for; empty for an index that names no item.
    fs::path PathOf(const FolderNodePath& path) const;
    const FolderNode* Node(const FolderNodePath& path) const;

    std::vector<FolderNode> top;

  private:
    FolderNode* MutableNode(const FolderNodePath& path);
    std::vector<std::string> drives_;
    fs::path documents_;
    FolderTreeMode mode_ = FolderTreeMode::MyComputer;
};

inline constexpr const char* kMyDocumentsText = "My Documents";

// The user's documents folder: XDG_DOCUMENTS_DIR from
// "~/.config/user-dirs.dirs" when it names a folder, else "~/Documents" when
// it exists, else the home folder.
fs::path DocumentsFolder(const fs::path& home);

}  // namespace qv
