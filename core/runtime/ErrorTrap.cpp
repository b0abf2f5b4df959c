#include "core/runtime/ErrorTrap.h"

#include <algorithm>
#include <cfenv>
#include <exception>
#include <optional>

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

std::string shownFileOf(const RuntimeError& error) { return shownProgramPath(error.file()); }

// Whether a file's error is of one of the written files; a file's error
// names it with "/" where the path given may have "\\".
bool isOfWrittenFile(const RuntimeError& error, const WrittenFiles& written) {
  const auto slashed = [](std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
  };
  if (error.cause().empty()) return false;
  return std::ranges::any_of(written.paths, [&](const std::string& path) { return slashed(path) == error.file(); });
}

// The trap of every kind; a file's error gets its line when fileName is
// given, and a refusal of one of the `written` files (when given) is worded
// as a failed write instead. A typed value refused names its box after the
// message.
bool trapErrors(const std::string& message, const std::string& title, const FileName& fileName,
                const WrittenFiles* written, const std::function<void()>& work) {
  const EnclosingFlags enclosing;
  std::optional<std::string> failure;
  try {
    clearFloatingPointFlags();
    work();
    throwOnFloatingPointFlags();
  } catch (const TypedValueRefused& refusal) {
    failure = message + ": " + refusal.namedBox();
  } catch (const RuntimeError& error) {
    failure = written != nullptr && isOfWrittenFile(error, *written)
                  ? refusedWriteMessage(error, written->whatWasKept)
                  : message + fileLineOf(error, fileName);
  } catch (const std::exception&) {
    failure = message;
  }
  if (failure) MsgBox(*failure, MsgBoxButtons::Ok, title);
  return !failure;
}

}  // namespace

bool withErrorTrap(const std::string& message, const std::string& title,
                   const std::function<void()>& work) {
  return trapErrors(message, title, nullptr, nullptr, work);
}

bool withFileErrorTrap(const std::string& message, const std::string& title,
                       const std::function<void()>& work) {
  return trapErrors(message, title, shownFileOf, nullptr, work);
}

bool withFileErrorTrap(const std::string& message, const std::string& title, const std::string& shownFile,
                       const std::function<void()>& work) {
  const FileName shown = [&shownFile](const RuntimeError&) { return shownFile; };
  return trapErrors(message, title, shown, nullptr, work);
}

std::string refusedWriteMessage(const RuntimeError& refusal, const std::string& whatWasKept) {
  return "Не удалось записать файл " + shownFileOf(refusal) + ": " + refusal.cause() + ".\r\n" + whatWasKept;
}

bool withWriteErrorTrap(const std::string& message, const std::string& title, const WrittenFiles& written,
                        const std::function<void()>& work) {
  return trapErrors(message, title, shownFileOf, &written, work);
}
