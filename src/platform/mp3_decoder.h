// MP3 decoding, supplied by the platform: the waveform reader needs only a
// plain PCM stream and its length, whichever decoder the system offers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/error.h"
#include "platform/files.h"

namespace velton::platform {

// A decoder over an open MP3 file. The file is the caller's: it stays open
// while the decoder lives and is closed by the caller afterwards.
struct Mp3Decoder;

struct Mp3DecoderClose {
  void operator()(Mp3Decoder* d) const;
};
using Mp3DecoderPtr = std::unique_ptr<Mp3Decoder, Mp3DecoderClose>;

// Finds the first frame of the file, read from its start (name is for the
// messages). The decoded stream is always interleaved signed 16-bit
// little-endian stereo at the file's own rate: mono files come out with the
// channel doubled, nothing is resampled.
Result<Mp3DecoderPtr> OpenMp3(File file, const std::string& name);

// Frames per second of the decoded stream; 0 when the file holds no frame.
int Mp3SampleRate(const Mp3Decoder& d);
// Length of the whole decoded stream in bytes (4 per frame); 0 or less when
// the decoder cannot tell.
int64_t Mp3DecodedBytes(const Mp3Decoder& d);

struct Mp3Chunk {
  size_t bytes = 0;  // written to the buffer; whole frames when size is a multiple of 4
  bool end = false;  // the stream is over; bytes may still hold its last data
  Error err;
};

// Decodes up to size bytes into buffer.
Mp3Chunk ReadMp3(Mp3Decoder& d, uint8_t* buffer, size_t size);

}  // namespace velton::platform
