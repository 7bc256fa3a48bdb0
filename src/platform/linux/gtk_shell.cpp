// Popup menus, file choosers and the desktop's default handlers in GTK.
// Each call blocks like its Windows counterpart, so the caller's logic
// reads the same on every platform.
#include <gio/gio.h>

#include <string>

#include "base/diagnostics.h"
#include "platform/linux/gtk_state.h"
#include "platform/shell.h"

namespace velton::platform {

namespace {

GtkWindow* parentOf(WindowHandle owner) {
  gtk::NativeWindow* nw = gtk::find(owner);
  return nw != nullptr ? GTK_WINDOW(nw->Top) : nullptr;
}

struct PopupRun {
  GMainLoop* Loop = nullptr;
  int Chosen = -1;
};

void onPopupItem(GtkMenuItem* item, gpointer data) {
  auto* run = static_cast<PopupRun*>(data);
  run->Chosen = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "velton-index"));
}

void onPopupDone(GtkMenuShell*, gpointer data) {
  // The item's activate follows in the same event, before the loop returns.
  g_main_loop_quit(static_cast<PopupRun*>(data)->Loop);
}

void showAtPointer(GtkMenu* menu, WindowHandle owner) {
  if (GdkEvent* current = gtk_get_current_event()) {
    gtk_menu_popup_at_pointer(menu, current);
    gdk_event_free(current);
    return;
  }
  // Called outside any input event (a keyboard shortcut handled later, a
  // test): GTK cannot find the pointer by itself, so ask the seat.
  GdkDisplay* display = gdk_display_get_default();
  GdkWindow* relative = nullptr;
  if (gtk::NativeWindow* nw = gtk::find(owner)) relative = gtk_widget_get_window(nw->Top);
  if (relative == nullptr)
    relative = gdk_screen_get_root_window(gdk_display_get_default_screen(display));
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  GdkRectangle at{0, 0, 1, 1};
  if (pointer != nullptr) gdk_window_get_device_position(relative, pointer, &at.x, &at.y, nullptr);
  gtk_menu_popup_at_rect(menu, relative, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                         nullptr);
}

// The desktop's own chooser through the portal where one runs (sandboxes,
// other desktops), GTK's dialog otherwise.
GtkFileChooserNative* newChooser(WindowHandle owner, const char* title, GtkFileChooserAction action,
                                 const char* accept, const std::string& folder) {
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(title, parentOf(owner), action, accept, "キャンセル(_C)");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
  // Left to itself the chooser opens on the recent files, which a new
  // machine has none of.
  const std::string start = folder.empty() ? std::string(g_get_home_dir()) : folder;
  if (!gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), start.c_str()) &&
      !folder.empty()) {
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), g_get_home_dir());
  }
  return dialog;
}

int runChooser(GtkFileChooserNative* dialog) {
  if (gtk::state().QuitRequested) return GTK_RESPONSE_DELETE_EVENT;
  gtk::ModalScope scope([dialog] { gtk_native_dialog_hide(GTK_NATIVE_DIALOG(dialog)); });
  return gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

int Popup(WindowHandle owner, const std::vector<std::string>& items, int checked) {
  if (!gtk::ensureInit()) return -1;
  PopupRun run;
  GtkWidget* menu = gtk_menu_new();
  for (size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i);
    GtkWidget* item = nullptr;
    if (items[i] == "-") {
      item = gtk_separator_menu_item_new();
    } else {
      if (index == checked) {
        item = gtk_check_menu_item_new_with_label(items[i].c_str());
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
      } else {
        item = gtk_menu_item_new_with_label(items[i].c_str());
      }
      g_object_set_data(G_OBJECT(item), "velton-index", GINT_TO_POINTER(index));
      g_signal_connect(item, "activate", G_CALLBACK(onPopupItem), &run);
    }
    gtk_widget_show(item);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
  }
  if (gtk::NativeWindow* nw = gtk::find(owner)) {
    gtk_menu_attach_to_widget(GTK_MENU(menu), nw->Top, nullptr);
  }
  g_object_ref_sink(menu);
  run.Loop = g_main_loop_new(nullptr, FALSE);
  g_signal_connect(menu, "deactivate", G_CALLBACK(onPopupDone), &run);
  showAtPointer(GTK_MENU(menu), owner);
  // Without a pointer grab the menu never shows and would never deactivate.
  if (gtk_widget_get_visible(menu) && !gtk::state().QuitRequested) {
    // The seat is grabbed by now: keys typed from here on reach the menu.
    Diag("menu shown with %zu entries", items.size());
    gtk::ModalScope scope([menu] { gtk_menu_shell_cancel(GTK_MENU_SHELL(menu)); });
    g_main_loop_run(run.Loop);
  }
  g_main_loop_unref(run.Loop);
  gtk_widget_destroy(menu);
  g_object_unref(menu);
  return run.Chosen;
}

std::vector<std::string> OpenFileDialog(WindowHandle owner, bool subtitles,
                                        const std::string& folder) {
  std::vector<std::string> paths;
  if (!gtk::ensureInit()) return paths;
  GtkFileChooserNative* dialog =
      newChooser(owner, kOpenFileTitle, GTK_FILE_CHOOSER_ACTION_OPEN, "開く(_O)", folder);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser, subtitles ? FALSE : TRUE);
  for (const FileFilter& f : OpenFileFilters(subtitles)) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.Name.c_str());
    // Linux names keep their case, and users still expect "SONG.MP3" to show.
    for (const std::string& p : f.Patterns)
      gtk_file_filter_add_pattern(filter, CaseFoldedGlob(p).c_str());
    gtk_file_chooser_add_filter(chooser, filter);  // the first added is selected
  }
  if (runChooser(dialog) == GTK_RESPONSE_ACCEPT) {
    GSList* names = gtk_file_chooser_get_filenames(chooser);
    for (GSList* n = names; n != nullptr; n = n->next) {
      paths.emplace_back(static_cast<const char*>(n->data));
    }
    g_slist_free_full(names, g_free);
  }
  g_object_unref(dialog);
  return paths;
}

std::string OpenFolderDialog(WindowHandle owner, const std::string& folder) {
  std::string path;
  if (!gtk::ensureInit()) return path;
  GtkFileChooserNative* dialog = newChooser(
      owner, kOpenFolderTitle, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "選択(_S)", folder);
  gtk_file_chooser_set_create_folders(GTK_FILE_CHOOSER(dialog), TRUE);
  if (runChooser(dialog) == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      path = name;
      g_free(name);
    }
  }
  g_object_unref(dialog);
  return path;
}

void OpenInExplorer(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (uri == nullptr) return;  // not an absolute path
  GAppLaunchContext* context = nullptr;
  if (gtk::ensureInit()) {
    context = G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(gdk_display_get_default()));
  }
  g_app_info_launch_default_for_uri(uri, context, nullptr);
  if (context != nullptr) g_object_unref(context);
  g_free(uri);
}

}  // namespace velton::platform
