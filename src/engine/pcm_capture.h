// A second, silent engine player whose only output is the engine's memory
// output: the file is transcoded to 16-bit mono samples at a chosen rate and
// handed, block by block, to a sink on the engine's streaming thread, as
// fast as the engine decodes. The waveform and the visualizer's feature
// stream both decode this way; they differ only in the rate and in what the
// sink does with the samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/vlc.h"

namespace velton {

// Why a block was refused. The sink hears of every refusal; the job counts
// as failed from the first one on.
struct PCMFault {
  enum Kind { TooLarge, NoMemory, Format };
  Kind kind = Format;
  size_t size = 0;  // bytes announced or delivered
  unsigned channels = 0;
  unsigned rate = 0;
  unsigned bits = 0;
  unsigned samples = 0;
};

struct PCMSink {
  int Rate = 0;
  // One accepted block, in order, one call at a time, on the engine's thread.
  std::function<void(std::span<const int16_t>)> Samples;
  // A refused block or buffer request (may be empty).
  std::function<void(const PCMFault&)> Fault;
  // Whatever the sink works on, kept alive as long as the job can be found.
  std::shared_ptr<void> State;
};

// Largest block the engine may announce.
inline constexpr size_t kMaxPCMBlock = 4u << 20;

// The engine's two sample callbacks, shared by every capture. The job is
// found by the number the engine hands back; an unknown one is ignored.
// The engine may ask for 0 bytes and still needs a valid block back.
void pcmPrerender(void* data, uint8_t** block, size_t size);
void pcmPostrender(void* data, uint8_t* block, unsigned channels, unsigned rate, unsigned samples,
                   unsigned bits, size_t size, int64_t pts);

// Registers a job for sink and returns its id, which the callbacks accept
// from then on. Captures register their own; tests call this to stand in
// for the engine's streaming thread.
uintptr_t registerPCMJob(PCMSink sink);
// Forgets the job: later callbacks for its id do nothing. Its block is freed
// here when no callback still works on it, else when that callback returns.
void unregisterPCMJob(uintptr_t id);

struct pcmJobProbe {
  bool found = false;
  bool failed = false;
  int64_t bytes = 0;    // accepted PCM bytes
  int64_t blocks = 0;   // accepted blocks, empty ones included
  size_t capacity = 0;  // bytes in the native block
  std::shared_ptr<void> state;
};
pcmJobProbe probePCMJob(uintptr_t id);

// Native sample blocks alive in the process, for tests and measurements
// that check every capture gives its block back.
int64_t livePCMBlocks();

enum class PCMStep { Ok, InitFailed, OpenFailed, StartFailed };

// One capture. The exit steps run once, from Close or the destructor, in
// this order: the media is released; the job is marked cancelled; the
// player is stopped and released; the job is forgotten; the block is freed.
// The block goes last, when the engine can no longer write into it.
struct PCMCapture {
  const VLC* v = nullptr;
  uintptr_t id = 0;
  libvlc_media_player_t* player = nullptr;
  libvlc_media_t* media = nullptr;

  PCMCapture() = default;
  PCMCapture(const PCMCapture&) = delete;
  PCMCapture& operator=(const PCMCapture&) = delete;
  ~PCMCapture() { Close(); }

  // Registers the job, makes the player and the media for path. InitFailed
  // when the engine makes no player (the job is forgotten at once),
  // OpenFailed when it cannot make the media.
  PCMStep Open(const VLC& engine, const std::string& path, PCMSink sink);
  // Adds the options and the memory-output chain and plays. startMS > 0
  // asks the engine to start there, avformat to read the file through its
  // libavformat demuxer (see pcmStartPlan for where it lands).
  PCMStep Start(int64_t startMS, bool avformat = false);

  // The engine's player state (libvlc_state_t as a number).
  int State() const;
  // The engine's player has reached the end of the media, or failed.
  bool Ended() const { return State() == libvlc_Ended; }
  bool EngineFailed() const { return State() == libvlc_Error; }
  bool Failed() const;
  // Accepted PCM bytes so far.
  int64_t Bytes() const;
  void Close();
};

}  // namespace velton
