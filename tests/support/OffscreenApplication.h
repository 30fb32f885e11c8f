#pragma once
// One offscreen Qt application for all the tests of a GoogleTest program that shows QML: made
// before the first test, gone before the program's statics are (Qt must not outlive them).
//
//   [[maybe_unused]] const auto* const app = testing::AddGlobalTestEnvironment(
//       new velmora::uitest::OffscreenApplication("lookup-screens-e2e"));

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace velmora::uitest {

class OffscreenApplication : public testing::Environment {
public:
    // beforeStart runs just before the application is made: for what Qt reads only then.
    explicit OffscreenApplication(std::string name, std::function<void()> beforeStart = {})
        : name_(std::move(name)), beforeStart_(std::move(beforeStart)) {}

    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (beforeStart_)
            beforeStart_();
        argv_[0] = name_.data();
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    std::string name_;
    std::function<void()> beforeStart_;
    // QGuiApplication keeps these for its whole life.
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

} // namespace velmora::uitest
