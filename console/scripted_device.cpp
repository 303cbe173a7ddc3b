#include "console/scripted_device.h"

namespace krantel {
namespace {

struct ScriptedState {
  Script script;
  ScriptLog log;
  std::size_t nextKey = 0;
};

ScriptedState& State() {
  static ScriptedState state;
  return state;
}

}  // namespace

void SetScript(Script script) { State() = ScriptedState{std::move(script), {}, 0}; }

ScriptLog& ScriptedLog() { return State().log; }

bool ScriptedInterruptDue() {
  const ScriptedState& s = State();
  return s.script.interruptAtWait >= 0 &&
         s.log.waits.size() == static_cast<std::size_t>(s.script.interruptAtWait);
}

std::uint8_t ScriptedWaitKey(const ScreenModel& screen) {
  ScriptedState& s = State();
  s.log.waits.push_back(screen);
  const std::vector<std::uint8_t>& keys = s.script.keys;
  return s.nextKey < keys.size() ? keys[s.nextKey++] : '\r';
}

CalendarDate ScriptedToday() { return State().script.today; }

}  // namespace krantel
