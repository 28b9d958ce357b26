// Save files that are not what the game wrote: a FIFO or directory in the file's place, a
// huge file, out-of-range values and bytes that would drive a terminal.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/printable_text.h"
#include "engine/storage/save_game.h"
#include "storage_fixture.h"

namespace vx::test {
namespace {

using StorageHostileFileTest = StorageTest;

TEST_F(StorageHostileFileTest, AFifoOrDirectoryInPlaceOfTheSaveIsNotReadAndNotReplaced)
{
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "directory");
        Storage::Reset();
        std::filesystem::remove_all(PathOf("savegame.json"));
        if (fifo) {
            // The browser build's file layer reports success but makes no FIFO: nothing to test.
            struct stat made;
            if (::mkfifo(PathOf("savegame.json").c_str(), 0600) != 0 ||
                ::stat(PathOf("savegame.json").c_str(), &made) != 0 || !S_ISFIFO(made.st_mode)) {
                std::filesystem::remove_all(PathOf("savegame.json"));
                continue;
            }
        } else {
            std::filesystem::create_directory(PathOf("savegame.json"));
        }
        LogCapture log;
        // With no writer on the FIFO a blocking open would never return.
        EXPECT_EQ(SaveGame::LoadLong("OLHighScore", 7), 7);
        EXPECT_TRUE(log.ContainsError(fifo ? "is not a regular file" : "directory")) << log.Lines()[0].text;
        EXPECT_TRUE(log.ContainsError("leaving the file untouched"));
        SaveGame::SaveInt("coins", 1);
        EXPECT_FALSE(SaveGame::Flush());
        struct stat info;
        ASSERT_EQ(::stat(PathOf("savegame.json").c_str(), &info), 0);
        EXPECT_EQ(fifo, S_ISFIFO(info.st_mode));
    }
}

TEST_F(StorageHostileFileTest, AFileAboveTheSizeLimitIsSetAsideUnread)
{
    // Sparse: 300 MB on paper, nothing on disk; the loader must judge it by its size alone.
    const off_t huge = off_t(300) << 20;
    WriteFile("savegame.json", "{}");
    ASSERT_EQ(::truncate(PathOf("savegame.json").c_str(), huge), 0);
    LogCapture log;
    EXPECT_FALSE(SaveGame::Exists("anything"));
    EXPECT_TRUE(log.ContainsError("is corrupt (")) << log.Lines()[0].text;
    EXPECT_TRUE(log.ContainsError("more than the 16777216"));
    auto aside = FilesStartingWith("savegame.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(PathOf(aside[0])), std::uintmax_t(huge));
    SaveGame::SaveInt("coins", 2);
    EXPECT_TRUE(SaveGame::Flush());

    // The limit itself is still read.
    std::string text;
    std::string error;
    WriteFile("limit", std::string(100, ' '));
    EXPECT_EQ(storage_detail::ReadWholeFile(PathOf("limit"), text, error, 100),
              storage_detail::ReadResult::Ok);
    EXPECT_EQ(storage_detail::ReadWholeFile(PathOf("limit"), text, error, 99),
              storage_detail::ReadResult::TooLarge);
    EXPECT_TRUE(text.empty());
}

TEST_F(StorageHostileFileTest, AValueOutsideItsRangeIsABadValue)
{
    WriteFile("savegame.json", R"({"OLHighScore": {"type": "long", "value": -50},
                                   "level": {"type": "int", "value": 3}})");
    LogCapture log;
    EXPECT_EQ(SaveGame::LoadLong("OLHighScore", 0, 0, INT64_MAX), 0);
    EXPECT_EQ(SaveGame::LoadLong("OLHighScore", 0, 0, INT64_MAX), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"OLHighScore\" holds -50, outside 0 to"));
    EXPECT_EQ(SaveGame::LoadInt("level", 1, 1, 10), 3);
    EXPECT_EQ(SaveGame::LoadInt("level", 1, 5, 10), 1);
    // The stored value stays as it is: only the reading is refused.
    EXPECT_EQ(SaveGame::LoadLong("OLHighScore", 9), -50);
}

TEST_F(StorageHostileFileTest, ErrorMessagesEscapeBytesThatAreNotText)
{
    // Valid JSON whose key decodes to an escape sequence, then raw bytes that are not UTF-8.
    WriteFile("savegame.json", R"({"k\u001b[2J\u0007": 5})");
    LogCapture log;
    EXPECT_FALSE(SaveGame::Exists("k"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    EXPECT_NE(line.find("\\x1b[2J\\x07"), std::string::npos) << line;

    Storage::Reset();
    WriteFile("savegame.json", "{\"\xff\xfe\x9b\": 1}");
    LogCapture again;
    EXPECT_FALSE(SaveGame::Exists("k"));
    ASSERT_EQ(again.Count(LogLevel::Error), 1);
    EXPECT_EQ(again.Lines()[0].text.find('\x9b'), std::string::npos) << again.Lines()[0].text;
}

TEST(PrintableText, KeepsTextAndEscapesTheRest)
{
    struct Case
    {
        std::string in, out;
    } cases[] = {
        {"plain text 123", "plain text 123"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x8d", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x8d"},
        {"a\nb\tc\x7f", "a\\x0ab\\x09c\\x7f"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"back\\slash", "back\\\\slash"},
        {"cut \xc3", "cut \\xc3"},           // truncated sequence
        {"\xc0\xaf", "\\xc0\\xaf"},          // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // surrogate
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintableText(c.in), c.out) << c.in;
}

} // namespace
} // namespace vx::test
