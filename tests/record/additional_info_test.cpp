#include "record/additional_info.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(AdditionalInfoTest, DerivedFromTheFileTitle) {
    const struct {
        const char* title;
        const char* info;
    } cases[] = {
        {"BM3 ~1st IRON 05-03-24 ~making cans, trial", "trial"},
        {"BM3 ~1st IRON 05-03-24 ~making cans", ""},
        {"BM3 ~1st IRON 05-03-24 ~making cans;x",
         ";x"},  // any other continuation: after 11 characters
        {"BM3 ~1st IRON 05-03-24 ~making cans,", ","},
        {"BM3 ~1st IRON 05-03-24 ~trial", "trial"},
        {"BM3 ~1st IRON 05-03-24 ~making", "making"},  // not longer than 10: taken as it is
        {"BM3 ~1st IRON 05-03-24", ""},                // a single '~'
        {"notes", "notes"},                            // no '~'
        {"~notes", "~notes"},                          // '~' at index 0
        {"a~b~c", "a~b~c"},                            // last '~' at index 10 or less
        {"a~bcdefghi~x", "a~bcdefghi~x"},              // exactly 10
        {"a~bcdefghij~x", "x"},                        // 11
        {"BM3 ~1st IRON 05-03-24 ~", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DeriveAdditionalInfo(c.title), c.info) << c.title;
}

}  // namespace
}  // namespace qv
