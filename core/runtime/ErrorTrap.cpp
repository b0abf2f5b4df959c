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
  if (error.file().empty() || error.cause().empty()) return "";
  return "\r\n" + name(error) + ": " + error.cause();
}

// The message of a run-time error in the handler's trap.
using ErrorMessage = std::function<std::string(const RuntimeError&)>;

// The trap of every kind; a run-time error is worded by messageOf when it
// is given. A typed value refused names its box after the message.
bool trapErrors(const std::string& message, const std::string& title, const ErrorMessage& messageOf,
                const std::function<void()>& work) {
  const EnclosingFlags enclosing;
  std::optional<std::string> failure;
  try {
    clearFloatingPointFlags();
    work();
    throwOnFloatingPointFlags();
  } catch (const TypedValueRefused& refusal) {
    failure = message + ": " + refusal.namedBox();
  } catch (const RuntimeError& error) {
    failure = messageOf ? messageOf(error) : message;
  } catch (const std::exception&) {
    failure = message;
  }
  if (failure) MsgBox(*failure, MsgBoxButtons::Ok, title);
  return !failure;
}

// The handler's message with the line of a file's error.
ErrorMessage withFileLine(const std::string& message, const FileName& name) {
  return [&message, name](const RuntimeError& error) { return message + fileLineOf(error, name); };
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

}  // namespace

bool withErrorTrap(const std::string& message, const std::string& title,
                   const std::function<void()>& work) {
  return trapErrors(message, title, nullptr, work);
}

bool withFileErrorTrap(const std::string& message, const std::string& title,
                       const std::function<void()>& work) {
  return trapErrors(message, title, withFileLine(message, shownFileOf), work);
}

bool withFileErrorTrap(const std::string& message, const std::string& title, const std::string& shownFile,
                       const std::function<void()>& work) {
  const FileName shown = [&shownFile](const RuntimeError&) { return shownFile; };
  return trapErrors(message, title, withFileLine(message, shown), work);
}

std::string refusedWriteMessage(const RuntimeError& refusal, const std::string& whatWasKept) {
  return "Не удалось записать файл " + shownFileOf(refusal) + ": " + refusal.cause() + ".\r\n" + whatWasKept;
}

bool withWriteErrorTrap(const std::string& message, const std::string& title, const WrittenFiles& written,
                        const std::function<void()>& work) {
  const ErrorMessage handlers = withFileLine(message, shownFileOf);
  const ErrorMessage messageOf = [&](const RuntimeError& error) {
    return isOfWrittenFile(error, written) ? refusedWriteMessage(error, written.whatWasKept) : handlers(error);
  };
  return trapErrors(message, title, messageOf, work);
}
