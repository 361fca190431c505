/*
 * Builds the rows of the file list by taking each file title apart at its "~" signs and dashed
 * date. ListLoadRows pairs every name with its modification time, LoadRowOf splits the title, and
 * LoadDate rewrites the date. A title that fits neither known form still gets a row, with the
 * whole title as additional info and the file's own date.
 */
#include "database/load_list.h"

#include <algorithm>
#include <ctime>

#include "platform/clock.h"
#include "platform/files.h"

namespace qv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EndsInDate(std::string_view title) {
    const std::size_t n = title.size();
    // The length test keeps both indexes in range and asks for at least one character before the
    // date. Only the dashes are tested here; LoadDate checks the digits.
    return n > 8 && title[n - 6] == '-' && title[n - 3] == '-';
}

LocalDateTime LocalOf(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

std::string LoadDate(std::string_view d) {
    if (d.size() != 8 || !IsDigit(d[0]) || !IsDigit(d[1]) || !IsDigit(d[3]) || !IsDigit(d[4]) ||
        !IsDigit(d[6]) || !IsDigit(d[7]))
        return std::string(d);
    // "05-03-24" gives day 5, month 3 and year 2000 + 24, so all years fall in 2000 to 2099.
    const int day = (d[0] - '0') * 10 + (d[1] - '0');
    const int month = (d[3] - '0') * 10 + (d[4] - '0');
    const int year = 2000 + (d[6] - '0') * 10 + (d[7] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::string(d);
    return FormatDateTime({year, month, day, 0, 0, 0}, "%d %b %Y");
}

LoadRow LoadRowOf(std::string_view title, std::int64_t modified) {
    LoadRow row;
    row.fileName = std::string(title) + ".dat";
    row.modified = modified;
    row.time = FormatDateTime(LocalOf(modified), "%H:%M");
    row.condition = kBlankColumn;

    const std::size_t k = title.rfind('~');
    const bool found = k != std::string_view::npos;
    const bool otherTilde = found && title.substr(0, k).find('~') != std::string_view::npos;

    // One "~", with the date at the very end. In "BM1~P205-03-24" k is 3 and the date starts at 14
    // - 8 = 6, so the position is the 2 characters from index 4, "P2".
    if (found && k > 0 && !otherTilde && EndsInDate(title)) {
        const std::size_t dateAt = title.size() - 8;
        row.date = LoadDate(title.substr(dateAt));
        row.position = dateAt > k + 1 ? std::string(title.substr(k + 1, dateAt - k - 1)) : "";
        return row;
    }
    // Two or more "~", the last one opening the info. In "BM1~P205-03-24 ~making cans, new" k is
    // 15, the date starts at 15 - 9 = 6 and the info left over is "new". k > 10 keeps that start
    // from going below zero.
    if (found && k > 10 && otherTilde) {
        const std::string_view info = title.substr(k + 1);
        constexpr std::string_view kMakingCans = "making cans";
        if (info.size() > 10 && info.substr(0, kMakingCans.size()) == kMakingCans) {
            row.condition = std::string(kMakingCansColumn);
            std::string_view rest = info.substr(kMakingCans.size());
            if (rest.substr(0, 2) == ", ") rest.remove_prefix(2);
            row.additionalInfo = std::string(rest);
        } else {
            row.additionalInfo = std::string(info);
        }
        // The date stands in the 8 characters before " ~".
        const std::size_t dateAt = k - 1 - 8;
        row.date = LoadDate(title.substr(dateAt, 8));
        const std::size_t first = title.find('~');
        row.position =
            dateAt > first + 1 ? std::string(title.substr(first + 1, dateAt - first - 1)) : "";
        return row;
    }
    row.position = kBlankColumn;
    row.additionalInfo = std::string(title);
    row.date = FormatDateTime(LocalOf(modified), "%d %b %Y");
    return row;
}

std::vector<LoadRow> ListLoadRows(const fs::path& folder) {
    std::vector<LoadRow> rows;
    for (const std::string& name : ListFiles(folder, ".dat")) {
        // A file whose time cannot be read counts as 0, which puts it after all files with a later
        // time.
        const auto modified = ModificationTime(folder / name).value_or(0);
        rows.push_back(LoadRowOf(std::string_view(name).substr(0, name.size() - 4), modified));
        // Puts back the name as listed, in place of the one LoadRowOf composed with ".dat".
        rows.back().fileName = name;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LoadRow& a, const LoadRow& b) { return a.modified > b.modified; });
    return rows;
}

}  // namespace qv
