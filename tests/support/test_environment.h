#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace darov {

/// A whole number from the environment, for the long runs.
int numberFromEnvironment(const char* name, int fallback);

/// Gives a test a data folder of its own and keeps its log. The test fails if our own code logs an error.
class TestEnvironment : public testing::Test {
protected:
    TestEnvironment();
    ~TestEnvironment() override;

    const std::string& dataDir() const { return dataDir_; }
    std::string logText() const;
    /// For a test that provokes errors: returns them and forgives them.
    std::vector<std::string> takeErrors();
    /// For a test that breaks the protocol on purpose: the codes of the requests that the stand-in found out of place,
    /// forgiven. Other errors stay.
    std::vector<int> takeBreaches();

private:
    std::string dataDir_;
    mutable std::mutex mutex_;
    std::string log_;
    std::vector<std::string> errors_;
};

}  // namespace darov
