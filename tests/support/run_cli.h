#pragma once
// Runs the built qvn-cli as a user runs it (qv_cli_tests only: QVN_CLI names the
// binary), capturing stdout and the exit code; stderr is dropped.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace qv::test {

struct CliRun {
    int exitCode;
    std::string out;
};

inline CliRun RunCli(const std::string& args) {
    const std::string command = std::string(QVN_CLI) + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, {}};
    std::string out;
    std::array<char, 4096> buf;
    while (const std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

}  // namespace qv::test
