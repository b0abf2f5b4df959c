#include "core/runtime/ErrorTrap.h"

#include <cfenv>
#include <exception>

#include "core/runtime/MessageBox.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TypedValue.h"

namespace {

// Keeps the floating-point flags raised before the trap and puts them back
// when the trap ends, whether its work failed or not: what the work itself
// raised is the trap's to report (and it has, when the work failed); what
// was raised before, by the handler's own work outside the trap, is an
// error of its own, which the trap around it or the handler's edge reports.
class EnclosingFlags {
 public:
  EnclosingFlags() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ~EnclosingFlags() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
  EnclosingFlags(const EnclosingFlags&) = delete;
  EnclosingFlags& operator=(const EnclosingFlags&) = delete;

 private:
  std::fexcept_t saved_{};
};

// The line a file's error adds to the message: the file, named as `name`
// names it, and the system's reason; none for any other error.
using FileName = std::function<std::string(const RuntimeError&)>;
std::string fileLineOf(const RuntimeError& error, const FileName& name) {
  if (!name || error.file().empty() || error.cause().empty()) return "";
  return "\r\n" + name(error) + ": " + error.cause();
}

// The trap of every kind; a file's error gets its line when fileName is
// given. A typed value refused names its box after the message.
bool trapErrors(const std::string& message, const std::string& title, const FileName& fileName,
                const std::function<void()>& work) {
  const EnclosingFlags enclosing;
  bool failed = false;
  std::string detail;
  try {
    clearFloatingPointFlags();
    work();
    throwOnFloatingPointFlags();
  } catch (const TypedValueRefused& refusal) {
    failed = true;
    detail = ": " + refusal.namedBox();
  } catch (const RuntimeError& error) {
    failed = true;
    detail = fileLineOf(error, fileName);
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) MsgBox(message + detail, MsgBoxButtons::Ok, title);
  return !failed;
}

}  // namespace

bool withErrorTrap(const std::string& message, const std::string& title,
                   const std::function<void()>& work) {
  return trapErrors(message, title, nullptr, work);
}

bool withFileErrorTrap(const std::string& message, const std::string& title,
                       const std::function<void()>& work) {
  const FileName itsPath = [](const RuntimeError& error) { return shownProgramPath(error.file()); };
  return trapErrors(message, title, itsPath, work);
}

bool withFileErrorTrap(const std::string& message, const std::string& title, const std::string& shownFile,
                       const std::function<void()>& work) {
  const FileName shown = [&shownFile](const RuntimeError&) { return shownFile; };
  return trapErrors(message, title, shown, work);
}
