#include "game/diagnostics/gui_debugger.h"

#include "engine/scene/game_object.h"

engine::Ref<GuiDebugger> GuiDebugger::Instance;

void GuiDebugger::Awake() {
  if (DestroyIfAnother(Instance.Get())) return;
  Instance = this;
}

void GuiDebugger::AppendText(std::string_view s) {
  if (!text) return;
  std::string& shown = text->text;
  shown += '\n';
  shown += s.substr(0, MAX_TEXT_BYTES);
  if (shown.size() <= MAX_TEXT_BYTES) return;
  // Cut down to three quarters at a line start, so trimming happens once per many messages.
  const std::size_t keepFrom = shown.size() - MAX_TEXT_BYTES * 3 / 4;
  const std::size_t lineStart = shown.find('\n', keepFrom);
  shown.erase(0, lineStart == std::string::npos ? keepFrom : lineStart);
}

void GuiDebugger::Write(std::string_view s) {
  if (GuiDebugger* live = Instance.Get()) live->AppendText(s);
}
