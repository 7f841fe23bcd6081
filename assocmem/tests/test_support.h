// Helpers shared by the assocmem unit tests.
#pragma once

#include "common/testing/environment.h"
#include "common/testing/temporary_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// An open temporary file that holds the given text, read from its start.
inline std::FILE* fileWith(const std::string& text) {
    std::FILE* file = temporaryFile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    return file;
}

// Runs `body` with standard output captured and colours off; returns what it wrote.
template <class Body>
std::string printed(Body body) {
    clearEnvironment("CLICOLOR_FORCE");
    testing::internal::CaptureStdout();
    body();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Each test runs in a fresh empty directory, since the network opens "muster" there.
class InScratchDirectory : public testing::Test {
  protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        home_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("assocmem-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }
    static void write(const std::string& name, const std::string& text) {
        std::ofstream(name) << text;
    }

  private:
    std::filesystem::path home_;
    std::filesystem::path dir_;
};
