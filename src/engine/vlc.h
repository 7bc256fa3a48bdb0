// The playback engine, libVLC 3, loaded at run time from an engine folder and
// bound by name. One instance serves the whole process; the handle is
// read-only once published and shared by every engine user.
#pragma once

#include <vlc/vlc.h>

#include <memory>
#include <string>
#include <vector>

#include "base/context.h"
#include "base/error.h"
#include "media/track.h"

namespace velton {

// The bound entry points, typed as the engine declares them.
struct VLCProcs {
#define VELTON_VLC_PROC(name) decltype(&::name) name = nullptr;
  VELTON_VLC_PROC(libvlc_new)
  VELTON_VLC_PROC(libvlc_release)
  VELTON_VLC_PROC(libvlc_get_version)
  VELTON_VLC_PROC(libvlc_free)
  VELTON_VLC_PROC(libvlc_media_new_path)
  VELTON_VLC_PROC(libvlc_media_release)
  VELTON_VLC_PROC(libvlc_media_add_option)
  VELTON_VLC_PROC(libvlc_media_parse_with_options)
  VELTON_VLC_PROC(libvlc_media_parse_stop)
  VELTON_VLC_PROC(libvlc_media_get_parsed_status)
  VELTON_VLC_PROC(libvlc_media_get_meta)
  VELTON_VLC_PROC(libvlc_media_get_duration)
  VELTON_VLC_PROC(libvlc_media_player_new)
  VELTON_VLC_PROC(libvlc_media_player_release)
  VELTON_VLC_PROC(libvlc_media_player_set_media)
  VELTON_VLC_PROC(libvlc_media_player_set_xwindow)
  VELTON_VLC_PROC(libvlc_media_player_play)
  VELTON_VLC_PROC(libvlc_media_player_stop)
  VELTON_VLC_PROC(libvlc_media_player_set_pause)
  VELTON_VLC_PROC(libvlc_media_player_get_state)
  VELTON_VLC_PROC(libvlc_media_player_get_time)
  VELTON_VLC_PROC(libvlc_media_player_set_time)
  VELTON_VLC_PROC(libvlc_media_player_get_length)
  VELTON_VLC_PROC(libvlc_media_player_get_position)
  VELTON_VLC_PROC(libvlc_media_player_set_position)
  VELTON_VLC_PROC(libvlc_media_player_set_rate)
  VELTON_VLC_PROC(libvlc_media_player_is_seekable)
  VELTON_VLC_PROC(libvlc_media_player_add_slave)
  VELTON_VLC_PROC(libvlc_audio_set_volume)
  VELTON_VLC_PROC(libvlc_audio_set_mute)
  VELTON_VLC_PROC(libvlc_audio_set_track)
  VELTON_VLC_PROC(libvlc_audio_get_track)
  VELTON_VLC_PROC(libvlc_audio_get_track_description)
  VELTON_VLC_PROC(libvlc_video_set_spu)
  VELTON_VLC_PROC(libvlc_video_get_spu_description)
  VELTON_VLC_PROC(libvlc_video_set_key_input)
  VELTON_VLC_PROC(libvlc_video_set_mouse_input)
  VELTON_VLC_PROC(libvlc_track_description_list_release)
#undef VELTON_VLC_PROC
};

struct VLC {
  void* DLL = nullptr;      // libvlc, never unloaded
  void* CoreDLL = nullptr;  // libvlccore, loaded first so libvlc finds it
  VLCProcs Procs;
  libvlc_instance_t* Instance = nullptr;
  std::string Dir;
  std::string Version;

  // A media for a local path; null on failure.
  libvlc_media_t* Media(const std::string& path) const;
  void Option(libvlc_media_t* media, const std::string& option) const;
  // A metadata text, empty when the engine has none.
  std::string Meta(libvlc_media_t* media, libvlc_meta_t id) const;
  // The track's metadata as the engine and the files around it tell it.
  TrackRef Inspect(const Context& ctx, const std::string& path) const;
};

// The engine library's file name in an engine folder on this platform.
inline constexpr const char* kEngineLibraryName = "libvlc.so.5";

// The engine folder to use, or empty when none is usable.
std::string FindRuntime(const std::string& dataDir, const std::string& exeDir);
bool validRuntime(const std::string& dir);

// Loads and binds the engine in dir and starts its instance with the fixed
// start-up arguments followed by extraArgs (tests silence audio and video).
Result<std::shared_ptr<VLC>> NewVLC(const std::string& dir,
                                    const std::vector<std::string>& extraArgs = {});

// A local path from an artwork URI; empty for anything that is not a local file.
std::string ArtPath(const std::string& uri);
std::string fileURI(const std::string& path);

}  // namespace velton
