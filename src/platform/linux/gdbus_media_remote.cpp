// MPRIS 2 on the session bus through GDBus. The connection, the exported
// object and the bus name are all set up from the UI thread with its
// default main context, which the GTK main loop runs: every method call,
// property read and write arrives on the UI thread, so the handler may
// touch windows directly.
#include <gio/gio.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <utility>

#include "base/diagnostics.h"
#include "base/logger.h"
#include "platform/linux/mpris_model.h"
#include "platform/media_remote.h"

namespace velton::platform {

namespace {

using Clock = std::chrono::steady_clock;

struct Remote {
  RemoteHandler handler;
  GDBusConnection* conn = nullptr;
  GDBusNodeInfo* node = nullptr;
  guint objects[2] = {0, 0};
  std::string name;  // the bus name held, empty for none
  gulong closedHandler = 0;
  RemoteState state;
  Clock::time_point publishedAt = Clock::now();
};

Remote* remote = nullptr;  // the UI thread's

// The position now: the published one moved on by the time since, at the
// rate, while playing. Listeners read it whenever they like, between the
// player's own reports.
int64_t positionNow(const Remote& r) {
  int64_t p = r.state.Position;
  if (r.state.Status == RemoteStatus::Playing) {
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - r.publishedAt);
    p += static_cast<int64_t>(static_cast<double>(us.count()) * r.state.Rate);
    if (r.state.Length > 0 && p > r.state.Length) p = r.state.Length;
  }
  return p;
}

// A property error as the caller will see it: the standard names through
// their GDBus codes (a remote-error GError would reach the caller with its
// name twice in the text).
void setError(GError** error, const std::string& name, const std::string& text) {
  static const std::pair<const char*, GDBusError> known[] = {
      {mpris::kInvalidArgs, G_DBUS_ERROR_INVALID_ARGS},
      {mpris::kUnknownProperty, G_DBUS_ERROR_UNKNOWN_PROPERTY},
      {mpris::kPropertyReadOnly, G_DBUS_ERROR_PROPERTY_READ_ONLY},
      {mpris::kFailed, G_DBUS_ERROR_FAILED},
  };
  for (const auto& [n, code] : known) {
    if (name == n) {
      g_set_error_literal(error, G_DBUS_ERROR, code, text.c_str());
      return;
    }
  }
  g_dbus_error_set_dbus_error(error, name.c_str(), text.c_str(), nullptr);
}

void methodCall(GDBusConnection*, const gchar* sender, const gchar*, const gchar* interface,
                const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                gpointer) {
  if (remote == nullptr) {
    g_dbus_method_invocation_return_dbus_error(invocation, mpris::kFailed, "the player is closing");
    return;
  }
  const mpris::Request r = mpris::ParseCall(remote->state, interface, method, parameters);
  if (!r.Ok) {
    Diag("mpris refused %s from %s: %s", method, sender, r.ErrorText.c_str());
    g_dbus_method_invocation_return_dbus_error(invocation, r.ErrorName.c_str(),
                                               r.ErrorText.c_str());
    return;
  }
  Diag("mpris call %s from %s %.1f ms after start", method, sender, MillisSinceStart());
  const Error err = remote->handler(r.Command);
  if (err) {
    Diag("mpris refused %s from %s: %s", method, sender, err.text.c_str());
    g_dbus_method_invocation_return_dbus_error(invocation, mpris::kFailed, err.text.c_str());
    return;
  }
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

GVariant* getProperty(GDBusConnection*, const gchar*, const gchar*, const gchar* interface,
                      const gchar* property, GError** error, gpointer) {
  mpris::Variant v;
  if (std::string_view(interface) == mpris::kRootInterface) {
    v = mpris::RootProperty(property);
  } else if (remote != nullptr) {
    RemoteState s = remote->state;
    s.Position = positionNow(*remote);
    v = mpris::PlayerProperty(s, property);
  }
  if (!v) {
    setError(error, mpris::kUnknownProperty, "no such property");
    return nullptr;
  }
  return g_variant_ref(v.v);
}

gboolean setProperty(GDBusConnection*, const gchar* sender, const gchar*, const gchar* interface,
                     const gchar* property, GVariant* value, GError** error, gpointer) {
  if (remote == nullptr) {
    setError(error, mpris::kFailed, "the player is closing");
    return FALSE;
  }
  const mpris::Request r = mpris::ParseSet(remote->state, interface, property, value);
  Error err;
  if (!r.Ok) {
    err = MakeError(r.ErrorText);
  } else {
    Diag("mpris set %s from %s %.1f ms after start", property, sender, MillisSinceStart());
    err = remote->handler(r.Command);
  }
  if (err) {
    Diag("mpris refused %s from %s: %s", property, sender, err.text.c_str());
    setError(error, r.Ok ? mpris::kFailed : r.ErrorName, err.text);
    return FALSE;
  }
  return TRUE;
}

const GDBusInterfaceVTable kVTable = {methodCall, getProperty, setProperty, {nullptr}};

// Asks the bus for the name without waiting in its queue: 1 once this
// connection holds it, 3 when another holds it, 0 when the bus did not answer.
guint32 requestName(GDBusConnection* conn, const std::string& name) {
  constexpr guint32 kDoNotQueue = 4;
  GError* err = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      conn, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", name.c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &err);
  if (reply == nullptr) {
    Logf("mpris: the bus name %s was not given: %s", name.c_str(), err->message);
    g_clear_error(&err);
    return 0;
  }
  guint32 result = 0;
  g_variant_get(reply, "(u)", &result);
  g_variant_unref(reply);
  return result;
}

// The player's name, or, when another player of this user (another data
// folder) holds it, the name with an instance suffix, as the protocol has
// it; clients still match it by the player's name.
std::string takeName(GDBusConnection* conn) {
  std::string name = mpris::kBusName;
  guint32 got = requestName(conn, name);
  if (got == 3) {
    name += ".instance" + std::to_string(static_cast<long>(getpid()));
    got = requestName(conn, name);
  }
  if (got != 1) {
    if (got != 0) Logf("mpris: the bus name %s is taken; no media remote", name.c_str());
    return {};
  }
  Diag("mpris %s on the session bus", name.c_str());
  return name;
}

void releaseConnection(Remote& r) {
  if (r.conn == nullptr) return;
  if (!r.name.empty() && !g_dbus_connection_is_closed(r.conn)) {
    GVariant* reply = g_dbus_connection_call_sync(
        r.conn, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "ReleaseName", g_variant_new("(s)", r.name.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, 1000,
        nullptr, nullptr);
    if (reply != nullptr) g_variant_unref(reply);
  }
  r.name.clear();
  for (guint& id : r.objects) {
    if (id != 0) g_dbus_connection_unregister_object(r.conn, id);
    id = 0;
  }
  if (r.closedHandler != 0) g_signal_handler_disconnect(r.conn, r.closedHandler);
  r.closedHandler = 0;
  g_object_unref(r.conn);
  r.conn = nullptr;
}

// The bus went away under the player (its daemon ended): the player plays
// on without a remote.
void connectionClosed(GDBusConnection*, gboolean, GError* error, gpointer) {
  Logf("mpris: the session bus went away (%s); no media remote",
       error != nullptr ? error->message : "closed");
  if (remote != nullptr) releaseConnection(*remote);
}

void emit(const char* interface, const char* signal, GVariant* parameters) {
  GError* err = nullptr;
  if (!g_dbus_connection_emit_signal(remote->conn, nullptr, mpris::kObjectPath, interface, signal,
                                     parameters, &err)) {
    Logf("mpris: %s not sent: %s", signal, err->message);
    g_clear_error(&err);
  }
}

}  // namespace

Error StartMediaRemote(RemoteHandler handler) {
  if (remote != nullptr) return NoError();
  GError* err = nullptr;
  GDBusConnection* conn = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &err);
  if (conn == nullptr) {
    Error e = MakeError(std::string("no session bus: ") + (err ? err->message : "unknown"));
    g_clear_error(&err);
    return e;
  }
  // The shared connection would end the process when the bus goes away.
  g_dbus_connection_set_exit_on_close(conn, FALSE);
  auto r = std::make_unique<Remote>();
  r->handler = std::move(handler);
  r->conn = conn;
  r->node = g_dbus_node_info_new_for_xml(mpris::kIntrospection, &err);
  if (r->node == nullptr) {
    Error e = MakeError(std::string("interface description: ") + err->message);
    g_clear_error(&err);
    g_object_unref(conn);
    return e;
  }
  for (int i = 0; i < 2; ++i) {
    r->objects[i] = g_dbus_connection_register_object(
        conn, mpris::kObjectPath, r->node->interfaces[i], &kVTable, nullptr, nullptr, &err);
    if (r->objects[i] == 0) {
      Error e = MakeError(std::string("export: ") + err->message);
      g_clear_error(&err);
      releaseConnection(*r);
      g_dbus_node_info_unref(r->node);
      return e;
    }
  }
  r->closedHandler = g_signal_connect(conn, "closed", G_CALLBACK(connectionClosed), nullptr);
  // The objects are in place before the name is there for clients to find.
  remote = r.release();
  remote->name = takeName(conn);
  return NoError();
}

void PublishMediaRemote(const RemoteState& state) {
  if (remote == nullptr) return;
  const RemoteState before = remote->state;
  remote->state = state;
  remote->publishedAt = Clock::now();
  if (remote->conn == nullptr) return;
  const std::vector<std::string> changed = mpris::ChangedPlayerProperties(before, state);
  if (!changed.empty()) {
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE("a{sv}"));
    for (const std::string& name : changed) {
      const mpris::Variant v = mpris::PlayerProperty(state, name);
      g_variant_builder_add(&b, "{sv}", name.c_str(), v.v);
    }
    emit("org.freedesktop.DBus.Properties", "PropertiesChanged",
         g_variant_new("(sa{sv}@as)", mpris::kPlayerInterface, &b, g_variant_new_strv(nullptr, 0)));
  }
  if (mpris::SeekedBetween(before, state)) {
    emit(mpris::kPlayerInterface, "Seeked",
         g_variant_new("(x)", static_cast<gint64>(state.Position)));
  }
}

void StopMediaRemote() {
  if (remote == nullptr) return;
  std::unique_ptr<Remote> r(remote);
  remote = nullptr;
  releaseConnection(*r);
  if (r->node != nullptr) g_dbus_node_info_unref(r->node);
}

}  // namespace velton::platform
