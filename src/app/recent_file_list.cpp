/*
 * Keeps the list in memory and saves it after Add and Remove; Load only reads, so entries it skips
 * stay in the store until the next save.
 */
#include "app/recent_file_list.h"

#include <algorithm>
#include <filesystem>

namespace qv {

RecentFileList::RecentFileList(RecentFileStore& store, std::size_t capacity)
    : store_(store), capacity_(capacity) {}

void RecentFileList::Load() {
    entries_.clear();
    for (const auto& path : store_.Load()) {
        std::error_code ec;
        if (entries_.size() == capacity_) break;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
        if (std::find(entries_.begin(), entries_.end(), path) == entries_.end())
            entries_.push_back(path);
    }
}

void RecentFileList::Add(const std::string& path) {
    // Erasing first moves a listed path instead of doubling it: adding B to A, B gives B, A.
    std::erase(entries_, path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > capacity_) entries_.resize(capacity_);
    store_.Save(entries_);
}

void RecentFileList::Remove(const std::string& path) {
    std::erase(entries_, path);
    store_.Save(entries_);
}

}  // namespace qv
