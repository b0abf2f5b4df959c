#pragma once
// A handler's error trap: runs the protected work; a RuntimeError, a raised
// floating-point flag (division by zero, overflow, invalid operation) or any
// other std::exception ends the work and shows one message box with the
// handler's text and title (OK button). Values already changed stay changed.
// Returns true when the work finished without an error.
// Notes: traps nest (a handler may run inside another's work): the flags that
// the enclosing work had raised before are set aside while the inner work
// runs and put back afterwards, so an inner trap neither hides nor reports
// an error of the work around it; the enclosing trap reports it when it
// ends.
// What a handled error leaves behind: the outermost trap of a handler that
// has shown its message leaves no floating-point flag raised. The handler's
// failure is then reported once: a flag that its work raised outside the
// trap (most often the same fault, an infinity or a NaN carried into the
// trapped work) does not come out again as a second message at the edge of
// the handler. A trap that succeeded puts the flags back, so an error of the
// handler's work outside its traps is still reported at the edge.
#include <functional>
#include <string>

bool withErrorTrap(const std::string& message, const std::string& title,
                   const std::function<void()>& work);

// withFileErrorTrap: the same trap for work on files; when the error is one
// of a file, the message gets a second line with the file and the system's
// reason ("/.../Dat/Bad_dataGREN4_100.txt: нет места на диске").
bool withFileErrorTrap(const std::string& message, const std::string& title,
                       const std::function<void()>& work);

// HandlerTraps: held by the edge of every handler. The traps of the handler
// count as its outermost ones even when the handler runs nested inside
// another's work (a click let run by a loop's DoEvents inside the loop's
// trap): the edge has already set the flags of the interrupted work aside.
class HandlerTraps {
 public:
  HandlerTraps();
  ~HandlerTraps();
  HandlerTraps(const HandlerTraps&) = delete;
  HandlerTraps& operator=(const HandlerTraps&) = delete;

 private:
  int enclosingTraps_;
};
