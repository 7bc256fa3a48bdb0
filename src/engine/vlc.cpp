#include "engine/vlc.h"

#include <cstdlib>
#include <cstring>

#include "base/strings.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/path_rules.h"
#include "platform/process.h"

namespace velton {

namespace {

constexpr const char* kEngineLibrary = kEngineLibraryName;
#ifdef _WIN32
constexpr const char* kCoreLibrary = "libvlccore.dll";
#else
constexpr const char* kCoreLibrary = "libvlccore.so.9";
#endif

// The engine's own start-up arguments; tests and measurements may add more.
const std::vector<std::string>& startArguments() {
  static const std::vector<std::string> args = {
      "--quiet", "--ignore-config", "--no-video-title-show", "--no-osd",
      "--no-metadata-network-access", "--no-lua", "--no-snapshot-preview",
      // The default resampler drops a fraction of a sample per block, so PCM
      // taken for the waveform and the visualizer slips behind the sound
      // (135 ms over five minutes at 11 kHz); this one does not drift.
      "--audio-resampler=soxr",
      // Text subtitles that are not UTF-8 (checked first, byte-order mark or
      // not) are read as Japanese Shift-JIS; the engine's own fallback follows
      // the user's language and its translations, CP1252 under most.
      "--subsdec-encoding=CP932"};
  return args;
}

// A bundled folder holds "plugins"; the distribution's keeps them in "vlc/plugins".
std::string pluginsFolder(const std::string& dir) {
  for (const char* name : {"plugins", "vlc/plugins"}) {
    const std::string p = JoinPath(dir, name);
    if (platform::Exists(p)) return p;
  }
  return {};
}

uint32_t le(std::string_view b, size_t at, size_t bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < bytes; ++i)
    v |= uint32_t{static_cast<unsigned char>(b[at + i])} << (8 * i);
  return v;
}

// Whether the engine library at path is built for this process: the first
// bytes of the file, as far as the header goes.
bool engineLibraryFits(const std::string& path) {
  auto opened = platform::OpenRegularForRead(path);
  if (!opened.ok()) return false;
  std::string head(4096, '\0');
  const Result<size_t> read = platform::ReadAt(opened.value, 0, head.data(), head.size());
  platform::CloseFile(opened.value);
  if (!read.ok()) return false;
  head.resize(read.value);
#ifdef _WIN32
  return peX8664Header(head);
#else
  return elf64X8664Header(head);
#endif
}

}  // namespace

bool validRuntime(const std::string& dir) {
  if (dir.empty()) return false;
  const std::string lib = JoinPath(dir, kEngineLibrary);
  if (!platform::Exists(lib) || !platform::Exists(JoinPath(dir, kCoreLibrary))) return false;
  if (pluginsFolder(dir).empty()) return false;
  return engineLibraryFits(lib);
}

bool elf64X8664Header(std::string_view head) {
  if (head.size() < 20 || head.substr(0, 4) !=
                              "\x7f"
                              "ELF")
    return false;
  if (head[4] != 2 || head[5] != 1) return false;  // 64-bit, little-endian
  return le(head, 18, 2) == 62;
}

bool peX8664Header(std::string_view head) {
  if (head.size() < 0x40 || head.substr(0, 2) != "MZ") return false;
  const uint32_t pe = le(head, 0x3C, 4);
  if (pe > head.size() || head.size() - pe < 6) return false;
  return head.substr(pe, 4) == std::string_view("PE\0\0", 4) && le(head, pe + 4, 2) == 0x8664;
}

std::string FindRuntime(const std::string& dataDir, const std::string& exeDir) {
  std::vector<std::string> candidates = {
      JoinPath(JoinPath(exeDir, "runtime"), "vlc-3.0.23"),
      JoinPath(exeDir, "runtime"),
      JoinPath(JoinPath(dataDir, "runtime"), "vlc-3.0.23"),
  };
#ifdef _WIN32
  // An installed 64-bit VLC; an unset variable gives a relative candidate,
  // which the absolute-path rule below skips.
  for (const char* var : {"ProgramW6432", "ProgramFiles"}) {
    candidates.push_back(JoinPath(JoinPath(platform::EnvValue(var), "VideoLAN"), "VLC"));
  }
#else
  for (const char* dir : {"/usr/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib"})
    candidates.emplace_back(dir);
#endif
  for (const auto& c : candidates) {
    if (platform::IsAbsolutePath(c) && validRuntime(c)) return c;
  }
  return {};
}

Result<std::shared_ptr<VLC>> NewVLC(const std::string& dir,
                                    const std::vector<std::string>& extraArgs) {
  if (!validRuntime(dir)) return {nullptr, MakeError("64ビット版の再生エンジンが見つかりません")};
  auto v = std::make_shared<VLC>();
  v->Dir = dir;

  // The engine's own DLLs and plug-ins are found in its folder.
  if (platform::AddLibraryFolder(dir))
    return {nullptr, MakeError("DLL検索フォルダを登録できません")};
  // The core first, so that the engine library and its plug-ins resolve
  // against this copy and not one found elsewhere.
  const std::string corePath = JoinPath(dir, kCoreLibrary);
  auto core = platform::LoadLibraryFile(corePath);
  if (!core.ok()) return {nullptr, MakeError("Failed to load " + corePath + ": " + core.err.text)};
  v->CoreDLL = core.value.native;
  const std::string libPath = JoinPath(dir, kEngineLibrary);
  auto lib = platform::LoadLibraryFile(libPath);
  if (!lib.ok()) return {nullptr, MakeError("Failed to load " + libPath + ": " + lib.err.text)};
  v->DLL = lib.value.native;

  Error missing;
#define VELTON_VLC_BIND(name)                                                                  \
  if (!missing) {                                                                              \
    auto sym = platform::LibrarySymbol(lib.value, #name);                                      \
    v->Procs.name = reinterpret_cast<decltype(v->Procs.name)>(sym.value);                      \
    if (!sym.ok()) {                                                                           \
      missing =                                                                                \
          MakeError("Failed to find " #name " procedure in " + libPath + ": " + sym.err.text); \
    }                                                                                          \
  }
  VELTON_VLC_BIND(libvlc_new)
  VELTON_VLC_BIND(libvlc_release)
  VELTON_VLC_BIND(libvlc_get_version)
  VELTON_VLC_BIND(libvlc_free)
  VELTON_VLC_BIND(libvlc_media_new_path)
  VELTON_VLC_BIND(libvlc_media_release)
  VELTON_VLC_BIND(libvlc_media_add_option)
  VELTON_VLC_BIND(libvlc_media_parse_with_options)
  VELTON_VLC_BIND(libvlc_media_parse_stop)
  VELTON_VLC_BIND(libvlc_media_get_parsed_status)
  VELTON_VLC_BIND(libvlc_media_get_meta)
  VELTON_VLC_BIND(libvlc_media_get_duration)
  VELTON_VLC_BIND(libvlc_media_player_new)
  VELTON_VLC_BIND(libvlc_media_player_release)
  VELTON_VLC_BIND(libvlc_media_player_set_media)
#ifdef _WIN32
  VELTON_VLC_BIND(libvlc_media_player_set_hwnd)
#else
  VELTON_VLC_BIND(libvlc_media_player_set_xwindow)
#endif
  VELTON_VLC_BIND(libvlc_media_player_play)
  VELTON_VLC_BIND(libvlc_media_player_stop)
  VELTON_VLC_BIND(libvlc_media_player_set_pause)
  VELTON_VLC_BIND(libvlc_media_player_get_state)
  VELTON_VLC_BIND(libvlc_media_player_get_time)
  VELTON_VLC_BIND(libvlc_media_player_set_time)
  VELTON_VLC_BIND(libvlc_media_player_get_length)
  VELTON_VLC_BIND(libvlc_media_player_get_position)
  VELTON_VLC_BIND(libvlc_media_player_set_position)
  VELTON_VLC_BIND(libvlc_media_player_set_rate)
  VELTON_VLC_BIND(libvlc_media_player_is_seekable)
  VELTON_VLC_BIND(libvlc_media_player_add_slave)
  VELTON_VLC_BIND(libvlc_audio_set_volume)
  VELTON_VLC_BIND(libvlc_audio_set_mute)
  VELTON_VLC_BIND(libvlc_audio_set_track)
  VELTON_VLC_BIND(libvlc_audio_get_track)
  VELTON_VLC_BIND(libvlc_audio_get_track_description)
  VELTON_VLC_BIND(libvlc_video_set_spu)
  VELTON_VLC_BIND(libvlc_video_get_spu_description)
  VELTON_VLC_BIND(libvlc_video_set_key_input)
  VELTON_VLC_BIND(libvlc_video_set_mouse_input)
  VELTON_VLC_BIND(libvlc_track_description_list_release)
#undef VELTON_VLC_BIND
  if (missing) return {nullptr, missing};

  const char* version = v->Procs.libvlc_get_version();
  v->Version = version != nullptr ? std::string(version, ::strnlen(version, 256)) : "";
  if (v->Version.rfind("3.", 0) != 0) {
    return {nullptr, MakeError(Sprintf("この版はLibVLC 3.xに対応しています（検出: %s）",
                                       v->Version.c_str()))};
  }

  // A bundled engine is told where its plug-ins are; the distribution's knows.
  const std::string plugins = pluginsFolder(dir);
  if (plugins == JoinPath(dir, "plugins")) platform::SetEnvValue("VLC_PLUGIN_PATH", plugins);

  std::vector<std::string> args = startArguments();
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  std::vector<const char*> argv;
  for (const auto& a : args)
    argv.push_back(a.c_str());
  v->Instance = v->Procs.libvlc_new(static_cast<int>(argv.size()), argv.data());
  if (v->Instance == nullptr) return {nullptr, MakeError("VLCの初期化に失敗しました")};
  return {v, NoError()};
}

libvlc_media_t* VLC::Media(const std::string& path) const {
  return Procs.libvlc_media_new_path(Instance, path.c_str());
}

void VLC::Option(libvlc_media_t* media, const std::string& option) const {
  Procs.libvlc_media_add_option(media, option.c_str());
}

std::string VLC::Meta(libvlc_media_t* media, libvlc_meta_t id) const {
  char* text = Procs.libvlc_media_get_meta(media, id);
  if (text == nullptr) return {};
  std::string out(text, ::strnlen(text, 32768));
  Procs.libvlc_free(text);
  return out;
}

}  // namespace velton

#if defined(__SANITIZE_ADDRESS__)
// The leak check runs at exit, after the engine has unloaded its plug-ins
// and the libraries they opened (the video drivers among them): what those
// never freed would be reported from an unknown module that no suppression
// can name. In a leak-checking build nothing is unloaded, so what they keep
// stays reachable from their own data or is reported under their own names.
// The build exports this definition, so it stands in for the C library's.
extern "C" int dlclose(void*) {
  return 0;
}
#endif
