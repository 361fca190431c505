// qvn-cli render, run as a user runs it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "record/data_file.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// std::system returns a wait status, not an exit code, so it has to be unpacked. A run ended by a
// signal gives -1, which can't be mistaken for the 0, 1 or 2 that the tests expect.
int RunRender(const std::string& args) {
    const std::string command = std::string(QVN_CLI) + " render " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes keep the space in "Data Files" from splitting the argument. The path itself must
// not contain a single quote.
std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const Bytes& png) {
    // Joins four bytes with the highest first: 00 00 03 E8 gives 3 × 256 + 232 = 1000.
    const auto be = [&](std::size_t at) {
        return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    return {be(16), be(20)};
}

// Holds a normal record with a marker and a 12-stroke record for the left side, both under Data
// Files in a root that is new for each test. Common supplies the arguments that the runs on the
// normal record share.
class RenderCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file = root.Write("Data Files/run.dat",
                          EncodeDataFile(test::RecordBuilder().Marker(130, "DIE").Build()));
        left = root.Write("Data Files/old.dat",
                          EncodeDataFile(test::RecordBuilder().StrokeCount(12).Build()));
    }
    std::string Common() const { return Quoted(file) + " --root " + Quoted(root.Dir()); }

    test::TempRoot root;
    std::filesystem::path file, left;
};

TEST_F(RenderCommandTest, APngHasExactlyTheDrawingAreasSize) {
    const auto out = root.Dir() / "view.png";
    ASSERT_EQ(RunRender(Common() + " --size 1000x640 --view 1 --metric --out " + Quoted(out)), 0);
    const auto png = ReadWholeFile(out);
    ASSERT_TRUE(png);
    EXPECT_EQ(PngSize(*png), (std::pair{1000, 640}));

    const auto split = root.Dir() / "split.png";
    // No --size is given here, so this also fixes the default size of the drawing area, 1277 by
    // 843.
    ASSERT_EQ(RunRender(Common() + " --left " + Quoted(left) + " --part 2 --out " + Quoted(split)),
              0);
    EXPECT_EQ(PngSize(*ReadWholeFile(split)), (std::pair{1277, 843}));
}

TEST_F(RenderCommandTest, APdfIsThePrintedPage) {
    const auto out = root.Dir() / "view.pdf";
    ASSERT_EQ(RunRender(Common() + " --out " + Quoted(out)), 0);
    const auto pdf = ReadWholeFile(out);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(std::string(pdf->begin(), pdf->begin() + 5), "%PDF-");
}

TEST_F(RenderCommandTest, AWriteThatFailsIsReportedAndKeepsTheOldFile) {
    for (const char* name : {"view.png", "view.pdf"}) {
        // The old content is three known bytes, so a partly written picture can't pass for it.
        const auto out = root.Write(name, {1, 2, 3});
        // A file-size limit of 2 KB fails the write part way, as a full disk does.
        const std::string command = "sh -c \"trap '' XFSZ; ulimit -f 4; exec " +
                                    std::string(QVN_CLI) + " render " + Common() + " --out " +
                                    Quoted(out) + "\" >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << name;
        EXPECT_EQ(ReadWholeFile(out), (Bytes{1, 2, 3})) << name;
    }
    // A folder that does not exist: nothing written, exit 1.
    EXPECT_EQ(RunRender(Common() + " --out " + Quoted(root.Dir() / "none" / "v.png")), 1);
}

TEST_F(RenderCommandTest, RefusesBadInput) {
    const auto out = Quoted(root.Dir() / "x.png");
    // A size is two whole numbers in range: nothing wraps into range, no trailing text.
    for (const char* size : {"12x7", "4294967496x300", "800x4294967896", "-800x600", "800x600x",
                             "800 x600", "800x", "x600", "800.5x600", "800y600", "+800x600"})
        EXPECT_EQ(RunRender(Common() + " --size '" + size + "' --out " + out), 2) << size;
    EXPECT_EQ(RunRender(Common() + " --out " + Quoted(root.Dir() / "x.bmp")), 2);
    EXPECT_EQ(RunRender(Common() + " --view 3 --out " + out), 2);
    EXPECT_EQ(RunRender(Common()), 2);
    // The arguments are well formed here and only the record is missing, so the code is 1, not 2.
    EXPECT_EQ(RunRender(Quoted(root.Dir() / "missing.dat") + " --root " + Quoted(root.Dir()) +
                        " --out " + out),
              1);
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "x.png"));
}

}  // namespace
}  // namespace qv
