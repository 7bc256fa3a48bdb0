/*
 * Builds the note chart in three passes and cuts the playback window out of it. Frames are scored
 * against a threshold that adapts to the track so far, local maxima become peaks, and one forward
 * pass merges close peaks, gives them lanes and sometimes adds a second note. The cache rebuilds
 * the whole chart when the stream changes, then runs the window over it. Frames must ascend in
 * time, because the binary search and early exits rely on notes being in order.
 */
#include "visualizer/visual_rhythm.h"

#include <algorithm>
#include <cmath>

#include "visualizer/vis_math.h"

namespace velton {

namespace {

// Low bands carry the kicks and snares a player would tap; the top quarter
// is mostly hi-hat hiss, which would chart every eighth.
constexpr std::array<double, 4> kQuarterWeights = {1.4, 1.1, 0.85, 0.35};
constexpr double kQuarterWeightSum = 3.7;
// Far enough before any track time that the first spacing tests pass.
constexpr double kNever = -1e12;

double quarterMean(const VisualFrame& f, int q) {
  double sum = 0;
  for (int b = 8 * q; b < 8 * q + 8; ++b)
    sum += f.Bands[b];
  return sum / 8;
}

void scoreFrames(std::span<const VisualFrame> frames, std::vector<rhythmCandidate>& out) {
  out.resize(frames.size());
  double rmsMean = 0, scoreMean = 0;
  for (size_t j = 0; j < frames.size(); ++j) {
    const VisualFrame& cur = frames[j];
    // The first frame is compared with itself, so it shows no rise and scores 0.
    const VisualFrame& prev = frames[j == 0 ? 0 : j - 1];
    rhythmCandidate& c = out[j];
    double fluxW = 0;
    for (int q = 0; q < 4; ++q) {
      c.flux[q] = std::max(0.0, quarterMean(cur, q) - quarterMean(prev, q));
      fluxW += c.flux[q] * kQuarterWeights[q];
    }
    fluxW /= kQuarterWeightSum;
    const float rise = std::max(0.0f, cur.RMS - prev.RMS);
    // The 0.02 floor keeps near silence from inflating the ratio or dividing by zero.
    const double ref = std::max({0.02, rmsMean, static_cast<double>(prev.RMS)});
    const double ratio = rise / ref;
    double score = 0.34 * std::min(1.5, ratio) + 2.6 * fluxW + 0.18 * cur.Beat;
    // Uses the mean before this frame joins it, so an onset doesn't raise its own bar: a mean of
    // 0.2 gives 0.42.
    c.threshold = std::max(0.1, 1.8 * scoreMean + 0.06);
    const float floor = static_cast<float>(std::max(0.0008, 0.6 * rmsMean));
    // A zero score can't become a peak, as thresholds are at least 0.1.
    if (cur.RMS < floor || (fluxW < 0.018 && ratio < 0.1)) score = 0;
    c.ms = cur.MS;
    c.score = score;
    rmsMean = 0.95 * rmsMean + 0.05 * cur.RMS;
    scoreMean = 0.965 * scoreMean + 0.035 * score;
  }
}

// Local maxima over two neighbours each side that clear their threshold; of
// equal scores in reach only the earliest counts.
void pickPeaks(const std::vector<rhythmCandidate>& cs, std::vector<uint32_t>& peaks) {
  peaks.clear();
  const size_t n = cs.size();
  for (size_t k = 1; k < n; ++k) {
    const double s = cs[k].score;
    if (!(s >= cs[k].threshold)) continue;
    bool peak = true;
    for (size_t l = k >= 2 ? k - 2 : 0; l <= std::min(k + 2, n - 1) && peak; ++l)
      peak = !(cs[l].score > s) && !(l < k && cs[l].score == s);
    if (peak) peaks.push_back(static_cast<uint32_t>(k));
  }
}

}  // namespace

void buildRhythmChart(std::span<const VisualFrame> frames, bool final, visualRhythmCache& into) {
  std::vector<VisualRhythmNote>& chart = into.chart;
  chart.clear();
  if (frames.size() < 3) return;
  scoreFrames(frames, into.candidates);
  pickPeaks(into.candidates, into.peaks);
  const std::vector<rhythmCandidate>& cs = into.candidates;
  const std::vector<uint32_t>& peaks = into.peaks;
  const double lastMS = frames.back().MS;
  double lastNote = kNever, lastDouble = kNever, avgScore = 0.45;
  size_t c = 0;
  for (size_t k = 0; k < peaks.size(); ++k) {
    const rhythmCandidate& first = cs[peaks[k]];
    if (first.ms - lastNote < kRhythmSpacingMS) continue;
    size_t bestAt = k;
    // Peaks at 1000, 1200 and 1300 ms scoring 0.5, 0.8 and 0.7: the first two form a group, 1200
    // wins, and 1300 then fails the spacing test.
    for (size_t l = k + 1; l < peaks.size() && cs[peaks[l]].ms - first.ms < kRhythmSpacingMS; ++l)
      if (cs[peaks[l]].score > cs[peaks[bestAt]].score) bestAt = l;
    k = bestAt;
    const rhythmCandidate& best = cs[peaks[bestAt]];
    // By then the 280 ms group is complete, with 80 ms to spare. Later peaks are later still, so
    // the loop can stop.
    if (!final && best.ms > lastMS - kRhythmHeldBackMS) break;
    // A score at its threshold gives 0.48, twice the threshold 0.8, and about 3.1 times or more
    // gives 1.
    const double strength =
        visClamp(0.48 + 0.32 * std::log2(std::max(1.0, best.score / best.threshold)), 0.48, 1);
    const int lane = kRhythmLanePattern[c % kRhythmLanePattern.size()];
    chart.push_back({best.ms, lane, strength});
    const int loudQuarters = static_cast<int>(
        std::count_if(best.flux.begin(), best.flux.end(), [](double f) { return f > 0.09; }));
    if (loudQuarters >= 2 && best.score > 0.65 && best.score > 1.45 * avgScore &&
        best.ms - lastDouble >= 1600) {
      // Two lanes away, so the pair never shares a lane; the equal time keeps the chart sorted.
      chart.push_back({best.ms, (lane + 2) % 4, 0.93 * strength});
      lastDouble = best.ms;
    }
    ++c;
    avgScore = 0.75 * avgScore + 0.25 * best.score;
    lastNote = best.ms;
  }
}

std::vector<VisualRhythmNote> buildRhythmChart(std::span<const VisualFrame> frames, bool final) {
  visualRhythmCache cache;
  buildRhythmChart(frames, final, cache);
  // The chart is a member, so returning it without the move would copy it.
  return std::move(cache.chart);
}

VisualRhythmNotes rhythmWindow(std::span<const VisualRhythmNote> chart, double ms, double rate) {
  rate = visClamp(rate, 0.25, 3);
  VisualRhythmNotes out;
  out.MS = ms;
  out.Rate = rate;
  out.Volume = 1;
  const bool thin = rate > kRhythmThinRate;
  // Real time becomes track time: at rate 2 the window runs from 1300 ms behind to 3300 ms ahead.
  const double from = ms - kRhythmBehindMS * rate, to = ms + kRhythmAheadMS * rate;
  size_t start = 0;
  if (!thin)
    start = std::lower_bound(chart.begin(), chart.end(), from,
                             [](const VisualRhythmNote& n, double t) { return n.MS < t; }) -
            chart.begin();
  double kept = kNever;
  for (size_t i = start; i < chart.size() && out.Count < kVisualRhythmNotesMax; ++i) {
    const VisualRhythmNote& n = chart[i];
    if (n.MS > to) break;
    if (thin) {
      // A second note shares its first note's time and survives with it.
      if (n.MS != kept && n.MS - kept < kRhythmSpacingMS * rate) continue;
      kept = n.MS;
    }
    // Tested after thinning, since notes before the window still decide which later ones survive.
    if (n.MS < from) continue;
    out.Items[out.Count++] = n;
  }
  return out;
}

VisualRhythmNotes visualRhythmCache::at(std::span<const VisualFrame> frames, bool done, double ms,
                                        double rate) {
  // Only the count and flag are compared, so a cache must stay with one stream.
  if (frames.size() != count || done != final) {
    buildRhythmChart(frames, done, *this);
    count = frames.size();
    final = done;
  }
  return rhythmWindow(chart, ms, rate);
}

}  // namespace velton
