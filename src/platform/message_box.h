// Modal message boxes with the caption "VELTON Player".
#pragma once

#include <string>

#include "platform/event.h"

namespace velton::platform {

enum class MessageIcon { Error, Information, Question };
enum class MessageButtons { OK, YesNo };
enum class MessageAnswer { OK, Yes, No };

inline constexpr const char* kMessageCaption = "VELTON Player";

// Blocks until answered; owner 0 for none.
MessageAnswer ShowMessageBox(WindowHandle owner, const std::string& text, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::OK);

}  // namespace velton::platform
