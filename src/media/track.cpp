/*
 * Makes a track record from the path text alone, without opening the file.
 */
#include "media/track.h"

#include "media/media_kind.h"
#include "media/path_key.h"

namespace velton {

TrackRef NewTrack(std::string_view path) {
  auto track = std::make_shared<Track>();
  track->Path = std::string(path);
  std::string_view name = FileNamePart(path);
  const std::string_view ext = PathExtension(path);
  // Only the last extension goes: live.2.mp3 becomes live.2.
  if (!ext.empty() && name.ends_with(ext)) name.remove_suffix(ext.size());
  track->Title = std::string(name);
  return track;
}

}  // namespace velton
