/*
 * Shows a modal system message box, logging its text first, and turns the button pressed into a
 * MessageAnswer; the call blocks until the box closes, while its own message loop keeps
 * dispatching to the thread's other windows.
 */
#include <windows.h>

#include "base/diagnostics.h"
#include "platform/message_box.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_state.h"

namespace velton::platform {

MessageAnswer ShowMessageBox(WindowHandle owner, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) {
  Diag("message box: %s", text.c_str());
  UINT type = buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
  type |= icon == MessageIcon::Information ? MB_ICONINFORMATION
          : icon == MessageIcon::Question  ? MB_ICONQUESTION
                                           : MB_ICONERROR;
  // An owner that find does not know counts as none, so its handle is never passed on.
  HWND parent = win32::find(owner) != nullptr ? win32::hwnd(owner) : nullptr;
  // Without an owner the box must still come to the front (a start-up error).
  if (parent == nullptr) type |= MB_SETFOREGROUND | MB_TASKMODAL;
  const int answer = MessageBoxW(parent, Wide(text).c_str(), Wide(kMessageCaption).c_str(), type);
  // A box that fails to open returns 0, which reads as No here.
  if (buttons == MessageButtons::YesNo) {
    return answer == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
  }
  return MessageAnswer::OK;
}

}  // namespace velton::platform
