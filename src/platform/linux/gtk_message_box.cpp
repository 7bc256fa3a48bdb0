/*
 * Shows a modal GTK message and blocks until it is answered, logging the text first and falling
 * back to stderr without a display.
 */
#include <cstdio>

#include "base/diagnostics.h"
#include "platform/linux/gtk_state.h"
#include "platform/message_box.h"

namespace velton::platform {

MessageAnswer ShowMessageBox(WindowHandle owner, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) {
  Diag("message box: %s", text.c_str());
  // The answer when nobody can be asked: No for a yes/no question, so nothing is agreed to unseen,
  // and OK otherwise.
  const MessageAnswer declined =
      buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::OK;
  if (!gtk::ensureInit()) {
    // No display to show it on: the text still reaches whoever started us.
    std::fprintf(stderr, "%s: %s\n", kMessageCaption, text.c_str());
    return declined;
  }
  // Stays null for an unknown owner, and the dialog is then centred on the screen.
  GtkWindow* parent = nullptr;
  if (gtk::NativeWindow* nw = gtk::find(owner)) parent = GTK_WINDOW(nw->Top);
  GtkMessageType type = GTK_MESSAGE_ERROR;
  if (icon == MessageIcon::Information) type = GTK_MESSAGE_INFO;
  if (icon == MessageIcon::Question) type = GTK_MESSAGE_QUESTION;
  // The text goes in as an argument of "%s", so a message such as "100%" is not read as a format.
  GtkWidget* dialog = gtk_message_dialog_new(
      parent, GTK_DIALOG_MODAL, type,
      buttons == MessageButtons::YesNo ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), kMessageCaption);
  // Placed by GTK itself, so it is centred even where no window manager runs.
  gtk_window_set_position(GTK_WINDOW(dialog),
                          parent != nullptr ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  const int response = gtk::runDialog(dialog);
  gtk_widget_destroy(dialog);
  if (buttons == MessageButtons::YesNo) {
    // Closing the dialog, or a quit that ends it, gives some other response and so counts as No.
    return response == GTK_RESPONSE_YES ? MessageAnswer::Yes : MessageAnswer::No;
  }
  return MessageAnswer::OK;
}

}  // namespace velton::platform
