// MP3 decoding with libmpg123, fixed to 16-bit stereo at the file's own rate
// so the waveform reader sees one simple stream whatever the file holds.
#include <mpg123.h>

#include <bit>
#include <mutex>
#include <string>
#include <utility>

#include "platform/mp3_decoder.h"

namespace velton::platform {

struct Mp3Decoder {
  mpg123_handle* handle = nullptr;
  int rate = 0;
  int64_t decodedBytes = 0;
};

namespace {

constexpr int64_t kFrameBytes = 4;  // two 16-bit channels

// Older libraries need the global tables built once before any handle; the
// call is cheap afterwards but not safe to race.
int initLibrary() {
  static std::once_flag once;
  static int result = MPG123_ERR;
  std::call_once(once, [] { result = mpg123_init(); });
  return result;
}

Error decoderError(std::string_view what, mpg123_handle* h, int code) {
  const char* text =
      h != nullptr && code == MPG123_ERR ? mpg123_strerror(h) : mpg123_plain_strerror(code);
  return MakeError(std::string(what) + ": " + (text != nullptr ? text : "unknown error"));
}

}  // namespace

void Mp3DecoderClose::operator()(Mp3Decoder* d) const {
  if (d == nullptr) return;
  if (d->handle != nullptr) {
    mpg123_close(d->handle);
    mpg123_delete(d->handle);
  }
  delete d;
}

Result<Mp3DecoderPtr> OpenMp3(File file, const std::string& path) {
  const int init = initLibrary();
  if (init != MPG123_OK) return {{}, decoderError("mp3 decoder", nullptr, init)};
  int code = MPG123_OK;
  Mp3DecoderPtr d(new Mp3Decoder);
  d->handle = mpg123_new(nullptr, &code);
  if (d->handle == nullptr) return {{}, decoderError("mp3 decoder", nullptr, code)};
  // Quiet: a damaged file must not write to the terminal of a desktop app.
  // No Frankenstein streams: a file whose frames change their kind midway
  // is not read as one stream.
  mpg123_param(d->handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_FRANKENSTEIN, 0);
  // One output format only (stereo, signed 16-bit, any native rate, so mono
  // is doubled and nothing is resampled), kept below for the whole file.
  code = mpg123_format_none(d->handle);
  if (code == MPG123_OK) code = mpg123_format2(d->handle, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (code != MPG123_OK) return {{}, decoderError("mp3 decoder", d->handle, code)};
  // The library reads the descriptor from its current offset (the start) and
  // leaves it open at the end.
  code = mpg123_open_fd(d->handle, static_cast<int>(file.native));
  // The end reached before any frame: nothing in the file is MPEG audio.
  // The rate stays 0 for the caller to report.
  if (code == MPG123_DONE) return {std::move(d), {}};
  if (code != MPG123_OK) return {{}, decoderError("open " + path, d->handle, code)};

  long rate = 0;
  int channels = 0;
  int encoding = 0;
  code = mpg123_getformat(d->handle, &rate, &channels, &encoding);
  if (code == MPG123_DONE) return {std::move(d), {}};  // no frame at all: rate stays 0
  if (code != MPG123_OK) return {{}, decoderError("read " + path, d->handle, code)};
  if (channels != 2 || encoding != MPG123_ENC_SIGNED_16) {
    return {{}, MakeError("read " + path + ": the decoder did not give 16-bit stereo")};
  }
  d->rate = rate > 0 && rate <= 1'000'000 ? static_cast<int>(rate) : 0;
  // The rate found is the only one allowed from here on.
  code = mpg123_format_none(d->handle);
  if (code == MPG123_OK) code = mpg123_format(d->handle, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (code != MPG123_OK) return {{}, decoderError("read " + path, d->handle, code)};
  // Without an Info frame the length would only be a guess from the first
  // frame's bit rate, and the library does not say whether it had one: the
  // frame headers are walked for the exact count (a few milliseconds beside
  // the decoding), and the stream is back at its start afterwards.
  code = mpg123_scan(d->handle);
  if (code != MPG123_OK) return {{}, decoderError("read " + path, d->handle, code)};
  const off_t frames = mpg123_length(d->handle);
  d->decodedBytes = frames > 0 ? static_cast<int64_t>(frames) * kFrameBytes : -1;
  return {std::move(d), {}};
}

int Mp3SampleRate(const Mp3Decoder& d) {
  return d.rate;
}

int64_t Mp3DecodedBytes(const Mp3Decoder& d) {
  return d.decodedBytes;
}

Mp3Chunk ReadMp3(Mp3Decoder& d, uint8_t* buffer, size_t size) {
  Mp3Chunk out;
  size -= size % kFrameBytes;
  const int code = mpg123_read(d.handle, buffer, size, &out.bytes);
  switch (code) {
    case MPG123_OK:
      break;
    case MPG123_DONE:
      out.end = true;
      break;
    case MPG123_NEW_FORMAT: {
      // Not expected once the format is fixed; any format but 16-bit stereo
      // would be read wrongly, so only that one is let through.
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      if (mpg123_getformat(d.handle, &rate, &channels, &encoding) != MPG123_OK || channels != 2 ||
          encoding != MPG123_ENC_SIGNED_16) {
        out.err = MakeError("mp3 decoder: the output format changed");
      }
      break;
    }
    default:
      out.err = decoderError("mp3 decoder", d.handle, code);
      out.bytes = 0;
      return out;
  }
  if constexpr (std::endian::native == std::endian::big) {
    // The stream is little-endian everywhere; the decoder writes native order.
    for (size_t i = 0; i + 1 < out.bytes; i += 2)
      std::swap(buffer[i], buffer[i + 1]);
  }
  return out;
}

}  // namespace velton::platform
