/*
 * Keeps a list of paths in a fixed number of numbered settings slots, which Save and Load reach
 * through the same scope, group and keys.
 */
#include "app/qt/qt_recent_file_store.h"

#include <QSettings>
#include <QString>

namespace qv {

namespace {

constexpr const char* kApplication = "Quorvane";
constexpr const char* kGroup = "Recent File List";

QString EntryKey(int index) {
    return QString("File%1").arg(index + 1);
}

}  // namespace

QtRecentFileStore::QtRecentFileStore(std::string_view registryKey, int entries)
    : registryKey_(registryKey), entries_(entries) {}

std::vector<std::string> QtRecentFileStore::Load() {
    QSettings settings(QString::fromStdString(registryKey_), kApplication);
    settings.beginGroup(kGroup);
    std::vector<std::string> paths;
    for (int i = 0; i < entries_; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        // Empty or absent slots are skipped, so the result may be shorter than entries_.
        if (!path.isEmpty()) paths.push_back(path.toStdString());
    }
    return paths;
}

void QtRecentFileStore::Save(const std::vector<std::string>& entries) {
    QSettings settings(QString::fromStdString(registryKey_), kApplication);
    settings.beginGroup(kGroup);
    // Visits each slot, not each path: with 4 slots and 2 paths, File3 and File4 are removed.
    // Paths beyond entries_ are not written.
    for (int i = 0; i < entries_; ++i) {
        if (i < static_cast<int>(entries.size()))
            settings.setValue(EntryKey(i), QString::fromStdString(entries[i]));
        else
            settings.remove(EntryKey(i));
    }
}

}  // namespace qv
