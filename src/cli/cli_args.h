#pragma once
// The arguments of one sub-command: positional words, "--name value" options
// and "--flag" switches. Which names take a value is told by the sub-command.

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv::cli {

// Thrown for bad input; main prints its text on one line and exits 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text as a whole number within [min, max]: no sign but a leading
// "-", no blanks or trailing characters, no value that wraps; nothing otherwise.
std::optional<long> ParseWholeNumber(std::string_view text, long min, long max);
// The whole text as a finite decimal number; nothing otherwise.
std::optional<double> ParseNumber(std::string_view text);

class CliArgs {
  public:
    // Parses args; `valued` lists the options that take a value, `flags` the
    // switches. Any other "--word" is a UsageError.
    CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valued,
            const std::set<std::string>& flags);

    const std::vector<std::string>& Positional() const { return positional_; }
    // The one positional argument required at `index`, else UsageError naming `what`.
    const std::string& Required(std::size_t index, const std::string& what) const;
    std::optional<std::string> Option(const std::string& name) const;
    bool Flag(const std::string& name) const { return flags_.count(name) != 0; }
    // An integer option within [min, max], else UsageError.
    std::optional<long> IntOption(const std::string& name, long min, long max) const;

  private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
    std::set<std::string> flags_;
};

}  // namespace qv::cli
