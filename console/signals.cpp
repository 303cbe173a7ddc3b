#include "console/signals.h"

#include <array>

namespace krantel {
namespace {

volatile std::sig_atomic_t gInterrupt = 0;
volatile std::sig_atomic_t gTerminate = 0;
volatile std::sig_atomic_t gSuspend = 0;
volatile std::sig_atomic_t gResumed = 0;
volatile std::sig_atomic_t gResized = 0;
FatalRestore gFatalRestore = nullptr;

constexpr std::array kFlagSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array kJobSignals = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void ClearFlags() {
  gInterrupt = 0;
  gTerminate = 0;
  gSuspend = 0;
  gResumed = 0;
  gResized = 0;
}

void OnFlagSignal(int sig) {
  switch (sig) {
    case SIGINT: gInterrupt = 1; break;
    case SIGTSTP: gSuspend = 1; break;
    case SIGCONT: gResumed = 1; break;
    case SIGWINCH: gResized = 1; break;
    default: gTerminate = sig;
  }
}

void OnFatalSignal(int sig) {
  if (gFatalRestore) gFatalRestore();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait must wake up to see the flag
  sigaction(sig, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers(bool withJobControl) {
  ClearFlags();
  for (int sig : kFlagSignals) Install(sig, OnFlagSignal);
  if (withJobControl)
    for (int sig : kJobSignals) Install(sig, OnFlagSignal);
  for (int sig : kFatalSignals) Install(sig, OnFatalSignal);
  std::signal(SIGPIPE, SIG_IGN);  // a closed output shows as a failed write
}

void RestoreSignalHandlers() {
  for (int sig : kFlagSignals) std::signal(sig, SIG_DFL);
  for (int sig : kJobSignals) std::signal(sig, SIG_DFL);
  for (int sig : kFatalSignals) std::signal(sig, SIG_DFL);
  std::signal(SIGPIPE, SIG_DFL);
  gFatalRestore = nullptr;
}

PendingSignals TakePendingSignals() {
  PendingSignals pending;
  pending.interrupt = gInterrupt;
  pending.terminate = gTerminate;
  pending.suspend = gSuspend;
  pending.resumed = gResumed;
  pending.resized = gResized;
  ClearFlags();
  return pending;
}

bool AnySignalPending() { return gInterrupt || gTerminate || gSuspend || gResumed || gResized; }

void RaiseInterruptFlag() { gInterrupt = 1; }

void SetFatalRestore(FatalRestore restore) { gFatalRestore = restore; }

}  // namespace krantel
