// What the player reads from the start of a media file to seek it accurately
// on this engine. The engine's own Ogg Opus demuxer runs its timeline 73 ms
// behind the sound, and its own FLAC demuxer skips the block holding the
// target; its libavformat demuxer has neither fault, but lands a seek on the
// first block that starts at or after the time asked for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velton {

struct SeekPlan {
  // Play the file through the engine's libavformat demuxer.
  bool Avformat = false;
  // A FLAC stream of fixed-size blocks: the block length in samples and the
  // sample rate, both 0 when the blocks vary or the stream is anything else.
  uint32_t BlockFrames = 0;
  uint32_t Rate = 0;
};

// Reads the head of bytes, the first bytes of a file (4096 are enough, after
// an ID3v2 tag: see seekPlanFor): an Ogg stream whose first page is an Opus
// identification header, or a FLAC stream with its STREAMINFO block.
SeekPlan seekPlanFromHead(std::string_view bytes);

// The plan for the file at path; an empty plan when it is no regular file or
// cannot be read. Opened without blocking, so a FIFO cannot hang the caller.
SeekPlan seekPlanFor(const std::string& path);

// The time to ask for so that a seek landing on the first block start at or
// after it lands on the block start nearest to ms: that start in whole ms,
// rounded down. A start past limit gives way to the one before it. ms itself
// when the plan has no fixed block size.
int64_t blockSeekMS(const SeekPlan& plan, int64_t ms, int64_t limit);

// What a file holds, as far as the engine's decode of it is concerned: the
// container and codec, and the figures of its headers that decide where the
// decoded samples begin.
struct MediaContainer {
  enum Kind { Unknown, WAV, MP3, FLAC, Vorbis, Opus, MP4 };
  Kind kind = Unknown;
  // The stream's own sample rate, 0 when it could not be read: the "fmt "
  // chunk, the first MPEG audio frame, STREAMINFO, the Vorbis identification
  // header, 48000 for Opus, the sound track's media header in MP4.
  uint32_t Rate = 0;
  // Samples at 48 kHz an Opus stream asks the decoder to drop (OpusHead).
  uint32_t PreSkip = 0;
  // WAV: the samples are integer PCM or IEEE float (also inside an
  // extensible header), which the engine seeks to the sample.
  bool PlainWAV = false;
  // FLAC: the block length when every block has it, else 0.
  uint32_t BlockFrames = 0;
  // MPEG audio: samples per frame (1152, or 576 for the half rates), and
  // whether the first frame is an encoder's Info header, which marks a
  // constant bit rate (its Xing header marks a variable one).
  uint32_t FrameSamples = 0;
  bool ConstantInfo = false;
};

// Reads the head of bytes (the first bytes of the file, after any ID3v2 tag).
MediaContainer mediaContainerFromHead(std::string_view bytes);
// The container of the file at path; Unknown when it is no regular file or
// cannot be read. Opened without blocking, as seekPlanFor.
MediaContainer mediaContainerFor(const std::string& path);

}  // namespace velton
