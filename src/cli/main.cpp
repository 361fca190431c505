// qvn-cli: the headless tool. "qvn-cli help" lists the sub-commands.

#include <exception>
#include <iostream>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/man_page.h"

namespace {

// The status 0 is meant for an explicit help request, which main returns as it stands. The call
// without arguments drops it and ends with 2.
int PrintHelp(std::ostream& out) {
    out << "usage: qvn-cli COMMAND [ARGS...]\n       qvn-cli help [--man]   this list, or the "
           "manual page in roff\n\ncommands:\n";
    for (const auto& c : qv::cli::Commands()) out << "  " << c.usage << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintHelp(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        // Only exactly "help --man" gives the roff page; any other words after help fall through
        // to the plain list.
        if (argc == 3 && std::string(argv[2]) == "--man") {
            qv::cli::WriteManPage(std::cout, qv::cli::Commands());
            return 0;
        }
        return PrintHelp(std::cout);
    }
    // Skips the program name and the command, so positional 0 is the first word after the command.
    const qv::cli::Args args(argv + 2, argv + argc);
    for (const auto& c : qv::cli::Commands()) {
        if (name != c.name) continue;
        try {
            // The UsageError handler stands first, so wrong arguments end with 2 and other
            // exceptions with 1, as the manual page promises.
            return c.run(args);
        } catch (const qv::cli::UsageError& e) {
            std::cerr << "qvn-cli " << name << ": " << e.what() << '\n';
            return 2;
        } catch (const std::exception& e) {
            std::cerr << "qvn-cli " << name << ": " << e.what() << '\n';
            return 1;
        }
    }
    std::cerr << "qvn-cli: unknown command \"" << name << "\" (try: qvn-cli help)\n";
    return 2;
}
