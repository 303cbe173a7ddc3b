#include "console/console.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "console/plain_device.h"
#include "console/scripted_device.h"
#include "console/signals.h"
#include "console/terminal_device.h"

namespace krantel {
namespace {

struct ConsoleState {
  DeviceKind device = DeviceKind::Scripted;
  bool started = false;
  ScreenModel screen;
  // Until the first clear the terminal's own contents are on screen and
  // writes appear as ordinary command output at the terminal's cursor.
  bool screenOwned = false;
  bool dirty = false;  // the model changed since the last flush
};

ConsoleState gConsole;

void Flush() {
  if (gConsole.device == DeviceKind::Terminal && gConsole.dirty)
    TerminalFlush(gConsole.screen, gConsole.screenOwned);
  gConsole.dirty = false;
}

void Stream(std::string_view bytes) {
  switch (gConsole.device) {
    case DeviceKind::Terminal: TerminalStream(bytes); break;
    case DeviceKind::Plain: PlainStream(bytes); break;
    case DeviceKind::Scripted: ScriptedLog().stream.append(bytes); break;
  }
}

void Beep() {
  switch (gConsole.device) {
    case DeviceKind::Terminal: TerminalBeep(); break;
    case DeviceKind::Plain: break;
    case DeviceKind::Scripted: ++ScriptedLog().beeps; break;
  }
}

void WriteUnchecked(std::string_view text) {
  if (!gConsole.screenOwned) Stream(text);
  else if (text.find('\a') != std::string_view::npos)
    for (char c : text)
      if (c == '\a') Beep();
  WriteBytes(gConsole.screen, text);
  gConsole.dirty = true;
}

void DropKeys() {
  if (gConsole.device == DeviceKind::Terminal) TerminalDropKeys();
}

// Ctrl-Break: typed-ahead keys are dropped and "^C" ends the program.
[[noreturn]] void BreakStop() {
  DropKeys();
  WriteUnchecked("^C\r\n");
  SetCursorVisible(true);  // the shell must not be left without a cursor
  EndProgram(255);
}

// Acts on the signals that arrived since the last console operation.
void ServiceSignals() {
  if (!AnySignalPending()) return;
  const PendingSignals pending = TakePendingSignals();
  if (pending.terminate) EndProgram(128 + pending.terminate);
  if (pending.interrupt) BreakStop();
  if (gConsole.device != DeviceKind::Terminal) return;
  // Each of these leaves the whole screen to be drawn again.
  if (pending.suspend)
    TerminalSuspend();
  else if (pending.resumed)
    TerminalResume();
  else if (pending.resized)
    TerminalResize();
  else
    return;
  gConsole.dirty = true;
  Flush();
}

}  // namespace

DeviceKind ChooseDevice() {
  const char* term = std::getenv("TERM");
  if (!isatty(STDOUT_FILENO) || term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0)
    return DeviceKind::Plain;
  return DeviceKind::Terminal;
}

void StartConsole(DeviceKind device) {
  gConsole = ConsoleState{};
  gConsole.device = device;
  switch (device) {
    case DeviceKind::Terminal: TerminalStart(); break;
    case DeviceKind::Plain: PlainStart(); break;
    case DeviceKind::Scripted: break;
  }
  gConsole.started = true;
}

void StopConsole() noexcept {
  if (!gConsole.started) return;
  gConsole.started = false;
  if (gConsole.device == DeviceKind::Terminal) {
    try {
      Flush();
    } catch (const ProgramEnd&) {
      // The terminal is gone; there is nothing left to restore on it.
    }
    TerminalStop();
  }
  if (gConsole.device == DeviceKind::Plain) PlainStop();
}

void SetWindow(int left, int top, int right, int bottom) {
  krantel::SetWindow(gConsole.screen, left, top, right, bottom);
}

void ClearWindow() {
  if (!gConsole.screenOwned && gConsole.device == DeviceKind::Terminal) TerminalRedrawAll();
  gConsole.screenOwned = true;
  krantel::ClearWindow(gConsole.screen);
  gConsole.dirty = true;
}

void MoveCursor(int column, int row) {
  krantel::MoveCursor(gConsole.screen, column, row);
  gConsole.dirty = true;
}

void SetCurrentAttr(std::uint8_t attr) { gConsole.screen.CurrentAttr = attr; }

std::uint8_t CurrentAttr() { return gConsole.screen.CurrentAttr; }

void Write(std::string_view text) {
  ServiceSignals();
  WriteUnchecked(text);
}

void WriteLine(std::string_view text) {
  Write(text);
  WriteUnchecked("\r\n");
}

std::uint8_t WaitKey() {
  Flush();
  switch (gConsole.device) {
    case DeviceKind::Terminal:
      for (;;) {
        ServiceSignals();
        if (auto key = TerminalReadKey()) return *key;
      }
    case DeviceKind::Plain:
      ServiceSignals();
      if (gConsole.screenOwned) PlainShowScreen(gConsole.screen);
      return '\r';
    case DeviceKind::Scripted:
      if (ScriptedInterruptDue()) RaiseInterruptFlag();
      ServiceSignals();
      return ScriptedWaitKey(gConsole.screen);
  }
  return '\r';
}

void SetCursorVisible(bool visible) {
  gConsole.screen.cursorVisible = visible;
  gConsole.dirty = true;
}

void PauseMs(std::uint16_t milliseconds) {
  if (gConsole.device == DeviceKind::Scripted) {
    ScriptedLog().pauses.push_back(milliseconds);
    return;
  }
  ServiceSignals();
  if (gConsole.device != DeviceKind::Terminal) return;
  Flush();
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    TerminalSleepMs(static_cast<int>(left.count()));
    ServiceSignals();
  }
}

void ToneOn(int hz) {
  if (hz <= 18) return;
  switch (gConsole.device) {
    case DeviceKind::Terminal:
      ServiceSignals();
      Flush();
      TerminalTone(hz);
      break;
    case DeviceKind::Plain: break;
    case DeviceKind::Scripted: ScriptedLog().tones.push_back(hz); break;
  }
}

void ToneOff() {
  switch (gConsole.device) {
    case DeviceKind::Terminal: TerminalTone(0); break;
    case DeviceKind::Plain: break;
    case DeviceKind::Scripted: ScriptedLog().tones.push_back(0); break;
  }
}

CalendarDate Today() {
  return gConsole.device == DeviceKind::Scripted ? ScriptedToday() : LocalDate();
}

void EndProgram(int code) {
  Flush();
  throw ProgramEnd{code};
}

void RuntimeErrorStop(int number, std::string_view location) {
  SetCursorVisible(true);  // the shell must not be left without a cursor
  Flush();
  std::string report = "Runtime error ";
  const std::string digits = std::to_string(number % 1000);
  report += std::string(3 - digits.size(), '0') + digits;
  report += " at ";
  report += location;
  report += ".\r\n";
  switch (gConsole.device) {
    case DeviceKind::Terminal: TerminalWriteReport(report); break;
    case DeviceKind::Plain: PlainWriteReport(report); break;
    case DeviceKind::Scripted: ScriptedLog().report += report; break;
  }
  // No flush after the report: the terminal's cursor stays below it.
  throw ProgramEnd{number};
}

const ScreenModel& Screen() { return gConsole.screen; }

}  // namespace krantel
