#include <gtest/gtest.h>

#include "support/temp_home.h"

// Every test program runs in a temporary HOME of its own.
int main(int argc, char** argv) {
    const qv::test::TempHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
