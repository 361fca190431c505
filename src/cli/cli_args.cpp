/*
 * Sorts the words of a sub-command into valued options, switches and positional words in one pass,
 * then turns option texts into checked numbers. The constructor settles which names exist, so the
 * lookups afterwards treat a missing name as simply not given. Bad input leaves as a UsageError,
 * while the two parsing functions return nothing and let their caller word the message.
 */
#include "cli/cli_args.h"

#include <charconv>
#include <cmath>

namespace qv::cli {

CliArgs::CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valued,
                 const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A bare "--" and words with one dash, such as "-5", fail this test and count as
        // positional.
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            const std::string name = a.substr(2);
            // Which of two values was meant cannot be told.
            if (options_.count(name) || flags_.count(name))
                throw UsageError("option --" + name + " given twice");
            if (valued.count(name)) {
                if (i + 1 >= args.size()) throw UsageError("option --" + name + " needs a value");
                // The next word is taken whatever it looks like, so "--known-h -0.5" works.
                options_[name] = args[++i];
            } else if (flags.count(name)) {
                flags_.insert(name);
            } else {
                throw UsageError("unknown option --" + name);
            }
        } else {
            positional_.push_back(a);
        }
    }
}

const std::string& CliArgs::Required(std::size_t index, const std::string& what) const {
    if (index >= positional_.size()) throw UsageError("missing " + what);
    return positional_[index];
}

std::optional<std::string> CliArgs::Option(const std::string& name) const {
    const auto it = options_.find(name);
    if (it == options_.end()) return std::nullopt;
    return it->second;
}

std::optional<long> ParseWholeNumber(std::string_view text, long min, long max) {
    long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use: "12x" parses as 12 but leaves r.ptr
    // at the x, so it is refused.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < min || v > max)
        return std::nullopt;
    return v;
}

std::optional<double> ParseNumber(std::string_view text) {
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long> CliArgs::IntOption(const std::string& name, long min, long max) const {
    const auto text = Option(name);
    if (!text) return std::nullopt;
    const auto v = ParseWholeNumber(*text, min, max);
    if (!v)
        throw UsageError("--" + name + " must be a whole number from " + std::to_string(min) +
                         " to " + std::to_string(max));
    return v;
}

}  // namespace qv::cli
