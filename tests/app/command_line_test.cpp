/*
 * Checks how ParseCommandLine turns an argument list into either a CommandLine to run or an exit
 * status with printed text. The tests go through Parse, which adds the program name and captures
 * both output streams, so the result and the text can be checked together. An empty result.run
 * means there is nothing to run and result.exitCode applies: 0 after help or version text, 2 after
 * a refused line. Refusals must give their reason on the error stream and leave the other stream
 * empty.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Parsed {
  CommandLineResult result;
  std::string out;
  std::string errors;
};

// Takes args by value because it puts the program name in front as argv[0]; callers list just what
// follows it. No null pointer ends the array, so the parser has to go by the count.
Parsed Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "mossgate");
  std::ostringstream out, errors;
  Parsed parsed{ParseCommandLine(static_cast<int>(args.size()), args.data(), out, errors), "", ""};
  parsed.out = out.str();
  parsed.errors = errors.str();
  return parsed;
}

TEST(CommandLine, HelpDocumentsEveryOptionWithAnExampleAndExitsCleanly) {
  const Parsed help = Parse({"--help"});
  EXPECT_FALSE(help.result.run);
  EXPECT_EQ(help.result.exitCode, 0);
  EXPECT_TRUE(help.errors.empty());
  for (const char* option : {"--help", "--version", "--headless", "--screenshot FILE", "--scene NAME", "--level N",
                             "--size WxH", "--seconds T", "--script FILE", "--preferences DIR", "--config FILE",
                             "--set KEY=VALUE"}) {
    // Options with a value are searched together with their placeholder, so a help text that names
    // the option but not its value fails here.
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // The match spans the line break: an example must follow directly under the heading, indented by
  // two spaces.
  EXPECT_NE(help.out.find("Examples:\n  mossgate "), std::string::npos);
  EXPECT_NE(help.out.find("SCRIPT TIME INCLUDED"), std::string::npos) << "what --seconds counts";
  EXPECT_NE(help.out.find("Tab, Shift+Tab select"), std::string::npos) << "the keys";
  EXPECT_EQ(Parse({"-h"}).out, help.out);

  const Parsed version = Parse({"--version"});
  EXPECT_FALSE(version.result.run);
  EXPECT_EQ(version.result.exitCode, 0);
  // rfind with position 0 can match only at the very start, so this is a starts-with test: 0 when
  // the prefix is there, npos otherwise.
  EXPECT_EQ(version.out.rfind("mossgate ", 0), 0u) << version.out;
}

TEST(CommandLine, NothingGivenOpensTheWindowWithTheModesDefaults) {
  const Parsed parsed = Parse({});
  // ASSERT, not EXPECT: the next line dereferences the optional, which must not happen when it is
  // empty.
  ASSERT_TRUE(parsed.result.run);
  const CommandLine& line = *parsed.result.run;
  EXPECT_EQ(line.mode, CommandLine::Mode::Window);
  EXPECT_TRUE(line.scene.empty());
  // 0 stands for no level given. It cannot be mistaken for a real choice, since "--level 0" is
  // among the refused lines below.
  EXPECT_EQ(line.level, 0);
  // Absent options stay empty optionals instead of zeros, so a caller can tell a missing --seconds
  // from "--seconds 0", which is accepted.
  EXPECT_FALSE(line.size);
  EXPECT_FALSE(line.seconds);
  EXPECT_FALSE(line.settings.configFile);
  EXPECT_TRUE(line.settings.assignments.empty());
}

TEST(CommandLine, ScreenshotAndHeadlessLinesFillTheirFields) {
  const Parsed shot = Parse({"--screenshot", "a.png", "--scene", "Lobby", "--seconds", "1.5", "--size", "720x1280",
                             "--script", "s.jsonl", "--level", "30"});
  ASSERT_TRUE(shot.result.run) << shot.errors;
  const CommandLine& s = *shot.result.run;
  EXPECT_EQ(s.mode, CommandLine::Mode::Screenshot);
  EXPECT_EQ(s.screenshotFile, "a.png");
  EXPECT_EQ(s.scene, "Lobby");
  EXPECT_DOUBLE_EQ(*s.seconds, 1.5);
  ASSERT_TRUE(s.size);
  EXPECT_EQ(s.size->width, 720);
  EXPECT_EQ(s.size->height, 1280);
  EXPECT_EQ(s.script, "s.jsonl");
  // 30 is the highest level accepted; 31 is refused below.
  EXPECT_EQ(s.level, 30);

  // Like the other modes, a screenshot starts from the game's first scene when none is named.
  const Parsed bare = Parse({"--screenshot", "a.png"});
  ASSERT_TRUE(bare.result.run) << bare.errors;
  EXPECT_EQ(bare.result.run->mode, CommandLine::Mode::Screenshot);
  EXPECT_TRUE(bare.result.run->scene.empty());
  EXPECT_FALSE(bare.result.run->seconds);

  // --script carries its value after an equals sign while --preferences takes the next argument,
  // so one line covers both spellings.
  const Parsed headless = Parse({"--headless", "--script=replay.jsonl", "--preferences", "/tmp/p"});
  ASSERT_TRUE(headless.result.run) << headless.errors;
  EXPECT_EQ(headless.result.run->mode, CommandLine::Mode::Headless);
  EXPECT_EQ(headless.result.run->script, "replay.jsonl");
  EXPECT_EQ(headless.result.run->preferencesFolder, "/tmp/p");
  const Parsed timed = Parse({"--headless", "--seconds", "0"});
  ASSERT_TRUE(timed.result.run) << timed.errors;
  // 0 is the lower end of the range and must arrive as a present value, not as an empty optional.
  EXPECT_DOUBLE_EQ(*timed.result.run->seconds, 0);
}

TEST(CommandLine, SettingsSplitAtTheFirstEqualsSignAndKeepTheirOrder) {
  const Parsed parsed = Parse({"--set", "activity.url=https://a.example/?x=1", "--config", "c.json", "--set",
                               "env.only=first", "--set", "env.only="});
  ASSERT_TRUE(parsed.result.run) << parsed.errors;
  const engine::SettingsSources& settings = parsed.result.run->settings;
  EXPECT_EQ(settings.configFile, "c.json");
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(settings.assignments, (std::vector<Pair>{{"activity.url", "https://a.example/?x=1"},
                                                     {"env.only", "first"},
                                                     {"env.only", ""}}));
}

TEST(CommandLine, BadLinesAreRefusedWithExitStatusTwoAndAReason) {
  // Many cases sit just outside a limit, such as 8193 for a width or 3600.5 for seconds. "nan"
  // needs a case of its own because it compares false with everything: a check for "below 0 or
  // above 3600" would let it through. "100x100x3" and "7x" begin with a valid value, so a parser
  // that stops at the first odd character would accept them.
  struct Case {
    std::vector<const char*> args;
    // A piece of the error text that shows the line was refused for the intended reason, not for
    // some other fault in it.
    const char* reason;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
      {{"--screenshot"}, "--screenshot"},
      {{"--headless", "--screenshot", "a.png", "--scene", "Level"}, "exclude each other"},
      {{"--size", "1080"}, "WIDTHxHEIGHT"},
      {{"--size", "0x100"}, "WIDTHxHEIGHT"},
      {{"--size", "100x-5"}, "WIDTHxHEIGHT"},
      {{"--size", "100x100x3"}, "WIDTHxHEIGHT"},
      {{"--size", "8193x100"}, "WIDTHxHEIGHT"},
      {{"--headless", "--seconds", "-1"}, "seconds from 0 to 3600"},
      {{"--headless", "--seconds", "soon"}, "seconds from 0 to 3600"},
      {{"--headless", "--seconds", "nan"}, "seconds from 0 to 3600"},
      {{"--headless", "--seconds", "inf"}, "seconds from 0 to 3600"},
      {{"--headless", "--seconds", "3600.5"}, "seconds from 0 to 3600"},
      {{"--seconds", "1"}, "--seconds needs --headless or --screenshot"},
      {{"--script", "s.jsonl"}, "--script needs --headless or --screenshot"},
      {{"--headless", "--script", "s.jsonl", "--seconds", "3"}, "--seconds with --script needs --screenshot"},
      {{"--level", "0"}, "--level"},
      {{"--level", "31"}, "--level"},
      {{"--level", "7x"}, "--level"},
      {{"--set", "no-equals"}, "want key=value; got \"no-equals\""},
      {{"--set", "=value"}, "want key=value; got \"=value\""},
      {{"--set"}, "--set"},
      {{"--scene", "Lobby", "--scene", "Level"}, "--scene"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.args);
    // Names the failing case by its first argument, which several cases share; the printed errors
    // tell those apart.
    SCOPED_TRACE(c.args[0]);
    EXPECT_FALSE(parsed.result.run);
    EXPECT_EQ(parsed.result.exitCode, 2);
    EXPECT_TRUE(parsed.out.empty());
    EXPECT_EQ(parsed.errors.rfind("mossgate: ", 0), 0u) << parsed.errors;
    EXPECT_NE(parsed.errors.find(c.reason), std::string::npos) << parsed.errors;
    EXPECT_NE(parsed.errors.find("mossgate --help"), std::string::npos) << parsed.errors;
  }
}

}  // namespace
