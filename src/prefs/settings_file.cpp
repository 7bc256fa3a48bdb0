#include "prefs/settings_file.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

#include "base/json_writer.h"
#include "base/strings.h"
#include "platform/files.h"

namespace velton {

namespace {

// The settings file is a few kilobytes; anything this large is not ours.
constexpr size_t kMaxSettingsBytes = size_t{1} << 20;
// Deeper documents are rejected rather than risking the stack on a hostile
// file; a real settings file nests three levels.
constexpr size_t kMaxDepth = 10000;

// A parsed value that keeps every object member in document order,
// duplicates included. A JSON object type would fold a repeated name into its
// first occurrence, yet the last occurrence must win and repeated objects must
// decode one over the other.
struct Node {
  enum class Kind { kScalar, kObject, kArray };
  Kind kind = Kind::kScalar;
  Json scalar;                     // null, boolean, number or string
  std::vector<std::string> names;  // object member names, parallel to children
  std::vector<Node> children;      // object member values or array items
};

// Receives the parser's events and builds the Node tree.
struct TreeBuilder {
  Node root;
  bool have_root = false;
  std::vector<Node*> open;

  Node* add(Node node) {
    if (open.empty()) {
      root = std::move(node);
      have_root = true;
      return &root;
    }
    open.back()->children.push_back(std::move(node));
    return &open.back()->children.back();
  }
  bool scalar(Json value) {
    add(Node{Node::Kind::kScalar, std::move(value), {}, {}});
    return true;
  }
  bool start(Node::Kind kind) {
    if (open.size() >= kMaxDepth) return false;
    open.push_back(add(Node{kind, Json(), {}, {}}));
    return true;
  }
  bool end() {
    open.pop_back();
    return true;
  }

  bool null() { return scalar(Json()); }
  bool boolean(bool v) { return scalar(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return scalar(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return scalar(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return scalar(Json(v)); }
  bool string(std::string& v) { return scalar(Json(std::move(v))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return start(Node::Kind::kObject); }
  bool key(std::string& k) {
    open.back()->names.push_back(std::move(k));
    return true;
  }
  bool end_object() { return end(); }
  bool start_array(size_t) { return start(Node::Kind::kArray); }
  bool end_array() { return end(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

// Parses exactly one JSON value with nothing but white space after it.
bool parseTree(std::string_view text, Node& out) {
  // nlohmann skips a byte order mark; the file format has none.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") return false;
  TreeBuilder builder;
  try {
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true)) return false;
  } catch (const std::exception&) {
    return false;
  }
  if (!builder.have_root) return false;
  out = std::move(builder.root);
  return true;
}

bool isNull(const Node& n) {
  return n.kind == Node::Kind::kScalar && n.scalar.is_null();
}

// Each decoder leaves the target alone for null and returns false when the
// value does not fit the field.

bool decodeInt64(const Node& n, int64_t& out) {
  if (isNull(n)) return true;
  if (n.kind != Node::Kind::kScalar) return false;
  if (n.scalar.is_number_integer() && !n.scalar.is_number_unsigned()) {
    out = n.scalar.get<int64_t>();
    return true;
  }
  if (n.scalar.is_number_unsigned()) {
    const uint64_t v = n.scalar.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    out = static_cast<int64_t>(v);
    return true;
  }
  return false;  // strings, booleans, and fractions or exponents
}

// Any 64-bit integer is accepted; values beyond int saturate, which keeps
// them out of range for the clamps that follow instead of wrapping into it.
bool decodeInt(const Node& n, int& out) {
  int64_t v = out;
  if (!decodeInt64(n, v)) return false;
  constexpr int64_t lo = std::numeric_limits<int>::min();
  constexpr int64_t hi = std::numeric_limits<int>::max();
  out = static_cast<int>(v < lo ? lo : v > hi ? hi : v);
  return true;
}

bool decodeUint32(const Node& n, uint32_t& out) {
  int64_t v = out;
  if (!decodeInt64(n, v)) return false;
  if (v < 0 || v > int64_t{std::numeric_limits<uint32_t>::max()}) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

bool decodeDouble(const Node& n, double& out) {
  if (isNull(n)) return true;
  if (n.kind != Node::Kind::kScalar || !n.scalar.is_number()) return false;
  const double v = n.scalar.get<double>();
  // The parser already refuses overflowing literals such as 1e400; this keeps
  // the rule in one place should that ever change.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool decodeBool(const Node& n, bool& out) {
  if (isNull(n)) return true;
  if (n.kind != Node::Kind::kScalar || !n.scalar.is_boolean()) return false;
  out = n.scalar.get<bool>();
  return true;
}

bool decodeString(const Node& n, std::string& out) {
  if (isNull(n)) return true;
  if (n.kind != Node::Kind::kScalar || !n.scalar.is_string()) return false;
  out = n.scalar.get<std::string>();
  return true;
}

// Calls field(name, value) for every member of an object in document order;
// false when n is neither an object nor null, or when field rejects a value.
template <class Field>
bool decodeObject(const Node& n, Field field) {
  if (isNull(n)) return true;
  if (n.kind != Node::Kind::kObject) return false;
  for (size_t i = 0; i < n.children.size(); ++i) {
    if (!field(n.names[i], n.children[i])) return false;
  }
  return true;
}

bool decodeVisual(const Node& n, VisualPreferences& v) {
  return decodeObject(n, [&](std::string_view name, const Node& value) {
    const auto is = [&](std::string_view key) { return EqualFoldASCII(name, key); };
    if (is("enabled")) return decodeBool(value, v.Enabled);
    if (is("mode")) return decodeInt(value, v.Mode);
    if (is("fps")) return decodeInt(value, v.FPS);
    if (is("intensity")) return decodeInt(value, v.Gain);
    if (is("reduced_motion")) return decodeBool(value, v.Reduced);
    if (is("cat_character")) return decodeString(value, v.CatCharacter);
    return true;
  });
}

bool decodeShortcut(const Node& n, Shortcut& s) {
  return decodeObject(n, [&](std::string_view name, const Node& value) {
    const auto is = [&](std::string_view key) { return EqualFoldASCII(name, key); };
    if (is("action")) return decodeString(value, s.Action);
    if (is("key")) return decodeUint32(value, s.Key);
    if (is("modifiers")) return decodeUint32(value, s.Mods);
    return true;
  });
}

// A list replaces the whole list and null empties it, so a file can never
// merge its entries into the defaults.
bool decodeShortcuts(const Node& n, std::vector<Shortcut>& keys) {
  if (isNull(n)) {
    keys.clear();
    return true;
  }
  if (n.kind != Node::Kind::kArray) return false;
  std::vector<Shortcut> list(n.children.size());
  for (size_t i = 0; i < n.children.size(); ++i) {
    if (!decodeShortcut(n.children[i], list[i])) return false;
  }
  keys = std::move(list);
  return true;
}

bool decodePrefs(const Node& n, Preferences& p) {
  return decodeObject(n, [&](std::string_view name, const Node& value) {
    const auto is = [&](std::string_view key) { return EqualFoldASCII(name, key); };
    if (is("visualizer")) return decodeVisual(value, p.Visualizer);
    if (is("version")) return decodeInt64(value, p.Version);
    if (is("shortcuts")) return decodeShortcuts(value, p.Keys);
    if (is("music_volume")) return decodeInt(value, p.MusicVolume);
    if (is("auto_add_played_music")) return decodeBool(value, p.AutoAddPlayedMusic);
    if (is("video_volume")) return decodeInt(value, p.VideoVolume);
    if (is("default_rate")) return decodeDouble(value, p.DefaultRate);
    if (is("waveform")) return decodeBool(value, p.Waveform);
    if (is("hardware_decode")) return decodeBool(value, p.Hardware);
    if (is("pause_other_window")) return decodeBool(value, p.PauseOther);
    if (is("include_subfolders")) return decodeBool(value, p.Recursive);
    if (is("theme")) return decodeInt(value, p.Theme);
    if (is("accent")) return decodeInt(value, p.Accent);
    if (is("wave_cache_auto_cleanup")) return decodeBool(value, p.WaveCacheAuto);
    if (is("wave_cache_limit_mb")) return decodeInt(value, p.WaveCacheLimitMB);
    return true;
  });
}

Json visualToJSON(const VisualPreferences& v) {
  Json out = Json::object();
  out["enabled"] = v.Enabled;
  out["mode"] = v.Mode;
  out["fps"] = v.FPS;
  out["intensity"] = v.Gain;
  out["reduced_motion"] = v.Reduced;
  out["cat_character"] = v.CatCharacter;
  return out;
}

Json shortcutToJSON(const Shortcut& s) {
  Json out = Json::object();
  out["action"] = s.Action;
  out["key"] = s.Key;
  out["modifiers"] = s.Mods;
  return out;
}

}  // namespace

Json PrefsToJSON(const Preferences& p) {
  Json keys = Json::array();
  for (const Shortcut& s : p.Keys)
    keys.push_back(shortcutToJSON(s));
  Json out = Json::object();
  out["visualizer"] = visualToJSON(p.Visualizer);
  out["version"] = p.Version;
  out["shortcuts"] = std::move(keys);
  out["music_volume"] = p.MusicVolume;
  out["auto_add_played_music"] = p.AutoAddPlayedMusic;
  out["video_volume"] = p.VideoVolume;
  out["default_rate"] = p.DefaultRate;
  out["waveform"] = p.Waveform;
  out["hardware_decode"] = p.Hardware;
  out["pause_other_window"] = p.PauseOther;
  out["include_subfolders"] = p.Recursive;
  out["theme"] = p.Theme;
  out["accent"] = p.Accent;
  out["wave_cache_auto_cleanup"] = p.WaveCacheAuto;
  out["wave_cache_limit_mb"] = p.WaveCacheLimitMB;
  return out;
}

Preferences LoadPrefs(const std::string& path) {
  Preferences p = Defaults();
  // An unreadable file is the first start: keep the defaults. A file over the
  // limit is read as broken, which gives the same defaults.
  auto read = platform::ReadFileLimited(path, kMaxSettingsBytes);
  if (read.ok()) {
    Node doc;
    // A broken file is dropped as a whole: half of a foreign file is worse
    // than the defaults.
    if (!parseTree(read.value, doc) || !decodePrefs(doc, p)) return Defaults();
  }
  // A bad shortcut list alone does not cost the user the other settings.
  if (ValidateKeys(p.Keys)) p.Keys = DefaultShortcuts();
  ClampPrefs(p);
  return p;
}

Error SavePrefsFile(const std::string& path, const Preferences& p) {
  return WriteJSON(path, PrefsToJSON(p));
}

}  // namespace velton
