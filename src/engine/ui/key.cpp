/*
 * Maps keys to names and back through one table, searched from the start each time, so both
 * directions agree.
 */
#include "engine/ui/key.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Keep the count equal to the entries: a spare one would be Key::Left with an empty name, which
// KeyFromName("") would match.
constexpr std::array<std::pair<Key, std::string_view>, 17> NAMES{{
    {Key::Left, "ArrowLeft"},     {Key::Right, "ArrowRight"}, {Key::Up, "ArrowUp"},   {Key::Down, "ArrowDown"},
    {Key::Tab, "Tab"},            {Key::Enter, "Enter"},      {Key::Space, "Space"},  {Key::Escape, "Escape"},
    {Key::Delete, "Delete"},      {Key::Backspace, "Backspace"}, {Key::A, "A"},       {Key::D, "D"},
    {Key::E, "E"},                {Key::F, "F"},              {Key::H, "H"},          {Key::Q, "Q"},
    {Key::R, "R"},
}};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (const auto& [key, text] : NAMES) {
    // Only single letters ignore case: "q" finds Q, "tab" finds nothing.
    if (text == name || (name.size() == 1 && text.size() == 1 && Upper(name[0]) == text[0])) return key;
  }
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  for (const auto& [k, text] : NAMES) {
    if (k == key) return text;
  }
  return {};
}

}  // namespace engine
