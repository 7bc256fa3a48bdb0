// The visualizer's part of the gallery: every mode at 640 x 360 at three
// moments of an analysed piece of music (on a beat, between beats, in the
// break without drums) and at silence, and the Auto mode at four phases.
// The motion state at each moment is reached by playing the frames from the
// start at 30 frames per second, as the render worker would, and the rhythm
// notes are the piece's chart around that moment. The falling notes get
// moments of their own: notes approaching, a hit, its burst, reduced motion,
// fast playback and the smallest canvas.
#include "gallery_visualizer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "render/painter.h"
#include "visual_signal.h"
#include "visualizer/visual_canvas.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visual_rhythm.h"

namespace velton {

namespace {

constexpr int kWidth = 640, kHeight = 360;

// The English half of a mode's label, lower-cased, as a file name part.
std::string modeSlug(int mode) {
  std::string slug;
  for (const char* p = visualModeTable()[mode].Label; *p && *p != '/'; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p)))
      slug += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    else if (!slug.empty() && slug.back() != '-')
      slug += '-';
  }
  while (!slug.empty() && slug.back() == '-')
    slug.pop_back();
  return slug;
}

// The canvas after playing frames[0..last] at 30 frames per second.
VisualCanvas playedUpTo(const std::vector<VisualFrame>& frames, size_t last) {
  VisualCanvas c;
  for (size_t k = 0; k <= last && k < frames.size(); ++k)
    c.advanceVisualMode(0, false, 1.0 / 30, frames[k], frames[k].MS);
  return c;
}

// How a picture is taken: size, reduced motion and the playback rate the
// notes are looked up for.
struct shot {
  int w = kWidth, h = kHeight;
  bool reduced = false;
  double rate = 1;
};

bool drawAndWrite(const VisualCanvas& state, int mode, const VisualFrame& frame,
                  const std::string& path, const std::vector<VisualRhythmNote>& chart,
                  const shot& how = {}) {
  std::vector<uint8_t> pixels(4 * static_cast<size_t>(how.w) * how.h, 0);
  VisualCanvas c = state;
  c.image = VisualImage{pixels.data(), 4 * how.w, how.w, how.h};
  c.bgra = true;
  c.notes = rhythmWindow(chart, frame.MS, how.rate);
  c.renderVisualMode(mode, how.reduced, 1.0 / 30, 1.0, frame);
  return WritePixelsPNG(pixels.data(), how.w, how.h, 4 * how.w, path);
}

size_t frameNear(const std::vector<VisualFrame>& frames, double seconds) {
  size_t best = 0;
  for (size_t k = 0; k < frames.size(); ++k)
    if (std::abs(frames[k].MS - 1000 * seconds) < std::abs(frames[best].MS - 1000 * seconds))
      best = k;
  return best;
}

}  // namespace

void drawVisualizerMoment(int mode, VisualImage target, std::shared_ptr<catLibrary> catArt) {
  static const std::vector<VisualFrame> frames = visualTestFrames();
  if (frames.empty()) return;
  static const std::vector<VisualRhythmNote> chart = buildRhythmChart(frames, true);
  const size_t at = frameNear(frames, 9);
  VisualCanvas c = playedUpTo(frames, at);
  c.image = target;
  c.bgra = true;
  c.notes = rhythmWindow(chart, frames[at].MS, 1);
  c.catArt = std::move(catArt);
  c.renderVisualMode(mode, false, 1.0 / 30, 1.0, frames[at]);
}

int writeVisualizerGallery(const std::string& folder, int& written) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::vector<VisualFrame> frames = visualTestFrames();
  if (frames.empty()) return 1;
  const std::vector<VisualRhythmNote> chart = buildRhythmChart(frames, true);
  // On a beat: the strongest detected beat in the second half of the piece.
  size_t onBeat = frameNear(frames, 9);
  for (size_t k = onBeat; k < frames.size() && frames[k].MS < 10500; ++k)
    if (frames[k].Beat > frames[onBeat].Beat) onBeat = k;
  struct Moment {
    const char* name;
    size_t frame;
  };
  const Moment moments[] = {
      {"beat", onBeat},
      {"between", frameNear(frames, frames[onBeat].MS / 1000 + 0.36)},
      {"break", frameNear(frames, 7.1)},
  };
  int failed = 0;
  const auto write = [&](const VisualCanvas& state, int mode, const VisualFrame& f,
                         const std::string& name, const shot& how = {}) {
    (drawAndWrite(state, mode, f, folder + "/" + name, chart, how) ? written : failed)++;
  };
  for (const Moment& m : moments) {
    const VisualCanvas state = playedUpTo(frames, m.frame);
    for (int mode = 0; mode < kVisualModeCount; ++mode) {
      if (mode == kVisualModeAuto) continue;
      char name[96];
      std::snprintf(name, sizeof name, "mode%02d-%s-%s.png", mode, modeSlug(mode).c_str(), m.name);
      write(state, mode, frames[m.frame], name);
    }
  }
  // Silence after the music: the phase stands, the history and beat clear.
  VisualCanvas silent = playedUpTo(frames, frames.size() - 1);
  VisualFrame quiet;
  quiet.MS = frames.back().MS + 1000;
  silent.advanceVisualMode(0, false, 1.0 / 30, quiet, quiet.MS);
  for (int mode = 0; mode < kVisualModeCount; ++mode) {
    if (mode == kVisualModeAuto) continue;
    char name[96];
    std::snprintf(name, sizeof name, "mode%02d-%s-silence.png", mode, modeSlug(mode).c_str());
    write(silent, mode, quiet, name);
  }
  // Auto at four phases of the beat moment's state: Spectrum, Wave,
  // Classic and the dancer.
  for (double phase : {8.0, 40.0, 104.0, 184.0}) {
    VisualCanvas state = playedUpTo(frames, onBeat);
    state.phase = phase;
    const int drawn =
        state.advanceVisualMode(kVisualModeAuto, false, 0, frames[onBeat], frames[onBeat].MS);
    char name[96];
    std::snprintf(name, sizeof name, "auto-phase%03d-mode%02d.png", static_cast<int>(phase), drawn);
    write(state, drawn, frames[onBeat], name);
  }
  // The falling notes around a charted note in the drums' second half: the
  // frames are played up to each moment and looked up between analysed
  // frames as the worker does, so a hit is seen at its own time.
  double noteMS = chart.empty() ? 9000 : chart.front().MS;
  for (const VisualRhythmNote& n : chart)
    if (std::abs(n.MS - 9000) < std::abs(noteMS - 9000)) noteMS = n.MS;
  struct FallMoment {
    const char* name;
    double offsetMS;  // from the note
    shot how;
  };
  const FallMoment fallMoments[] = {
      {"approach", -700, {}},
      {"hit", 40, {}},
      {"burst", 260, {}},
      {"reduced-hit", 40, {kWidth, kHeight, true, 1}},
      {"rate150", -300, {kWidth, kHeight, false, 1.5}},
      {"120x60", 40, {120, 60, false, 1}},
  };
  for (const FallMoment& m : fallMoments) {
    const double ms = noteMS + m.offsetMS;
    const size_t at = frameNear(frames, ms / 1000);
    const VisualCanvas state = playedUpTo(frames, at);
    VisualFrame f = frames[at];
    f.MS = ms;
    write(state, kVisualModeRhythmFall, f, std::string("rhythm-fall-") + m.name + ".png", m.how);
  }
  return failed;
}

}  // namespace velton
