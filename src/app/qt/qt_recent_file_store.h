#pragma once
// The recent-file list kept with Qt's settings: organisation
// "Local AppWizard-Generated Applications", application "Quorvane", group
// "Recent File List", keys "File1".."File4".

#include <string>
#include <string_view>
#include <vector>

#include "app/recent_file_list.h"

namespace qv {

class QtRecentFileStore final : public RecentFileStore {
  public:
    QtRecentFileStore(std::string_view registryKey, int entries);

    std::vector<std::string> Load() override;
    void Save(const std::vector<std::string>& entries) override;

  private:
    std::string registryKey_;
    int entries_;
};

}  // namespace qv
