#include "game/diagnostics/gui_debugger.h"

#include "engine/scene/game_object.h"

engine::Ref<GuiDebugger> GuiDebugger::Instance;

void GuiDebugger::Awake() {
  if (DestroyIfAnother(Instance.Get())) return;
  Instance = this;
}

void GuiDebugger::AppendText(std::string_view s) {
  if (!text) return;
  text->text += '\n';
  text->text += s;
}

void GuiDebugger::Write(std::string_view s) {
  if (GuiDebugger* live = Instance.Get()) live->AppendText(s);
}
