/*
 * Holds the line in two copies: the Push calls edit a pending one between frames, and ApplyPending
 * publishes it, so readers see the same text for a whole frame. Text enters through Append, which
 * filters it and enforces the limit.
 */
#include "engine/ui/text_input.h"

#include <utility>

namespace engine {

void TextInput::Open(std::string text, Rect field) {
  text_.clear();
  Append(text_, text);
  // Both copies start equal, so the opening text is readable at once and the next ApplyPending
  // keeps it.
  pending_ = text_;
  field_ = field;
  open_ = true;
  submitPending_ = false;
  ++generation_;
}

void TextInput::Move(Rect field) {
  if (!open_ || (field.min == field_.min && field.max == field_.max)) return;
  field_ = field;
  ++generation_;
}

void TextInput::Close() {
  if (!open_) return;
  open_ = false;
  submitPending_ = false;
  submittedThisFrame_ = false;
  ++generation_;
}

void TextInput::Append(std::string& to, std::string_view typed) const {
  // Whole UTF-8 sequences only, so a full line never ends in half a character.
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[i]);
    // A lead byte of 0xC3 gives 2 and 0xE2 gives 3; a stray continuation byte gives 1 and is
    // skipped below.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view one = typed.substr(i, length);
    i += length;
    if (lead < 0x20 || lead == 0x7f || (lead >= 0x80 && lead < 0xC0)) continue;
    // With 63 bytes held, a two-byte character stops the loop, and everything after it is dropped
    // too.
    if (to.size() + one.size() > MAX_LENGTH) break;
    to += one;
  }
}

void TextInput::PushTyped(std::string_view typed) {
  if (open_) Append(pending_, typed);
}

void TextInput::PushErase() {
  if (!open_) return;
  while (!pending_.empty() && (static_cast<unsigned char>(pending_.back()) & 0xC0) == 0x80) pending_.pop_back();
  // The loop above took the continuation bytes; this takes the lead byte.
  if (!pending_.empty()) pending_.pop_back();
}

void TextInput::PushWhole(std::string_view text) {
  if (!open_) return;
  pending_.clear();
  Append(pending_, text);
}

void TextInput::PushSubmit() {
  if (open_) submitPending_ = true;
}

void TextInput::ApplyPending(FrameKey) {
  submittedThisFrame_ = open_ && submitPending_;
  submitPending_ = false;
  if (open_) text_ = pending_;
}

}  // namespace engine
