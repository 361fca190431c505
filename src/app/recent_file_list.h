#pragma once
// The recent-file list of the File menu: the last data files opened, newest
// first. Where it is kept is the store's business.

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

class RecentFileStore {
  public:
    virtual ~RecentFileStore() = default;
    virtual std::vector<std::string> Load() = 0;
    virtual void Save(const std::vector<std::string>& entries) = 0;
};

class RecentFileList {
  public:
    RecentFileList(RecentFileStore& store, std::size_t capacity);

    // Reads the stored list, keeping only entries that name an existing file.
    void Load();
    // Puts `path` first (moving it if listed), keeps at most `capacity`, saves.
    void Add(const std::string& path);
    // Drops `path` (a file that could not be opened) and saves.
    void Remove(const std::string& path);

    const std::vector<std::string>& Entries() const { return entries_; }

  private:
    RecentFileStore& store_;
    std::size_t capacity_;
    std::vector<std::string> entries_;
};

}  // namespace qv
