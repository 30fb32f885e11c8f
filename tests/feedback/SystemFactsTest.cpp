/*
 * Writes small files into a temporary folder and hands lists of their paths to the two readers,
 * which take the candidates in order. The readers differ in what ends the search: a machine model
 * must have text left after trimming, while an OS version is decided by the first file that
 * exists.
 */
#include "feedback/SystemFacts.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using velmora::readMachineModel;
using velmora::readOsVersionId;
using velmora::TemporaryFolder;

namespace {

std::filesystem::path write(const TemporaryFolder& folder, const char* name,
                            const std::string& content) {
    const auto path = folder.path() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a reader opens the path.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace

TEST(SystemFacts, MachineModelIsTheFirstNameFound) {
    TemporaryFolder folder;
    const auto missing = folder.path() / "missing";
    const auto blank = write(folder, "blank", " \n");
    const auto dmi = write(folder, "product_name", "  ThinkPad T14 Gen 3\n");
    // The explicit length of 31 keeps the NUL after the 30 visible characters; without it the
    // string would stop short of that NUL.
    const auto tree = write(folder, "model", std::string("Raspberry Pi 4 Model B Rev 1.4\0", 31));
    EXPECT_EQ(readMachineModel({dmi, tree}), "ThinkPad T14 Gen 3");
    // The blank file exists but trims to nothing, so the search goes on to the third path.
    EXPECT_EQ(readMachineModel({missing, blank, tree}), "Raspberry Pi 4 Model B Rev 1.4");
    EXPECT_EQ(readMachineModel({missing, blank}), "");
}

TEST(SystemFacts, OsVersionIsVersionIdOfTheFirstOsRelease) {
    TemporaryFolder folder;
    const auto missing = folder.path() / "missing";
    const auto debian = write(folder, "debian",
                              "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                              "NAME=\"Debian GNU/Linux\"\n"
                              "VERSION_ID=\"12\"\n"
                              "VERSION=\"12 (bookworm)\"\n");
    const auto ubuntu = write(folder, "ubuntu", "NAME=Ubuntu\nVERSION_ID=22.04\n");
    const auto single = write(folder, "single", "VERSION_ID='39'\n");
    const auto rolling = write(folder, "rolling",
                               "NAME=\"Debian GNU/Linux\"\n"
                               "PRETTY_NAME=\"Debian GNU/Linux trixie/sid\"\n");
    EXPECT_EQ(readOsVersionId({debian, ubuntu}), "12");
    EXPECT_EQ(readOsVersionId({missing, ubuntu}), "22.04");
    EXPECT_EQ(readOsVersionId({single}), "39");
    // The first file that exists decides, even without a version.
    EXPECT_EQ(readOsVersionId({rolling, debian}), "");
    EXPECT_EQ(readOsVersionId({missing}), "");
}
