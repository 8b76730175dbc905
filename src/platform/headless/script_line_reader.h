// Reads a script one line at a time, never holding more than `maxBytes` of a line: a longer
// line is read on to its end without being kept and comes back as TooLong, so one huge line
// cannot take the memory. Lines end at '\n'; the last one may lack it.
//   ScriptLineReader lines(file, 64 * 1024);
//   while (lines.Next()) lines.TooLong() ? Refuse(lines.Number()) : Run(lines.Text());
//   if (lines.Failed()) ...   // a read error, not the end, stopped it
#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>

namespace platform {

class ScriptLineReader {
 public:
  ScriptLineReader(std::istream& in, std::size_t maxBytes);

  // Moves to the next line; false at the end of the text or on a read error.
  bool Next();
  // The line without its '\n'; empty when it was too long.
  const std::string& Text() const { return text; }
  bool TooLong() const { return tooLong; }
  // 1 for the first line.
  int Number() const { return number; }
  bool Failed() const { return failed; }

 private:
  std::istream& in;
  std::size_t maxBytes;
  std::string text;
  bool tooLong = false;
  int number = 0;
  bool failed = false;
};

}  // namespace platform
