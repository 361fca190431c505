/*
 * Saves recent-file lists through QtRecentFileStore, loads them back, and looks at the stored keys
 * through a separate QSettings.
 */
#include "app/qt/qt_recent_file_store.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "app/app_framework.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(QtRecentFileStoreTest, KeepsTheListUnderTheRegistryKey) {
    test::TempRoot root;
    // Set before the store exists, because setPath() does not affect QSettings objects already
    // created.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(root.Dir().string()));
    QtRecentFileStore store(kRecentFileListKey, kRecentFileCount);
    store.Save({"/data/a.dat", "/data/b.dat"});
    EXPECT_EQ(store.Load(), (std::vector<std::string>{"/data/a.dat", "/data/b.dat"}));

    QSettings raw(QString::fromUtf8(kRecentFileListKey.data(), kRecentFileListKey.size()),
                  "Quorvane");
    EXPECT_EQ(raw.value("Recent File List/File1").toString(), "/data/a.dat");

    // A shorter list must also remove the old File2, or /data/b.dat would reappear on the next
    // load.
    store.Save({"/data/c.dat"});
    EXPECT_EQ(store.Load(), std::vector<std::string>{"/data/c.dat"});
    EXPECT_FALSE(raw.contains("Recent File List/File2"));
}

}  // namespace
}  // namespace qv
