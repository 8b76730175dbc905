#include "platform/headless/script_line_reader.h"

#include <istream>

namespace platform {

ScriptLineReader::ScriptLineReader(std::istream& in, std::size_t maxBytes) : in(in), maxBytes(maxBytes) {
  text.reserve(maxBytes);  // all a line may ever take
}

bool ScriptLineReader::Next() {
  text.clear();
  tooLong = false;
  bool read = false;  // anything of this line, its '\n' included
  char chunk[4096];
  for (;;) {
    // getline stops at '\n' (taken, not stored), at the end, or with the chunk full (failbit
    // without eofbit: the line goes on).
    in.getline(chunk, sizeof chunk);
    if (in.bad()) {
      failed = true;
      return false;
    }
    const auto got = static_cast<std::size_t>(in.gcount());
    const bool full = in.fail() && !in.eof();
    const bool ended = !in.fail() && !in.eof();  // at a '\n'
    const std::size_t stored = ended ? got - 1 : got;
    read = read || got > 0;
    if (!tooLong && stored > maxBytes - text.size()) {
      tooLong = true;
      text.clear();
    }
    if (!tooLong) text.append(chunk, stored);
    if (full) {
      in.clear();
      continue;
    }
    if (!read) return false;
    ++number;
    return true;
  }
}

}  // namespace platform
