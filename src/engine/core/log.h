// Log: the game's log output. Each message is one line on stderr, prefixed "[info] ",
// "[warning] " or "[error] ", and is also kept in memory without the prefix so tests and the
// headless harness can read what was logged. Lines carry outside text (server replies, file
// names), so each is made safe on the way in (SafeText): control characters and bytes that are
// not UTF-8 are written as \xNN (\n, \r, \t as such), and a line is cut after MAX_LINE_BYTES.
// Usage: log.Info("Current client id : " + id);  tests: log.SetEcho(false); log.Contains("...").
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  // The in-memory record keeps at most this many lines; the oldest go first.
  static constexpr std::size_t MAX_KEPT_LINES = 10000;
  // Longer lines keep their start and say how much was cut.
  static constexpr std::size_t MAX_LINE_BYTES = 2000;

  void Info(std::string_view text);
  void Warning(std::string_view text);
  void Error(std::string_view text);

  // Turns the stderr copy on (the default) or off; lines are kept in memory either way.
  void SetEcho(bool echo);

  // Every kept line in order, without its prefix.
  const std::vector<std::string>& Lines() const;
  void ClearLines();
  // True when some kept line contains text.
  bool Contains(std::string_view text) const;

 private:
  void Write(std::string_view prefix, std::string_view text);

  bool echo = true;
  std::vector<std::string> lines;
};

}  // namespace engine
