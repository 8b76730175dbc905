/*
 * Cleans each message, echoes it to stderr if asked, then keeps it. Info, Warning and Error differ
 * only in the prefix. Searches see the cleaned text, so a logged line break is found as a
 * backslash and an n.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/safe_text.h"

namespace engine {

void Log::Info(std::string_view text) { Write("[info] ", text); }

void Log::Warning(std::string_view text) { Write("[warning] ", text); }

void Log::Error(std::string_view text) { Write("[error] ", text); }

void Log::SetEcho(bool echoOn) { echo = echoOn; }

const std::vector<std::string>& Log::Lines() const { return lines; }

void Log::ClearLines() { lines.clear(); }

bool Log::Contains(std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Log::Write(std::string_view prefix, std::string_view rawText) {
  const std::string text = SafeText(rawText, MAX_LINE_BYTES);
  if (echo) {
    // One write per line so lines from different sources never interleave mid-line.
    std::string line;
    line.reserve(prefix.size() + text.size() + 1);
    line.append(prefix).append(text).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Room is made before the append, so the 10001st message drops the first and the count stays at
  // 10000.
  if (lines.size() == MAX_KEPT_LINES) {
    lines.erase(lines.begin());
  }
  lines.push_back(text);
}

}  // namespace engine
