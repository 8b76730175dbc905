// Outside text (a server's reply, a file name, a script line) made safe for one line of a log
// or a terminal: control characters, C1 controls and bytes that are not UTF-8 are written as
// \xNN (\n, \r, \t as such), so it can neither start a forged line nor drive the terminal;
// and it keeps at most `maxBytes` bytes of the result, saying how much was cut.
//   SafeText("a\nb", 100) == "a\\nb";   SafeText("abcdef", 3) == "abc... [3 more bytes]"
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string SafeText(std::string_view text, std::size_t maxBytes);

}  // namespace engine
