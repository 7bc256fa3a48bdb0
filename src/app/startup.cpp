#include "app/startup.h"

#include <cstdio>

#include "app/fault.h"
#include "app/forwarding.h"
#include "app/media_remote.h"
#include "app/texts.h"
#include "app/window_proc.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/ui_loop.h"
#include "platform/window.h"
#include "prefs/settings_file.h"
#include "render/palette.h"

namespace velton {

namespace {

void errorBox(const char* text) {
  platform::ShowMessageBox(0, text, platform::MessageIcon::Error);
}

// The first argument with a known media extension decides; music otherwise.
MediaKind firstWindowKind(const std::vector<std::string>& args) {
  for (const auto& a : args) {
    const KindLookup k = KindForPath(a);
    if (k.Known) return k.Kind;
  }
  return MediaKind::Music;
}

// Whether the folder exists or can be made, and takes a new file.
bool usableFolder(const std::string& dir) {
  if (platform::MakeDirs(dir)) return false;
  auto probe = platform::CreateTempBeside(JoinPath(dir, "write-check"));
  if (!probe.ok()) return false;
  platform::CloseFile(probe.value.file);
  platform::RemoveFile(probe.value.path);
  return true;
}

bool startGuarded(PlayerProcess& p, const std::vector<std::string>& args,
                  const StartupOptions& options) {
  std::string exePath = options.ExePath;
  if (exePath.empty()) {
    auto found = platform::ExecutablePath();
    if (!found.ok()) {
      errorBox(texts::kNoExecutablePath);
      p.ExitStatus = kExitFailed;
      return false;
    }
    exePath = found.value;
  }
  const std::string exeDir = DirName(exePath);
  std::string dataDir = JoinPath(exeDir, "data");
  std::string movedFrom;
  if (!usableFolder(dataDir)) {
    // An installed program's folder belongs to the system: the data goes to
    // the user's own folder instead, and so does the instance key, so two
    // users of one installed player never share an instance.
    const std::string user = options.UserDataDir.empty() ? platform::UserDataFolder("velton-player")
                                                         : options.UserDataDir;
    if (user.empty() || !usableFolder(user)) {
      errorBox(texts::NoDataFolder(exePath).c_str());
      p.ExitStatus = kExitFailed;
      return false;
    }
    movedFrom = dataDir;
    dataDir = user;
  }

  // Opened without rotating: a second start appends to the log that the
  // running player writes, and only the player that keeps running rotates it.
  const std::string logPath = JoinPath(dataDir, "velton.log");
  p.LogOpen = OpenLog(p.Log, logPath);
  if (p.LogOpen) SetProcessLogger(&p.Log);
  if (!movedFrom.empty())
    Logf("data: %s cannot be written; using %s", movedFrom.c_str(), dataDir.c_str());

  auto app = std::make_unique<Application>();
  app->Ctx = NewContext();
  app->DataDir = dataDir;
  app->ExeDir = exeDir;
  app->Prefs = LoadPrefs(JoinPath(dataDir, "settings.json"));
  app->Log = p.LogOpen ? &p.Log : nullptr;
  app->UIThread = std::this_thread::get_id();
  app->FindEngine = options.FindEngine;
  app->OpenEngine = options.OpenEngine;
  p.App = std::move(app);
  PublishApp(p.App.get());
  Application& a = *p.App;

  setPalette(a.Prefs.Theme);

  // Without a folder only this user can write to, another user could take
  // the name first and receive what this user opens: no start then.
  const auto instance = InstanceChannelPath(dataDir);
  if (!instance.ok()) {
    Logf("forwarding: %s", instance.err.text.c_str());
    errorBox(Sprintf(texts::kInstanceFolderUnsafe, instance.err.text.c_str()).c_str());
    p.ExitStatus = kExitFailed;
    return false;
  }
  const std::string& channelPath = instance.value;
  if (platform::AcquireInstanceLock(channelPath, p.Lock) == platform::LockOutcome::Secondary) {
    switch (ForwardToPrimary(channelPath, ForwardedArguments(args), options.Forward)) {
      case platform::SendOutcome::Answered:
        break;
      case platform::SendOutcome::Unanswered:
        platform::ShowMessageBox(0, texts::kAlreadyRunning, platform::MessageIcon::Information);
        p.ExitStatus = kExitFailed;
        break;
      case platform::SendOutcome::Stranger:
        Logf("forwarding: %s is held by another user's process; nothing was sent",
             channelPath.c_str());
        errorBox(Sprintf(texts::kInstanceHeldByStranger, channelPath.c_str()).c_str());
        p.ExitStatus = kExitFailed;
        break;
    }
    return false;
  }
  RotateOpenLog(p.Log, logPath);

  int argc = 0;
  char** argv = nullptr;
  if (Error err = platform::InitUI(argc, argv)) {
    Logf("ui: %s", err.text.c_str());
    std::fprintf(stderr, "VELTON Player: %s (%s)\n", texts::kNoWindowSystem, err.text.c_str());
    p.ExitStatus = kExitFailed;
    return false;
  }
  p.UIStarted = true;
  platform::SetEventSink(HandleWindowEvent);
  platform::SetDispatchHandler(HandleDispatch);
  platform::SetTerminateHandler(HandleTerminate);

  // Second starts reach this process only through the channel: without it
  // the player would run on unreachable, so it ends as it would without its
  // dispatcher (quietly, with the failure in the log and the exit status).
  platform::InstanceChannel channel;
  const Error listening = options.OpenChannel ? options.OpenChannel(p.Lock, channel)
                                              : platform::OpenInstanceChannel(p.Lock, channel);
  if (listening) {
    Logf("forwarding: %s", listening.text.c_str());
    p.ExitStatus = kExitFailed;
    return false;
  }
  StartForwardingListener(a, channel);

  Window* first = NewWindow(a, firstWindowKind(args), 0);
  if (!args.empty()) a.Pending.push_back(OpenRequest{args, 0, true});
  StartRemote(a);
  platform::PostAppStart(first->Hwnd);
  p.Running = true;
  return true;
}

}  // namespace

bool StartPlayer(PlayerProcess& p, const std::vector<std::string>& args,
                 const StartupOptions& options) {
  try {
    return startGuarded(p, args, options);
  } catch (const FatalFault& f) {
    if (p.App) {
      RecordFault(*p.App, f.text);
    } else {
      Logf("panic: %s", f.text.c_str());
    }
  }
  p.ExitStatus = kExitFailed;
  p.Running = false;
  return false;
}

void RunPlayerLoop(PlayerProcess& p) {
  if (!p.Running || !p.App || p.App->Fault) return;
  platform::RunUILoop();
}

int FinishPlayer(PlayerProcess& p) {
  if (p.App) {
    Application& a = *p.App;
    if (p.Running && !a.Fault) SavePrefs(a);
    // No request from outside reaches a player that is going.
    StopRemote();
    if (!a.UITimes.MS.empty()) {
      Diag("ui handlers %zu, median %.2f ms, worst %.1f ms, over 16 ms %zu", a.UITimes.MS.size(),
           a.UITimes.Median(), a.UITimes.Worst(), a.UITimes.Over(16));
    }
    a.Cancel();
    // The settings are written in the background, by a task that does not
    // watch the context: the last state reaches the disk before anything is
    // released. Waited for after the cancel, so that a failure's report to
    // the windows is dropped instead of waiting for room in the UI queue
    // that this thread no longer drains.
    FlushPrefs(a);
    // Windows still open here (a fault ended the loop) keep their players:
    // let those go so the tasks watching them can end.
    for (auto& [h, w] : a.Windows) {
      if (w->Player) w->Player->Close();
    }
    // Awaited on the fault path too: a task still running would outlive the
    // record it reports to.
    a.Workers.Wait();
    if (a.VLC && !a.OpenEngine) a.VLC->Procs.libvlc_release(a.VLC->Instance);
  }
  platform::ReleaseInstanceLock(p.Lock);
  int status = p.ExitStatus;
  if (p.App && p.App->Fault) {
    status = kExitFailed;
    Logf("panic: %s", p.App->Fault->c_str());
    platform::ShowMessageBox(0, Sprintf(texts::kFatalFault, p.App->Fault->c_str()),
                             platform::MessageIcon::Error);
  }
  SetProcessLogger(nullptr);
  if (p.LogOpen) CloseLog(p.Log);
  p.LogOpen = false;
  PublishApp(nullptr);
  p.App.reset();
  return status;
}

int PlayerMain(int argc, char** argv) {
  MarkProcessStart();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i]);
  PlayerProcess p;
  if (StartPlayer(p, args)) RunPlayerLoop(p);
  return FinishPlayer(p);
}

}  // namespace velton
