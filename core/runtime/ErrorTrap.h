#pragma once
// A handler's error trap: runs the protected work; a RuntimeError, a raised
// floating-point flag (division by zero, overflow, invalid operation) or any
// other std::exception ends the work and shows one message box with the
// handler's text and title (OK button), followed by the box and what it takes
// when the error is a typed value refused (TypedValue.h). Values already
// changed stay changed.
// Returns true when the work finished without an error.
// Notes: traps nest (a handler may run inside another's work): the flags that
// the enclosing work had raised before are set aside while the inner work
// runs and put back afterwards, so an inner trap neither hides nor reports
// an error of the work around it; the enclosing trap reports it when it
// ends. The same holds for the handler's outermost trap: a trap drops only
// the flags that its own work raised, so a fault of the handler's work
// outside its traps (an overflow before the trap, say) is still reported at
// the edge of the handler, besides the trap's own message.
#include <functional>
#include <string>
#include <vector>

class RuntimeError;

bool withErrorTrap(const std::string& message, const std::string& title,
                   const std::function<void()>& work);

// withFileErrorTrap: the same trap for work on files; when the error is one
// of a file, the message gets a second line with the file and the system's
// reason ("\Dat\Bad_dataGREN4_100.txt: нет места на диске"; a file below
// the program folder is named without the folder of this machine).
bool withFileErrorTrap(const std::string& message, const std::string& title,
                       const std::function<void()>& work);
// The same for work on one file below the program folder, which the line
// names as the messages name it ("\Obs\GREN4_G_100.txt: файл пуст"), not by
// the full path of this machine.
bool withFileErrorTrap(const std::string& message, const std::string& title, const std::string& shownFile,
                       const std::function<void()>& work);

// refusedWriteMessage: a file the system refused to write, as every window
// words it: "Не удалось записать файл \Dat\dL1.dat: нет места на диске."
// and, on a line of its own, what the refusal left as it was.
std::string refusedWriteMessage(const RuntimeError& refusal, const std::string& whatWasKept);

// The files a piece of work writes, and what a refusal of one of them
// leaves, in the words of refusedWriteMessage.
struct WrittenFiles {
  std::vector<std::string> paths;  // as Open takes them
  std::string whatWasKept;
};
// withWriteErrorTrap: the file trap for work that writes files: the system
// refusing one of the written files gives refusedWriteMessage in place of
// the handler's message, which names the file once; any other error gives
// the handler's message as withFileErrorTrap does.
bool withWriteErrorTrap(const std::string& message, const std::string& title, const WrittenFiles& written,
                        const std::function<void()>& work);
