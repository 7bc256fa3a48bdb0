/*
 * Throws FatalFault to unwind the caller, and stops the UI loop at each recorded fault.
 */
#include "app/fault.h"

#include "app/application.h"
#include "platform/ui_loop.h"

namespace velton {

void Fatal(std::string text) {
  throw FatalFault{std::move(text)};
}

void RecordFault(Application& app, std::string text) {
  if (!app.Fault) app.Fault = std::move(text);
  platform::QuitUILoop();
}

}  // namespace velton
