#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "gallery/Gallery.h"

// Each scene is a test, so a screen that cannot be reached fails, and --gtest_filter picks scenes.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::error_code error;
    if (argc != 2 || (std::filesystem::create_directories(argv[1], error), error)) {
        std::fputs("usage: kordane-gallery DIR\nWrites one PNG for every screen, tab and popup into DIR.\n", stderr);
        return EXIT_FAILURE;
    }
    setenv(kordane::GALLERY_FOLDER_VARIABLE, argv[1], 1);
    return RUN_ALL_TESTS();
}
