/*
 * Builds a menu line by shortening the path first and doubling its ampersands afterwards, so the
 * 30 characters limit the path alone and not the prefix or the doubling.
 */
#include "app/recent_file_menu.h"

#include <vector>

namespace qv {

namespace {

constexpr std::size_t kMaxShown = 30;

std::string Shortened(std::string path, const std::string& home) {
    // The slash test keeps the home /home/al from matching /home/alex/x.
    if (!home.empty() && path.size() > home.size() && path.compare(0, home.size(), home) == 0 &&
        path[home.size()] == '/')
        path = "~" + path.substr(home.size());
    if (path.size() <= kMaxShown) return path;

    // The first component stays, then "...", then as many trailing
    // components as fit; the file name always.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    if (parts.size() < 3) return path;
    const std::string head = parts.front() + "/...";
    std::string tail = "/" + parts.back();
    for (std::size_t i = parts.size() - 2; i >= 1; --i) {
        const std::string longer = "/" + parts[i] + tail;
        if (head.size() + longer.size() > kMaxShown) break;
        tail = longer;
    }
    return head + tail;
}

}  // namespace

std::string RecentFileMenuText(int index, const std::string& path, const std::string& home) {
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : Shortened(path, home)) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

}  // namespace qv
