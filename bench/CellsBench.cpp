/*
 * Measures frames of a still board of cells, built from the layout text below, against the quads
 * of Floor. A layout with content errors is not measured and skips the benchmark.
 */
#include "FrameBench.h"
#include "engine/core/Log.h"
#include "engine/host/Frame.h"
#include "engine/scene/Instantiate.h"

namespace
{
// Columns run from -464 to 464 and rows from -638 to 638 in steps of 116, so the grid is centred.
constexpr std::string_view Cells = R"xml(
<Image sprite="ui/fade" fill="0">
  <Repeat count="12" as="row">
    <Repeat count="9">
      <Image sprite="ui/tile" size="112" pos="$(i * 116 - 464) $(row * 116 - 638)">
        <Text text="$(i + 1)" font-size="76" fill="0"/>
      </Image>
    </Repeat>
  </Repeat>
</Image>)xml";

// To reach: a ratio of at most 1.5, at most 10 draw calls and no allocations.
void StillBoardOf108Cells(benchmark::State& state)
{
    InstantiateText(Cells, nullptr);
    if (const std::vector<std::string> errors = Log::TakeContentErrors(); errors.empty())
        MeasureFrames(state, Baseline::Floor);
    else
        state.SkipWithError(errors.front().c_str());
    ShutDown();
}
} // namespace

BENCHMARK(StillBoardOf108Cells)->Iterations(300)->Unit(benchmark::kMillisecond);
