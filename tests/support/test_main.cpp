// Test entry point shared by every test binary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Anything that saves without choosing a directory (a scene test's death, the SDK's game
    // count) writes into a private directory, never into the user's own saves.
    std::string dir = (std::filesystem::temp_directory_path() / "vexlo-tests-XXXXXX").string();
    const bool made = mkdtemp(dir.data()) != nullptr;
    if (made) setenv("VEXLO_SAVE_DIR", dir.c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (made) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return result;
}
