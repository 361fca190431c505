/*
 * Turns the command table into a roff manual page. WriteManPage prints a fixed head, then one
 * tagged paragraph per command, then the fixed exit status section. For each command SplitUsage
 * cuts the usage text into synopsis forms and a description, and Roff escapes each piece just
 * before it is printed. The pieces are views into the usage text, so that text must outlive them.
 */
#include "cli/man_page.h"

#include <string>
#include <string_view>

namespace qv::cli {
namespace {

// roff escapes: a backslash prints as \e, a minus as \- (so options stay
// copyable), a line must not open with a control character.
std::string Roff(std::string_view text, bool minusSigns) {
    // With minusSigns set, "--root" becomes "\-\-root"; descriptions pass false and keep plain
    // hyphens.
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && minusSigns)
            out += "\\-";
        else
            out += c;
    }
    // Only the first character is tested, so the text must be a single line. The prefix \& prints
    // nothing but keeps roff from reading ".dat" as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// A usage line is "SYNOPSIS   description"; alternative forms of the
// synopsis are separated by " | " outside brackets ("(--strokes N | --seconds
// S)" is one form).
struct UsageParts {
    std::vector<std::string_view> forms;
    std::string_view description;
};

// For example "a (b | c) | d   text" gives the forms "a (b | c)" and "d" and the description
// "text".
UsageParts SplitUsage(std::string_view usage) {
    UsageParts parts;
    std::string_view synopsis = usage;
    // The first run of three spaces ends the synopsis, so a synopsis must not contain one itself.
    // Without such a run the whole line is synopsis and the description stays empty.
    if (const size_t gap = usage.find("   "); gap != std::string_view::npos) {
        synopsis = usage.substr(0, gap);
        parts.description = usage.substr(usage.find_first_not_of(' ', gap));
    }
    int depth = 0;
    size_t from = 0;
    for (size_t i = 0; i < synopsis.size(); ++i) {
        const char c = synopsis[i];
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        // Depth is above zero inside brackets, where a bar belongs to the form and does not split
        // it.
        if (depth == 0 && synopsis.substr(i, 3) == " | ") {
            parts.forms.push_back(synopsis.substr(from, i - from));
            from = i + 3;
        }
    }
    // The rest after the last separator, or the whole synopsis when there is none, so there is
    // always at least one form.
    parts.forms.push_back(synopsis.substr(from));
    return parts;
}

}  // namespace

void WriteManPage(std::ostream& out, const std::vector<Command>& commands) {
    out << ".TH QVN-CLI 1 2026-12-19 \"Quorvane 1.0\" \"User Commands\"\n"
           ".SH NAME\n"
           "qvn-cli \\- the headless Quorvane tool\n"
           ".SH SYNOPSIS\n"
           ".B qvn-cli\n"
           ".I COMMAND\n"
           ".RI [ ARGS... ]\n"
           ".br\n"
           ".B qvn-cli help\n"
           ".SH DESCRIPTION\n"
           ".B qvn-cli\n"
           "reaches without a window what the Quorvane desktop program\n"
           ".BR qvn (1)\n"
           "does: it decodes the system's files, works out the figures and the\n"
           "expert-system report of a measurement, draws the main view, files data\n"
           "files in the database and measures the stand-in hardware.\n"
           "Sub-commands print JSON (keys are the system's field names) or plain\n"
           "text.\n"
           "Where the root folder matters it is\n"
           ".I ~/Quorvane\n"
           "unless\n"
           ".B \\-\\-root\n"
           ".I DIR\n"
           "is given.\n"
           ".SH COMMANDS\n";
    for (const Command& c : commands) {
        const UsageParts parts = SplitUsage(c.usage);
        out << ".TP\n";
        for (size_t i = 0; i < parts.forms.size(); ++i) {
            // .TQ adds a further tag to the paragraph begun by .TP, so alternative forms stack
            // above one shared description.
            if (i > 0) out << ".TQ\n";
            out << ".B " << Roff(parts.forms[i], true) << '\n';
        }
        if (!parts.description.empty()) out << Roff(parts.description, false) << '\n';
    }
    out << ".SH EXIT STATUS\n"
           ".TP\n"
           ".B 0\n"
           "The command did what it was asked.\n"
           ".TP\n"
           ".B 1\n"
           "An input file could not be read, or the system refused the request\n"
           "(a one-line message says why).\n"
           ".TP\n"
           ".B 2\n"
           "Arguments the command does not take.\n"
           ".SH SEE ALSO\n"
           ".BR qvn (1)\n";
}

}  // namespace qv::cli
