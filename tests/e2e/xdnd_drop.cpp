/*
 * Plays the source side of one XDND drag over an X connection of its own. Control is a straight
 * line: run() sends each message and then pumps events through serveUntil() and handle() until the
 * flag it waits for flips in the shared Drop record. The file's contents travel separately, when
 * the receiver asks for the selection and answerRequest() writes the list into a property on the
 * receiver's window. SendXdndDrop() owns the connection, the source window's destruction and the
 * temporary X error handler, so run() may return at any step.
 */
#include "e2e/xdnd_drop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

namespace velton::testing {

namespace {

using Clock = std::chrono::steady_clock;

// An upper bound, not a demand: run() speaks the lower of this and what the receiver announces, so
// a receiver at 4 gets 4 and one at 6 gets 5.
constexpr long kOurVersion = 5;

// internAtoms() fills this by position, and all members share one type, so a changed order here
// must be repeated there; the compiler would not notice a mix-up.
struct Atoms {
  Atom Aware, Selection, Enter, Position, StatusReply, Leave, Drop, Finished, ActionCopy, UriList,
      Targets, Stamp;
};

Atoms internAtoms(Display* d) {
  auto a = [d](const char* name) { return XInternAtom(d, name, False); };
  return Atoms{a("XdndAware"),      a("XdndSelection"), a("XdndEnter"), a("XdndPosition"),
               a("XdndStatus"),     a("XdndLeave"),     a("XdndDrop"),  a("XdndFinished"),
               a("XdndActionCopy"), a("text/uri-list"), a("TARGETS"),   a("VELTON_DROP_TIME")};
}

// Windows can vanish while the drop runs; a failed request must not end the
// test program the way Xlib's default handler would.
int lastXError = 0;
// Keeps just the latest error code. Nothing clears it during a drop, so a zero at the end means no
// request failed.
int recordXError(Display*, XErrorEvent* e) {
  lastXError = e->error_code;
  return 0;
}

// Everything one drop keeps between events.
struct Drop {
  Display* D = nullptr;
  Atoms A{};
  // Source is created in run() and destroyed by SendXdndDrop(); None means there is nothing to
  // destroy.
  Window Source = None, Target = None;
  // Holds the receiver's announced version after findReceiver(), then the agreed one once run()
  // has taken the minimum.
  long Version = 0;
  std::string Data;
  // CurrentTime doubles as "no stamp yet", which is what the first wait in run() tests.
  Time Stamp = CurrentTime;
  bool StatusSeen = false, Accepted = false;
  bool FinishedSeen = false, FinishedOK = false;
};

// Writes version only when it returns true. A window without the property still yields Success,
// with type None and count 0, so the check on type, format and count is what turns it down.
bool xdndVersion(Drop& drop, Window w, long& version) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(drop.D, w, drop.A.Aware, 0, 1, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success) {
    return false;
  }
  const bool aware = type == XA_ATOM && format == 32 && count == 1;
  // Xlib hands 32-bit properties back as longs.
  if (aware) version = reinterpret_cast<long*>(data)[0];
  if (data != nullptr) XFree(data);
  return aware;
}

// Walks down from the root through the windows under the point and keeps the
// deepest one that speaks XDND, counting only windows inside the target.
Window findReceiver(Drop& drop, Window top, int x, int y) {
  const Window root = DefaultRootWindow(drop.D);
  Window w = root, found = None;
  bool inside = false;
  for (;;) {
    Window child = None;
    int cx = 0, cy = 0;
    if (!XTranslateCoordinates(drop.D, root, w, x, y, &cx, &cy, &child) || child == None) break;
    w = child;
    // Once the walk has passed through the target, everything deeper counts. If another top-level
    // window covers the point, the walk goes down that one instead and finds nothing.
    inside = inside || w == top;
    long version = 0;
    if (inside && xdndVersion(drop, w, version)) {
      // Overwriting on the way down makes the deepest window win, and the version is kept in step
      // with it.
      found = w;
      drop.Version = version;
    }
  }
  return found;
}

void sendMessage(Drop& drop, Atom type, long l1, long l2, long l3, long l4) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.display = drop.D;
  ev.xclient.window = drop.Target;
  ev.xclient.message_type = type;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(drop.Source);
  ev.xclient.data.l[1] = l1;
  ev.xclient.data.l[2] = l2;
  ev.xclient.data.l[3] = l3;
  ev.xclient.data.l[4] = l4;
  XSendEvent(drop.D, drop.Target, False, NoEventMask, &ev);
  XFlush(drop.D);
}

// The target reads the list through the XdndSelection; it may ask which
// types exist first.
void answerRequest(Drop& drop, const XSelectionRequestEvent& r) {
  XEvent reply{};
  XSelectionEvent& n = reply.xselection;
  n.type = SelectionNotify;
  n.display = drop.D;
  n.requestor = r.requestor;
  n.selection = r.selection;
  n.target = r.target;
  n.time = r.time;
  // Old clients may leave the property as None; the convention is then to use the target atom as
  // the property's name.
  n.property = r.property != None ? r.property : r.target;
  if (r.selection == drop.A.Selection && r.target == drop.A.UriList) {
    XChangeProperty(drop.D, r.requestor, n.property, drop.A.UriList, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(drop.Data.data()),
                    static_cast<int>(drop.Data.size()));
  } else if (r.selection == drop.A.Selection && r.target == drop.A.Targets) {
    Atom targets[] = {drop.A.Targets, drop.A.UriList};
    XChangeProperty(drop.D, r.requestor, n.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(targets), 2);
  } else {
    // A notify without a property tells the requestor that the conversion was refused, so it does
    // not wait for data.
    n.property = None;
  }
  XSendEvent(drop.D, r.requestor, False, NoEventMask, &reply);
  XFlush(drop.D);
}

void handle(Drop& drop, XEvent& ev) {
  if (ev.type == SelectionRequest) {
    answerRequest(drop, ev.xselectionrequest);
  } else if (ev.type == PropertyNotify && ev.xproperty.window == drop.Source &&
             ev.xproperty.atom == drop.A.Stamp) {
    drop.Stamp = ev.xproperty.time;
  } else if (ev.type == ClientMessage && static_cast<Window>(ev.xclient.data.l[0]) == drop.Target) {
    // Status and finished messages carry the receiver's window in their first field, which the
    // condition above uses to ignore replies from other windows.
    if (ev.xclient.message_type == drop.A.StatusReply) {
      drop.StatusSeen = true;
      drop.Accepted = (ev.xclient.data.l[1] & 1) != 0;
    } else if (ev.xclient.message_type == drop.A.Finished) {
      drop.FinishedSeen = true;
      // Before version 5 finishing meant success.
      drop.FinishedOK = drop.Version < 5 || (ev.xclient.data.l[1] & 1) != 0;
    }
  }
}

// Serves events until done() holds; false when the deadline passes first.
template <class Done>
bool serveUntil(Drop& drop, Clock::time_point deadline, Done done) {
  while (!done()) {
    // Xlib may already have read events off the socket into its queue, where poll() would not see
    // them, so the queue is drained before any wait.
    if (XPending(drop.D) > 0) {
      XEvent ev;
      XNextEvent(drop.D, &ev);
      handle(drop, ev);
      continue;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{ConnectionNumber(drop.D), POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
  }
  return true;
}

bool run(Drop& drop, unsigned long targetWindow, int x, int y, std::string& err) {
  // One deadline covers all three waits, so a slow status reply leaves less time for the finish.
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  Display* d = drop.D;
  const Window root = DefaultRootWindow(d);
  drop.Source = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
  // Must come before the property is touched, or the server would not report the change that
  // carries the time stamp.
  XSelectInput(d, drop.Source, PropertyChangeMask);

  // Selection ownership wants a real server time: touching a property of our
  // own window yields one.
  XChangeProperty(d, drop.Source, drop.A.Stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XFlush(d);
  if (!serveUntil(drop, deadline, [&] { return drop.Stamp != CurrentTime; })) {
    err = "no time stamp from the server";
    return false;
  }
  XSetSelectionOwner(d, drop.A.Selection, drop.Source, drop.Stamp);
  // Setting the owner reports no failure by itself, so the owner is read back.
  if (XGetSelectionOwner(d, drop.A.Selection) != drop.Source) {
    err = "could not own XdndSelection";
    return false;
  }

  drop.Target = findReceiver(drop, targetWindow, x, y);
  if (drop.Target == None) {
    err = "no XdndAware window of the target under the point";
    return false;
  }
  const long version = std::min(drop.Version, kOurVersion);
  if (version < 3) {
    err = "the receiver speaks XDND version " + std::to_string(drop.Version);
    return false;
  }
  drop.Version = version;

  // Three types fit in the message itself, so no type list property is needed.
  sendMessage(drop, drop.A.Enter, version << 24, static_cast<long>(drop.A.UriList), None, None);
  // The point is packed as x in the high half and y in the low 16 bits: 300, 560 becomes 300 *
  // 65536 + 560 = 19661360. The mask keeps the sign bits of a negative y out of x.
  sendMessage(drop, drop.A.Position, 0, (static_cast<long>(x) << 16) | (y & 0xFFFF),
              static_cast<long>(drop.Stamp), static_cast<long>(drop.A.ActionCopy));
  if (!serveUntil(drop, deadline, [&] { return drop.StatusSeen; })) {
    err = "no XdndStatus";
    sendMessage(drop, drop.A.Leave, 0, 0, 0, 0);
    return false;
  }
  if (!drop.Accepted) {
    err = "the receiver refused the drop";
    sendMessage(drop, drop.A.Leave, 0, 0, 0, 0);
    return false;
  }

  sendMessage(drop, drop.A.Drop, 0, static_cast<long>(drop.Stamp), 0, 0);
  // The receiver normally fetches the list during this wait, through the selection requests that
  // handle() answers.
  if (!serveUntil(drop, deadline, [&] { return drop.FinishedSeen; })) {
    err = "no XdndFinished";
    return false;
  }
  if (!drop.FinishedOK) {
    err = "the receiver finished without taking the drop";
    return false;
  }
  return true;
}

}  // namespace

bool SendXdndDrop(const std::string& display, unsigned long targetWindow, int x, int y,
                  const std::vector<std::string>& uris, std::string& err) {
  err.clear();
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) {
    err = "cannot open display " + display;
    return false;
  }
  const auto previous = XSetErrorHandler(recordXError);
  lastXError = 0;
  Drop drop;
  drop.D = d;
  drop.A = internAtoms(d);
  // text/uri-list ends every line with CR LF.
  for (const std::string& uri : uris)
    drop.Data += uri + "\r\n";
  bool ok = run(drop, targetWindow, x, y, err);
  if (drop.Source != None) XDestroyWindow(d, drop.Source);
  // Waits until the server has processed every request, so late errors still reach recordXError()
  // before the old handler returns.
  XSync(d, False);
  // An X error overrides only a success; after a failure the text from run() is kept, as it names
  // the step.
  if (ok && lastXError != 0) {
    err = "X error " + std::to_string(lastXError);
    ok = false;
  }
  XSetErrorHandler(previous);
  XCloseDisplay(d);
  return ok;
}

}  // namespace velton::testing
