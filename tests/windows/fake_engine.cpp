// A stand-in for libvlc.dll: every entry point the player binds, exported
// by name, with nothing behind them. It reports the version it was built
// with, starts an instance unless told not to, and has no media: a media
// asked for is never made, so every use of the engine ends at "no media".
// The Windows calling convention lets the caller clean up, so the entry
// points can ignore their arguments.
#include <cstdint>

#define FAKE_EXPORT extern "C" __declspec(dllexport)
#define FAKE_ZERO(name)         \
  FAKE_EXPORT intptr_t name() { \
    return 0;                   \
  }

#ifndef FAKE_NO_INSTANCE
namespace {
int instance;
}
#endif

FAKE_EXPORT const char* libvlc_get_version() {
  return FAKE_VERSION;
}

FAKE_EXPORT void* libvlc_new(int, const char* const*) {
#ifdef FAKE_NO_INSTANCE
  return nullptr;
#else
  return &instance;
#endif
}

// No media: the paths and options the player hands in lead nowhere.
FAKE_ZERO(libvlc_media_new_path)
FAKE_ZERO(libvlc_release)
FAKE_ZERO(libvlc_free)
FAKE_ZERO(libvlc_media_release)
FAKE_ZERO(libvlc_media_add_option)
FAKE_ZERO(libvlc_media_parse_with_options)
FAKE_ZERO(libvlc_media_parse_stop)
FAKE_ZERO(libvlc_media_get_parsed_status)
FAKE_ZERO(libvlc_media_get_meta)
FAKE_ZERO(libvlc_media_get_duration)
FAKE_ZERO(libvlc_media_player_new)
FAKE_ZERO(libvlc_media_player_release)
FAKE_ZERO(libvlc_media_player_set_media)
FAKE_ZERO(libvlc_media_player_set_hwnd)
FAKE_ZERO(libvlc_media_player_play)
FAKE_ZERO(libvlc_media_player_stop)
FAKE_ZERO(libvlc_media_player_set_pause)
FAKE_ZERO(libvlc_media_player_get_state)
FAKE_ZERO(libvlc_media_player_get_time)
FAKE_ZERO(libvlc_media_player_set_time)
FAKE_ZERO(libvlc_media_player_get_length)
FAKE_ZERO(libvlc_media_player_get_position)
FAKE_ZERO(libvlc_media_player_set_position)
FAKE_ZERO(libvlc_media_player_set_rate)
FAKE_ZERO(libvlc_media_player_is_seekable)
FAKE_ZERO(libvlc_media_player_add_slave)
FAKE_ZERO(libvlc_audio_set_volume)
FAKE_ZERO(libvlc_audio_set_mute)
FAKE_ZERO(libvlc_audio_set_track)
FAKE_ZERO(libvlc_audio_get_track)
FAKE_ZERO(libvlc_audio_get_track_description)
#ifndef FAKE_OMIT_SPU
FAKE_ZERO(libvlc_video_set_spu)
#endif
FAKE_ZERO(libvlc_video_get_spu_description)
FAKE_ZERO(libvlc_video_set_key_input)
FAKE_ZERO(libvlc_video_set_mouse_input)
FAKE_ZERO(libvlc_track_description_list_release)
