// Throughput of the hand-over from background tasks to the UI thread: a
// producer thread posts closures while the consumer drains them in batches.
#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <thread>

#include "base/bounded_queue.h"

namespace velton {
namespace {

void BM_BoundedQueueHandOver(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    BoundedQueue<std::function<void()>> q(4096);
    Context ctx = NewContext();
    std::atomic<int> ran{0};
    std::thread producer([&] {
      for (int i = 0; i < n; ++i)
        q.Put([&ran] { ++ran; }, ctx);
    });
    while (ran.load(std::memory_order_relaxed) < n) {
      // A batch as the UI thread runs it: at most 200 without waiting.
      for (int i = 0; i < 200; ++i) {
        auto fn = q.TryGet();
        if (!fn) break;
        (*fn)();
      }
    }
    producer.join();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BoundedQueueHandOver)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();
