#pragma once

// A fresh folder for each test and the path of a file in it; the folder is removed after the test and any write
// failure it asked the platform for is switched off again. What the test logs is kept for it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/log.h"

namespace zirra::testing {

struct FolderFixture : ::testing::Test {
    std::filesystem::path dir, file;
    LogCapture log;

    FolderFixture(const std::string& name, const std::string& fileName)
        : dir(std::filesystem::temp_directory_path() / ("zirra-" + name + "-" + std::to_string(::getpid()))),
          file(dir / fileName) {}
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        SetWriteFailureForTesting(WriteStep::None);
        std::filesystem::remove_all(dir);
    }
};

}  // namespace zirra::testing
