// MP3 decoding through the system's Audio Compression Manager, whose MPEG
// Layer-3 codec every Windows has (and Wine too). The codec takes whole
// frames and gives PCM at the file's own rate; the frame headers are read
// here, to find the first frame past any ID3v2 tag, to learn the rate and
// channels the codec is opened with, and to count the frames for the length.
#include <windows.h>
// after windows.h, which they need
#include <mmreg.h>
#include <mmsystem.h>
#include <msacm.h>

#include <algorithm>
#include <vector>

#include "base/strings.h"
#include "platform/mp3_decoder.h"

namespace velton::platform {

namespace {

constexpr int64_t kFrameBytes = 4;  // two 16-bit channels
constexpr size_t kInputBytes = 16 * 1024;
// How far past the tag the first frame is looked for.
constexpr int64_t kSyncSearch = 1 << 20;

struct frameHeader {
  bool valid = false;
  int version = 0;  // 1 MPEG-1, 2 MPEG-2, 25 MPEG-2.5
  int rate = 0;
  int channels = 0;
  int bitrate = 0;  // kbit/s
  int length = 0;   // bytes, header included
  int samples = 0;  // per channel
};

frameHeader parseHeader(const uint8_t* b) {
  frameHeader f;
  const uint32_t h = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
  if ((h >> 21) != 0x7FF) return f;
  const uint32_t versionBits = (h >> 19) & 3, layer = (h >> 17) & 3;
  const uint32_t bitrateIndex = (h >> 12) & 15, rateIndex = (h >> 10) & 3;
  if (versionBits == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return f;
  static const int kMpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static const int kMpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static const int kRates[] = {44100, 48000, 32000};
  f.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
  f.bitrate = f.version == 1 ? kMpeg1[bitrateIndex] : kMpeg2[bitrateIndex];
  f.rate = kRates[rateIndex] / (f.version == 1 ? 1 : f.version == 2 ? 2 : 4);
  f.channels = ((h >> 6) & 3) == 3 ? 1 : 2;
  f.samples = f.version == 1 ? 1152 : 576;
  const int padding = static_cast<int>((h >> 9) & 1);
  f.length = (f.version == 1 ? 144 : 72) * f.bitrate * 1000 / f.rate + padding;
  f.valid = true;
  return f;
}

bool sameStream(const frameHeader& a, const frameHeader& b) {
  return b.valid && a.version == b.version && a.rate == b.rate && a.channels == b.channels;
}

// A Xing or Info frame carries the encoder's notes, not audio.
bool isInfoFrame(const std::vector<uint8_t>& frame, const frameHeader& f) {
  const size_t side = f.version == 1 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
  const size_t at = 4 + side;
  if (frame.size() < at + 4) return false;
  const std::string_view tag(reinterpret_cast<const char*>(frame.data()) + at, 4);
  return tag == "Xing" || tag == "Info";
}

std::string acmText(MMRESULT code) {
  return Sprintf("ACM error %u", static_cast<unsigned>(code));
}

}  // namespace

struct Mp3Decoder {
  File file;
  int64_t fileSize = 0;
  int64_t readAt = 0;  // the next byte of the file for the codec
  int rate = 0;
  int channels = 0;
  int64_t decodedBytes = -1;

  HACMSTREAM stream = nullptr;
  ACMSTREAMHEADER header{};
  bool prepared = false;
  std::vector<uint8_t> input, output;
  size_t inputHeld = 0;
  bool inputDone = false, started = false, flushed = false;
  std::vector<uint8_t> pcm;  // stereo, ready to hand out
  size_t pcmAt = 0;
};

void Mp3DecoderClose::operator()(Mp3Decoder* d) const {
  if (d == nullptr) return;
  if (d->prepared) {
    d->header.cbSrcLength = static_cast<DWORD>(d->input.size());
    d->header.cbDstLength = static_cast<DWORD>(d->output.size());
    ::acmStreamUnprepareHeader(d->stream, &d->header, 0);
  }
  if (d->stream != nullptr) ::acmStreamClose(d->stream, 0);
  delete d;
}

Result<Mp3DecoderPtr> OpenMp3(File file, const std::string& path) {
  Mp3DecoderPtr d(new Mp3Decoder);
  d->file = file;
  const Result<int64_t> size = SizeOfFile(file);
  if (!size.ok()) return {{}, Wrap("read " + path, size.err)};
  d->fileSize = size.value;

  // Past an ID3v2 tag (its size is four 7-bit bytes; a footer adds 10).
  int64_t start = 0;
  uint8_t head[10] = {};
  if (ReadAt(file, 0, head, 10).value == 10 && head[0] == 'I' && head[1] == 'D' && head[2] == '3') {
    start = 10 + ((int64_t{head[6]} & 0x7F) << 21 | (int64_t{head[7]} & 0x7F) << 14 |
                  (int64_t{head[8]} & 0x7F) << 7 | (int64_t{head[9]} & 0x7F));
    if ((head[5] & 0x10) != 0) start += 10;
  }

  // The first frame: a header whose next frame starts right after it with
  // the same kind, so that a stray sync pattern in the tag's padding or in
  // other data is not taken for one.
  const size_t window = static_cast<size_t>(std::min<int64_t>(kSyncSearch, d->fileSize - start));
  std::vector<uint8_t> bytes(start < d->fileSize ? window : 0);
  if (!bytes.empty()) bytes.resize(ReadAt(file, start, bytes.data(), bytes.size()).value);
  frameHeader first;
  int64_t firstAt = -1;
  for (size_t i = 0; i + 4 <= bytes.size() && firstAt < 0; ++i) {
    const frameHeader f = parseHeader(&bytes[i]);
    if (!f.valid) continue;
    uint8_t next[4] = {};
    const int64_t nextAt = start + static_cast<int64_t>(i) + f.length;
    const bool last = nextAt >= d->fileSize;
    if (last || (ReadAt(file, nextAt, next, 4).value == 4 && sameStream(f, parseHeader(next)))) {
      first = f;
      firstAt = start + static_cast<int64_t>(i);
    }
  }
  // No frame at all: nothing in the file is MPEG audio; the rate stays 0
  // for the caller to report.
  if (firstAt < 0) return {std::move(d), {}};

  // The length: every frame header walked, as far as they follow each other.
  int64_t frames = 0;
  int64_t audioStart = firstAt;
  for (int64_t at = firstAt; at + 4 <= d->fileSize;) {
    uint8_t h[4] = {};
    if (ReadAt(file, at, h, 4).value != 4) break;
    const frameHeader f = parseHeader(h);
    if (!sameStream(first, f)) break;
    if (at == firstAt) {
      std::vector<uint8_t> frame(static_cast<size_t>(std::min<int64_t>(f.length, 64)));
      frame.resize(ReadAt(file, at, frame.data(), frame.size()).value);
      if (isInfoFrame(frame, f)) {
        audioStart = at + f.length;
        at += f.length;
        continue;
      }
    }
    ++frames;
    at += f.length;
  }
  d->rate = first.rate;
  d->channels = first.channels;
  d->readAt = audioStart;
  d->decodedBytes = frames > 0 ? frames * first.samples * kFrameBytes : -1;

  MPEGLAYER3WAVEFORMAT mp3{};
  mp3.wfx.wFormatTag = WAVE_FORMAT_MPEGLAYER3;
  mp3.wfx.nChannels = static_cast<WORD>(first.channels);
  mp3.wfx.nSamplesPerSec = static_cast<DWORD>(first.rate);
  mp3.wfx.nAvgBytesPerSec = static_cast<DWORD>(first.bitrate * 1000 / 8);
  mp3.wfx.nBlockAlign = 1;
  mp3.wfx.cbSize = MPEGLAYER3_WFX_EXTRA_BYTES;
  mp3.wID = MPEGLAYER3_ID_MPEG;
  mp3.fdwFlags = MPEGLAYER3_FLAG_PADDING_ISO;
  mp3.nBlockSize = static_cast<WORD>(first.length);
  mp3.nFramesPerBlock = 1;
  WAVEFORMATEX pcm{};
  pcm.wFormatTag = WAVE_FORMAT_PCM;
  pcm.nChannels = static_cast<WORD>(first.channels);
  pcm.nSamplesPerSec = static_cast<DWORD>(first.rate);
  pcm.wBitsPerSample = 16;
  pcm.nBlockAlign = static_cast<WORD>(2 * first.channels);
  pcm.nAvgBytesPerSec = pcm.nSamplesPerSec * pcm.nBlockAlign;
  MMRESULT rc = ::acmStreamOpen(&d->stream, nullptr, reinterpret_cast<WAVEFORMATEX*>(&mp3), &pcm,
                                nullptr, 0, 0, 0);
  if (rc != 0) {
    d->stream = nullptr;
    return {{},
            MakeError("open " + path + ": the system's MP3 decoder refused it: " + acmText(rc))};
  }
  d->input.resize(kInputBytes);
  DWORD outSize = 0;
  rc = ::acmStreamSize(d->stream, static_cast<DWORD>(d->input.size()), &outSize,
                       ACM_STREAMSIZEF_SOURCE);
  if (rc != 0 || outSize == 0) outSize = 1 << 20;
  d->output.resize(outSize);
  d->header.cbStruct = sizeof d->header;
  d->header.pbSrc = d->input.data();
  d->header.cbSrcLength = static_cast<DWORD>(d->input.size());
  d->header.pbDst = d->output.data();
  d->header.cbDstLength = static_cast<DWORD>(d->output.size());
  rc = ::acmStreamPrepareHeader(d->stream, &d->header, 0);
  if (rc != 0) return {{}, MakeError("open " + path + ": " + acmText(rc))};
  d->prepared = true;
  return {std::move(d), {}};
}

int Mp3SampleRate(const Mp3Decoder& d) {
  return d.rate;
}

int64_t Mp3DecodedBytes(const Mp3Decoder& d) {
  return d.decodedBytes;
}

namespace {

// One round of the codec: more input when there is room, its output added
// to the PCM (mono doubled to stereo). False with err set on failure; false
// without it when nothing more will come.
bool convert(Mp3Decoder& d, Error& err) {
  if (d.flushed) return false;
  if (!d.inputDone && d.inputHeld < d.input.size()) {
    const int64_t want = std::min<int64_t>(static_cast<int64_t>(d.input.size() - d.inputHeld),
                                           d.fileSize - d.readAt);
    if (want > 0) {
      const Result<size_t> n =
          ReadAt(d.file, d.readAt, d.input.data() + d.inputHeld, static_cast<size_t>(want));
      if (!n.ok()) {
        err = Wrap("mp3 decoder", n.err);
        return false;
      }
      d.inputHeld += n.value;
      d.readAt += static_cast<int64_t>(n.value);
      if (n.value == 0) d.inputDone = true;
    } else {
      d.inputDone = true;
    }
  }
  DWORD flags = d.inputDone ? ACM_STREAMCONVERTF_END : ACM_STREAMCONVERTF_BLOCKALIGN;
  if (!d.started) flags |= ACM_STREAMCONVERTF_START;
  d.started = true;
  d.header.cbSrcLength = static_cast<DWORD>(d.inputHeld);
  d.header.cbDstLength = static_cast<DWORD>(d.output.size());
  d.header.cbSrcLengthUsed = d.header.cbDstLengthUsed = 0;
  const MMRESULT rc = ::acmStreamConvert(d.stream, &d.header, flags);
  if (rc != 0) {
    err = MakeError("mp3 decoder: " + acmText(rc));
    return false;
  }
  const size_t used = std::min<size_t>(d.header.cbSrcLengthUsed, d.inputHeld);
  std::copy(d.input.begin() + static_cast<ptrdiff_t>(used),
            d.input.begin() + static_cast<ptrdiff_t>(d.inputHeld), d.input.begin());
  d.inputHeld -= used;
  const size_t produced = d.header.cbDstLengthUsed;
  if (d.channels == 2) {
    d.pcm.insert(d.pcm.end(), d.output.begin(),
                 d.output.begin() + static_cast<ptrdiff_t>(produced));
  } else {
    for (size_t i = 0; i + 1 < produced; i += 2) {
      d.pcm.insert(d.pcm.end(), {d.output[i], d.output[i + 1], d.output[i], d.output[i + 1]});
    }
  }
  // The end: all input given with the end flag and nothing more coming out.
  if (d.inputDone && produced == 0) {
    d.flushed = true;
    return false;
  }
  // A frame the codec will not take, with no more input to complete it.
  if (!d.inputDone && used == 0 && produced == 0 && d.inputHeld == d.input.size()) {
    err = MakeError("mp3 decoder: the data cannot be decoded");
    return false;
  }
  return true;
}

}  // namespace

Mp3Chunk ReadMp3(Mp3Decoder& d, uint8_t* buffer, size_t size) {
  Mp3Chunk out;
  size -= size % kFrameBytes;
  if (d.stream == nullptr) {
    out.end = true;
    return out;
  }
  while (d.pcm.size() - d.pcmAt < size) {
    if (!convert(d, out.err)) break;
  }
  if (out.err) return out;
  const size_t n = std::min(size, d.pcm.size() - d.pcmAt);
  std::copy(d.pcm.begin() + static_cast<ptrdiff_t>(d.pcmAt),
            d.pcm.begin() + static_cast<ptrdiff_t>(d.pcmAt + n), buffer);
  d.pcmAt += n;
  if (d.pcmAt == d.pcm.size()) {
    d.pcm.clear();
    d.pcmAt = 0;
  } else if (d.pcmAt > (1u << 20)) {
    d.pcm.erase(d.pcm.begin(), d.pcm.begin() + static_cast<ptrdiff_t>(d.pcmAt));
    d.pcmAt = 0;
  }
  out.bytes = n;
  out.end = d.flushed && d.pcm.empty();
  return out;
}

}  // namespace velton::platform
