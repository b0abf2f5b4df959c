#include "core/runtime/ErrorTrap.h"

#include <cfenv>
#include <exception>

#include "core/runtime/MessageBox.h"
#include "core/runtime/RuntimeError.h"

namespace {

// The traps now running in the work of the current handler.
thread_local int runningTraps = 0;

// The floating-point flags of a trap: those raised before it are kept while
// its work runs; when it ends they are put back, except that the handler's
// outermost trap leaves none behind once it has shown its message.
class TrapFlags {
 public:
  TrapFlags() {
    std::fegetexceptflag(&enclosing_, FE_ALL_EXCEPT);
    ++runningTraps;
  }
  ~TrapFlags() {
    --runningTraps;
    if (reported_ && runningTraps == 0)
      std::feclearexcept(FE_ALL_EXCEPT);
    else
      std::fesetexceptflag(&enclosing_, FE_ALL_EXCEPT);
  }
  TrapFlags(const TrapFlags&) = delete;
  TrapFlags& operator=(const TrapFlags&) = delete;

  void failureReported() { reported_ = true; }

 private:
  std::fexcept_t enclosing_{};
  bool reported_ = false;
};

// The trap of both kinds; namingTheFile adds the line of a file's error.
bool trapErrors(const std::string& message, const std::string& title, bool namingTheFile,
                const std::function<void()>& work) {
  TrapFlags flags;
  bool failed = false;
  std::string fileLine;
  try {
    clearFloatingPointFlags();
    work();
    throwOnFloatingPointFlags();
  } catch (const RuntimeError& error) {
    failed = true;
    if (namingTheFile && !error.file().empty() && !error.cause().empty())
      fileLine = "\r\n" + error.file() + ": " + error.cause();
  } catch (const std::exception&) {
    failed = true;
  }
  if (!failed) return true;
  MsgBox(message + fileLine, MsgBoxButtons::Ok, title);
  flags.failureReported();
  return false;
}

}  // namespace

bool withErrorTrap(const std::string& message, const std::string& title,
                   const std::function<void()>& work) {
  return trapErrors(message, title, false, work);
}

bool withFileErrorTrap(const std::string& message, const std::string& title,
                       const std::function<void()>& work) {
  return trapErrors(message, title, true, work);
}

HandlerTraps::HandlerTraps() : enclosingTraps_(runningTraps) { runningTraps = 0; }

HandlerTraps::~HandlerTraps() { runningTraps = enclosingTraps_; }
