#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LogTest, KeepsEveryLevelWithoutPrefixInOrder) {
  Log log;
  log.SetEcho(false);
  log.Info("Current client id : abc");
  log.Warning("second");
  log.Error("third");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Current client id : abc", "second", "third"}));
}

TEST(LogTest, EchoWritesOnePrefixedLineToStderr) {
  Log log;
  testing::internal::CaptureStderr();
  log.Info("shown");
  log.Warning("careful");
  log.Error("broken");
  log.SetEcho(false);
  log.Info("hidden");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] shown\n[warning] careful\n[error] broken\n");
  EXPECT_TRUE(log.Contains("hidden"));  // muted lines are still kept
}

TEST(LogTest, ContainsMatchesPartOfAnyLine) {
  Log log;
  log.SetEcho(false);
  EXPECT_FALSE(log.Contains("Request"));
  log.Info("Request Fail : timeout");
  log.Info("other");
  EXPECT_TRUE(log.Contains("Request Fail : "));
  EXPECT_TRUE(log.Contains("timeout"));
  EXPECT_FALSE(log.Contains("Request Success : "));
  log.ClearLines();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(log.Contains("timeout"));
}

TEST(LogTest, DropsOldestLineBeyondTheCap) {
  Log log;
  log.SetEcho(false);
  for (std::size_t i = 0; i <= Log::MAX_KEPT_LINES; ++i) {
    log.Info(std::to_string(i));
  }
  ASSERT_EQ(log.Lines().size(), Log::MAX_KEPT_LINES);
  EXPECT_EQ(log.Lines().front(), "1");
  EXPECT_EQ(log.Lines().back(), std::to_string(Log::MAX_KEPT_LINES));
}

}  // namespace
}  // namespace engine
