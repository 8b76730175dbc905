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

TEST(LogTest, OutsideTextCannotForgeLinesOrDriveTheTerminal) {
  struct Case {
    std::string text;
    std::string kept;
  };
  const Case cases[] = {
      {"ok\n[info] Request Success : forged", "ok\\n[info] Request Success : forged"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"tab\tcr\r del\x7f", "tab\\tcr\\r del\\x7f"},
      {"c1 \xc2\x9b" "31m \xc2\x85 \xc2\xa0", "c1 \\xc2\\x9b" "31m \\xc2\\x85 \xc2\xa0"},  // CSI and NEL; NBSP stays
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xb2", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xb2"},  // UTF-8 stays
      {"bad \xff \xc0\xaf \xed\xa0\x80 \xe2\x82", "bad \\xff \\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82"},
  };
  Log log;
  testing::internal::CaptureStderr();
  for (const Case& c : cases) log.Info(c.text);
  std::string expectedEcho;
  for (const Case& c : cases) expectedEcho += "[info] " + c.kept + "\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expectedEcho);
  ASSERT_EQ(log.Lines().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(log.Lines()[i], cases[i].kept);
}

TEST(LogTest, LongLineIsCutAndSaysHowMuch) {
  Log log;
  log.SetEcho(false);
  log.Info(std::string(Log::MAX_LINE_BYTES, 'a'));
  log.Info(std::string(Log::MAX_LINE_BYTES + 10, 'b'));
  log.Info(std::string(1 << 20, '\n'));
  EXPECT_EQ(log.Lines()[0], std::string(Log::MAX_LINE_BYTES, 'a'));
  EXPECT_EQ(log.Lines()[1], std::string(Log::MAX_LINE_BYTES, 'b') + "... [10 more bytes]");
  std::string escaped;
  while (escaped.size() < Log::MAX_LINE_BYTES) escaped += "\\n";
  EXPECT_EQ(log.Lines()[2], escaped + "... [" + std::to_string((1 << 20) - Log::MAX_LINE_BYTES / 2) + " more bytes]");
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
