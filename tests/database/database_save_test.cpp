#include "database/database_save.h"

#include <gtest/gtest.h>

#include "platform/binio.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(DatabaseSaveTest, FilesTheRecordUnderItsComposedNameAndStampsItsLocation) {
    test::TempRoot root;
    root.Write("P/L/BM3/.keep", {});
    MeasurementRecord record =
        test::RecordBuilder().GaugePosition(0, "1st IRON").DateTime("05/03/24", "14:07").Build();
    const SaveChoice choice{"P", "L", "BM3", true, "trial"};

    const auto path = DatabaseSavePath(root.Dir(), record, choice);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, root.Dir() / "P/L/BM3" / "BM3 ~1st IRON 05-03-24 ~making cans, trial.dat");

    StampDatabaseSave(record, choice);
    EXPECT_EQ(TextOf(record.DateText), "05-03-24");
    EXPECT_EQ(TextOf(record.LocationText), "BM3,  L,  P");
    EXPECT_EQ(record.LocationLength, 12);
    EXPECT_EQ(record.MakingCans, 1);
}

TEST(DatabaseSaveTest, AFolderThatCannotBeEnteredGivesNoPath) {
    test::TempRoot root;
    root.Write("P/L/BM3/.keep", {});
    const MeasurementRecord record = test::RecordBuilder().Build();
    const SaveChoice choices[] = {
        {"P", "L", "BM9", false, ""},
        {"P", "L", "../L", false, ""},  // resolves to a folder, but outside the bodymakers
        {"P", "L/BM3", " ", false, ""},
        {"P", "L", "..", false, ""},
    };
    for (const auto& c : choices)
        EXPECT_FALSE(DatabaseSavePath(root.Dir(), record, c)) << c.line << " / " << c.bodymaker;
}

}  // namespace
}  // namespace qv
