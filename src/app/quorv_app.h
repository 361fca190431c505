#pragma once
// The application object: starts the program in its fixed order.

#include <functional>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"

namespace qv {

class CQuorvApp {
  public:
    // `siteProfile` chooses the site profile when start-up reaches that step;
    // by default from this computer's name.
    CQuorvApp(AppState& state, AppFramework& framework,
              std::function<int()> siteProfile = DefaultSiteProfile);

    // Returns false (and the program ends) only when the framework cannot
    // process the command line.
    bool InitInstance();

    // What went wrong while reading or writing the installation's files
    // (a folder that cannot be made, a default file that cannot be written);
    // empty when all went well.
    const std::vector<std::string>& StartupProblems() const { return problems_; }

    static int DefaultSiteProfile();

  private:
    AppState& state_;
    AppFramework& framework_;
    std::function<int()> siteProfile_;
    std::vector<std::string> problems_;
};

}  // namespace qv
