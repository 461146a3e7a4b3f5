// The exe's version as Windows reads it (Explorer's Properties): the fixed
// numbers and the strings, through GetFileVersionInfo and VerQueryValue.
//
// Environment: HUEPEEK_EXE, the program to read (the shipped 32-bit exe).
#include "program_process.h"
#include "version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the exe's version resource and checks it against the project's version numbers and its
// fixed strings. SetUp sizes the buffer with GetFileVersionInfoSizeA and fills data_, which every
// later VerQueryValueA call reads. A failed ASSERT in SetUp stops the test before data_ is used.
// Value looks up one string in the British English, Unicode table and returns "(none)" when the
// string is absent, so a missing field fails as a mismatch rather than a crash.
class VersionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string exe = Setting("HUEPEEK_EXE");
        const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), nullptr);
        ASSERT_GT(size, 0u) << exe << " has no version";
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, data_.data()));
    }
    std::string Value(const std::string& name) {
        char* value = nullptr;
        UINT length = 0;
        // The block name 080904B0 joins language 0x0809 with code page 0x04B0 (1200), the same
        // pair the Translation check expects.
        const std::string path = "\\StringFileInfo\\080904B0\\" + name;
        if (!VerQueryValueA(data_.data(), path.c_str(), reinterpret_cast<void**>(&value),
                            &length) ||
            value == nullptr) {
            return "(none)";
        }
        return value;
    }
    std::vector<char> data_;
};

TEST_F(VersionTest, TheNumbersAreTheProjectsVersion) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // "\\" asks for the root block, the VS_FIXEDFILEINFO; the signature check confirms it was
    // found.
    ASSERT_TRUE(VerQueryValueA(data_.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const WORD numbers[] = {HUEPEEK_VERSION_NUMBERS};
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(numbers[1], numbers[0]));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(numbers[3], numbers[2]));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(numbers[0], 1);
}

TEST_F(VersionTest, TheStringsSayWhatItIsAndWhoseItIs) {
    struct Field {
        const char* name;
        const char* value;
    };
    for (const Field& field :
         {Field{"FileDescription", "Huepeek colour picker"}, Field{"FileVersion", HUEPEEK_VERSION},
          Field{"ProductVersion", HUEPEEK_VERSION}, Field{"ProductName", "Huepeek"},
          Field{"InternalName", "Huepeek.exe"}, Field{"OriginalFilename", "Huepeek.exe"},
          Field{"LegalCopyright", "Copyright (c) 2026 the Huepeek authors"}}) {
        EXPECT_EQ(Value(field.name), field.value) << field.name;
    }
    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // The length counts bytes: a single language and code-page pair of two WORDs takes 4.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0809); // British English
    EXPECT_EQ(translation[1], 1200);   // Unicode
}

} // namespace
