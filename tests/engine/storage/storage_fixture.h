/*
 * Points the storage layer at a newly made temporary directory before each test, then points it
 * elsewhere and deletes the directory afterwards. The helpers resolve plain file names inside that
 * directory, so a test can plant raw bytes before a store reads them, or look at what a save left
 * on disk.
 */
#pragma once
// A fresh data directory per test; the stores start empty and forget everything afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/storage.h"

namespace vx::test {

class StorageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string, and
        // the final path is read back from the same buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Storage::SetDirectory(dir);
    }

    void TearDown() override
    {
        Storage::SetDirectory("");
        // The error_code overload reports a failed delete without throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string PathOf(const std::string& name) const { return dir + "/" + name; }

    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(PathOf(name), std::ios::binary);
        // A file that cannot be opened reads as an empty string, just like an empty file; use
        // FileExists to tell them apart.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool FileExists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

    /// Names in the directory that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            // With a start position of 0, rfind can only match at the beginning, which makes it a
            // prefix test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

    std::string dir;
};

} // namespace vx::test
