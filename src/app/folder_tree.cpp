/*
 * Builds the folder tree for choosing a folder, reading the disk level by level instead of all at
 * once. Refill makes the top level for the current mode, either the drives or the documents
 * folder. A node that holds folders starts with one empty placeholder child, which Expand replaces
 * with the real names and Collapse puts back. Nodes are addressed by a path of child indexes,
 * which PathOf turns into a path on disk. UserMountPoints and DocumentsFolder work out starting
 * folders from system text files.
 */
#include "app/folder_tree.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace qv {

namespace {

// Mount points in the mounts table escape blanks as octal ("\040").
std::string UnescapeMountPoint(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A full escape needs three characters after the backslash; a shorter or non-octal one is
        // copied as it stands. "My\040Disk" becomes "My Disk", as octal 040 is 32, the blank.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(std::string(digits), nullptr, 8));
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool Below(std::string_view path, std::string_view folder) {
    // The slash test keeps "/mnt2" from counting as below "/mnt". The folder itself is not below
    // itself either.
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

bool HasSubFolders(const fs::path& folder) {
    return !ListFolders(folder).empty();
}

// An item for a folder: expandable (one placeholder) when it holds folders.
FolderNode ItemFor(std::string text, const fs::path& folder) {
    FolderNode node{std::move(text), {}};
    if (HasSubFolders(folder)) node.children.push_back({});
    return node;
}

std::string JoinedPath(std::string base, const std::string& part) {
    // Adds no second slash after the root: "/" and "media" give "/media".
    if (base.empty() || base.back() != '/') base += '/';
    return base + part;
}

}  // namespace

std::vector<std::string> UserMountPoints(std::string_view mountsTable) {
    // The root always comes first, even for an empty table.
    std::vector<std::string> points = {"/"};
    std::istringstream lines{std::string(mountsTable)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point;
        // Lines with fewer than two fields are skipped.
        if (!(fields >> device >> point)) continue;
        const std::string mount = UnescapeMountPoint(point);
        if (!(Below(mount, "/media") || Below(mount, "/mnt") || Below(mount, "/run/media")))
            continue;
        if (std::find(points.begin(), points.end(), mount) == points.end()) points.push_back(mount);
    }
    return points;
}

FolderTree::FolderTree(std::vector<std::string> drives, fs::path documents)
    : drives_(std::move(drives)), documents_(std::move(documents)) {
    Refill();
}

void FolderTree::SetMode(FolderTreeMode mode) {
    // Choosing the current mode again keeps the nodes that are already expanded.
    if (mode == mode_) return;
    mode_ = mode;
    Refill();
}

void FolderTree::Refill() {
    top.clear();
    if (mode_ == FolderTreeMode::MyComputer) {
        for (const std::string& drive : drives_) top.push_back(ItemFor(drive, drive));
        return;
    }
    FolderNode documents{kMyDocumentsText, {}};
    // The documents node gets its real children at once, not a placeholder as the drives do.
    for (const std::string& name : ListFolders(documents_))
        documents.children.push_back(ItemFor(name, documents_ / name));
    top.push_back(std::move(documents));
}

const FolderNode* FolderTree::Node(const FolderNodePath& path) const {
    // The cast lets both versions share one walk; MutableNode itself changes nothing.
    return const_cast<FolderTree*>(this)->MutableNode(path);
}

FolderNode* FolderTree::MutableNode(const FolderNodePath& path) {
    std::vector<FolderNode>* level = &top;
    FolderNode* node = nullptr;
    // Each index picks a child one level further down. An empty path or an index out of range
    // gives nullptr. The pointer is good only until Refill, or an Expand or Collapse higher up,
    // replaces the nodes.
    for (const int index : path) {
        if (index < 0 || static_cast<std::size_t>(index) >= level->size()) return nullptr;
        node = &(*level)[static_cast<std::size_t>(index)];
        level = &node->children;
    }
    return node;
}

fs::path FolderTree::PathOf(const FolderNodePath& path) const {
    // Having passed this test, the indexes are valid and the loop below can use them unchecked.
    if (path.empty() || !Node(path)) return {};
    std::string joined;
    const std::vector<FolderNode>* level = &top;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        const FolderNode& node = (*level)[static_cast<std::size_t>(path[depth])];
        // In MyDocuments mode the top node's text is a label, not a path, so the real folder
        // stands in for it.
        if (depth == 0)
            joined = mode_ == FolderTreeMode::MyDocuments ? documents_.string() : node.text;
        else
            joined = JoinedPath(joined, node.text);
        level = &node.children;
    }
    return fs::path(joined);
}

void FolderTree::Expand(const FolderNodePath& path) {
    FolderNode* node = MutableNode(path);
    if (!node) return;
    const fs::path folder = PathOf(path);
    // Drops the placeholder or the old children, so expanding again shows the folders as they are
    // now on disk.
    node->children.clear();
    for (const std::string& name : ListFolders(folder))
        node->children.push_back(ItemFor(name, folder / name));
}

void FolderTree::Collapse(const FolderNodePath& path) {
    FolderNode* node = MutableNode(path);
    if (!node) return;
    node->children.clear();
    node->children.push_back({});
}

fs::path DocumentsFolder(const fs::path& home) {
    std::ifstream dirs(home / ".config" / "user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With home "/home/user", "$HOME/Docs" becomes "/home/user/Docs"; 5 is the length of
        // "$HOME".
        if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
        std::error_code ec;
        if (fs::is_directory(value, ec)) return value;
    }
    // Reached when the file is missing or names no existing folder.
    std::error_code ec;
    if (fs::is_directory(home / "Documents", ec)) return home / "Documents";
    return home;
}

}  // namespace qv
