// A QGuiApplication for the whole run of a test program whose QImage
// surfaces draw text: the canvas needs one for its font. Register it once
// per program with ::testing::AddGlobalTestEnvironment.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace vhr::test {

class GuiApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "vhr_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace vhr::test
