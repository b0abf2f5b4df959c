#include "ui/EventDispatch.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/MessageBox.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/WindowsValues.h"
#include "ui/Forms.h"

namespace ui {
namespace {

int depth = 0;
// Whether the innermost of the running scopes is a DoEvents.
bool innermostIsPump = false;
std::vector<std::function<void()>> idleTasks;

void postIdleRunner();

void runIdleTasks() {
  if (depth > 0) return;  // posted again when the running handlers end
  std::vector<std::function<void()>> tasks;
  tasks.swap(idleTasks);
  for (auto& task : tasks) task();
}

void postIdleRunner() {
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, &runIdleTasks, Qt::QueuedConnection);
}

void showEscapedError(const std::string& what) {
  MsgBox("Ошибка выполнения программы: " + what, MsgBoxButtons::Ok, "Celvan7");
}

}  // namespace

HandlerDepthScope::HandlerDepthScope(Kind kind) : outerIsPump_(innermostIsPump) {
  ++depth;
  innermostIsPump = kind == Kind::EventPump;
}

HandlerDepthScope::~HandlerDepthScope() {
  innermostIsPump = outerIsPump_;
  if (--depth == 0 && !idleTasks.empty()) postIdleRunner();
}

int handlerDepth() { return depth; }

void runWhenIdle(std::function<void()> task) {
  idleTasks.push_back(std::move(task));
  postIdleRunner();
}

void runAtEventEdge(const std::function<void()>& work) { runAtEventEdge(nullptr, work); }

void runAtEventEdge(const Form* form, const std::function<void()>& work, bool overWindowsValues) {
  HandlerDepthScope running;
  // Inside a going run's events, a handler of another window runs over the
  // windows' values, not over the run's.
  const runs::HandlerValues values(form, overWindowsValues ? runs::Over::WindowsValues : runs::Over::ItsWindowsRun);
  FloatingPointFlagsScope flags;
  try {
    work();
    throwOnFloatingPointFlags();
  } catch (const std::exception& error) {
    showEscapedError(error.what());
  } catch (...) {
    showEscapedError("неизвестная ошибка");
  }
}

void dispatchEvent(Form& form, EventOrigin origin, const std::function<void()>& handler, bool overWindowsValues) {
  if (!handler || !FormLifecycle::handlersEnabled(form)) return;
  if (origin == EventOrigin::Code && depth > 0 && !innermostIsPump) {
    runs::noteHandlerRunByCode(&form);
    HandlerDepthScope running;
    handler();
    return;
  }
  runAtEventEdge(
      &form,
      [&] {
        if (origin == EventOrigin::User) FormLifecycle::activate(form);
        if (FormLifecycle::handlersEnabled(form)) handler();
      },
      overWindowsValues);
}

}  // namespace ui
