/*
 * Cleans each message once in Write, then sends the same text to stderr, if echo is on, and to the
 * in-memory record. SafeLine walks the input, copying the well-formed UTF-8 sequences that
 * Utf8SequenceLength recognises and escaping control characters and stray bytes, so one message
 * cannot spill over several lines.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at the start of text, 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Needs at least one byte of text; SafeLine's loop condition ensures it.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range, narrowed to rule out overlongs,
  unsigned char high = 0xbf;  // surrogates and code points above U+10FFFF
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  // The size is tested first, so a sequence cut off by the end of the text is rejected before its
  // missing bytes are read.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  return length;
}

std::string SafeLine(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string line;
  line.reserve(std::min(text.size(), Log::MAX_LINE_BYTES) + 16);
  std::size_t at = 0;
  // The limit is checked before each append, so a last sequence or escape of four bytes can take a
  // line from 1999 to 2003 bytes.
  while (at < text.size() && line.size() < Log::MAX_LINE_BYTES) {
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length > 1 || (length == 1 && c >= 0x20 && c != 0x7f)) {
      line.append(text.substr(at, length));
      at += length;
      continue;
    }
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      line += "\\x";
      line += HEX[c >> 4];
      line += HEX[c & 0xf];
    }
    ++at;
  }
  // Counts input bytes, not escaped ones: 3000 plain letters keep 2000 and report 1000 more.
  if (at < text.size()) line += "... [" + std::to_string(text.size() - at) + " more bytes]";
  return line;
}

}  // namespace

void Log::Info(std::string_view text) { Write("[info] ", text); }

void Log::Warning(std::string_view text) { Write("[warning] ", text); }

void Log::Error(std::string_view text) { Write("[error] ", text); }

void Log::SetEcho(bool echoOn) { echo = echoOn; }

const std::vector<std::string>& Log::Lines() const { return lines; }

void Log::ClearLines() { lines.clear(); }

// Searches the escaped text, so a message logged with a line break matches a backslash followed by
// n, not the break itself.
bool Log::Contains(std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Log::Write(std::string_view prefix, std::string_view rawText) {
  const std::string text = SafeLine(rawText);
  if (echo) {
    // One write per line so lines from different sources never interleave mid-line.
    std::string line;
    line.reserve(prefix.size() + text.size() + 1);
    line.append(prefix).append(text).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Dropping the oldest line before adding keeps the record within its limit and in order.
  if (lines.size() == MAX_KEPT_LINES) {
    lines.erase(lines.begin());
  }
  lines.push_back(text);
}

}  // namespace engine
