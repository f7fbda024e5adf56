/*
 * Plays a crowded board of 30 lines by itself and measures what each frame costs the game's
 * thread. A simulated player acts before each frame, then the frame runs and its quads are listed,
 * and only that second part is timed. The times are sorted at the end for the median and the slow
 * end, and the highest number of batches seen is kept as the draw calls.
 */
#include "Moonsum.h"
#include "app/storage/PlayerDataModule.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/host/Frame.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "support/BoardStage.h"
#include "support/DrawnBoard.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace
{
constexpr Vec2Int Screen{540, 960};
constexpr float FrameSeconds = 1.0f / 60;
constexpr int FramesBetweenTaps = 12;
constexpr int FramesBetweenRockets = 400;

// Five lines with every kind of obstacle, closer together than any level has them.
constexpr std::string_view CrowdedLines =
    "1g 9g 2b 8b 3p 7p 4f 6 5A / 2i 8ii Y9 3g 7o 4o B9 6l 4d / 5g 5g 1o 9~ S 2g 8g P 3 /"
    "G9 4 6g 7iii 3 L 1f 9g 2O / 8 2g 3o 7g 5l 5 6b 4b 1X";

std::unique_ptr<ArcadeCollectHistory> CrowdedBoard()
{
    // The first line is swapped for one with marks of its own, and the rest of the first block is
    // kept from its first slash on. That block and five whole ones of five lines each make the 30
    // lines.
    std::string drawing = "1* 9 2 8 3! 7 4 6 5? / " + std::string(CrowdedLines.substr(CrowdedLines.find('/') + 1));
    for (int block = 1; block < 6; ++block)
        drawing += " / " + std::string(CrowdedLines);
    DrawnBoard board(drawing);
    board.m_Level.fireFlyDic = {{FireFlyType::Common, 9}, {FireFlyType::Ice, 9}, {FireFlyType::SuperIce, 9}};
    return board.Start();
}

// A quick player: two or three pairs a second, and now and then a rocket.
class Player
{
public:
    void Act(BoardStage& stage)
    {
        const ArcadeCollectBoard& board = stage.Board();
        // The rocket comes on frames 400, 800 and so on, whether or not a tap is due.
        if (++m_Frame % FramesBetweenRockets == 0)
            stage.UseProp(PropType::Rocket);
        // A press is let go one frame later, so a tap on frame 12 ends on frame 13. This stands
        // before the early return, or the pointer would stay down until the next tap.
        if (Pointer::IsDown())
            Pointer::Release(Pointer::Position());
        if (m_Frame % FramesBetweenTaps != 0 || board.IsInProp())
            return;

        // With one cell already picked, its partner is sought; otherwise a new pair is, and its
        // first cell is taken. Next is null when there is neither.
        const CellData* first = board.FirstCell();
        const std::optional<CellDataPair> pair = first ? std::nullopt : board.FindCellDataPair();
        const CellData* next = pair ? pair->first : (first ? stage.Rules().CheckCellDataPair(*first) : nullptr);
        // A cell on a line that is not shown can't be pressed, so this turn only scrolls towards
        // it and a later turn presses it.
        if (const CellItem* view = board.GetCellItem(next); view && !board.GetShowIndex().Contains(next->m_Pos.line))
            board.GetScrollRect().SetScrollPos(stage.Rules().GetLineShowIndex(next->m_Pos.line) - 4, 0.15f);
        else if (view)
            Pointer::Press(World::Instance().CanvasToScreen(view->CanvasBounds().Centre()));
    }

private:
    int m_Frame = 0;
};

double ThreadMilliseconds()
{
    timespec now{};
    // Counts only the processor time of this thread, so waiting and the work of other threads are
    // left out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

// The game's own work is a frame and its list of quads, without the graphics driver's drawing of those.
void MeasurePlay(benchmark::State& state, BoardStage& stage)
{
    World::Instance().SetScreenSize(Screen);
    const OffscreenWindow window(Screen);
    Player player;
    std::vector<double> times;
    size_t mostDrawCalls = 0;
    for (auto _ : state)
    {
        // A finished game is replaced before the clock is read, so the restart is not in the
        // reported times.
        if (stage.Board().GetGameState() != GameState::Start)
            stage.Restart();
        player.Act(stage);

        const double start = ThreadMilliseconds();
        RunFrame(FrameSeconds);
        Global<Atlas>().BeginFrame();
        mostDrawCalls = std::max(mostDrawCalls, Global<Canvas>().Paint(Screen).Batches().size());
        times.push_back(ThreadMilliseconds() - start);
    }

    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    // With 3600 frames this is entry 3564 of the sorted times, which leaves 35 frames after it.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["pairs"] = stage.m_Reports.pairs;
}

// To reach: under 1 ms in 99% of the frames, and at most 40 draw calls.
void PlayOnACrowdedBoardOf30Lines(benchmark::State& state)
{
    Clock::UseVirtual(*DateTime::Parse("2025-03-10T14:30:00"));
    Resources::AddFolder("test-resources");
    ProvideServices();
    PlayerDataModule::Instance().SetLevelIndex(0, BoardStage::LevelWithoutGuide);
    BoardStage& stage = BoardStage::Get();
    stage.Load(CrowdedBoard);
    MeasurePlay(state, stage);
    if (const std::vector<std::string> errors = Log::TakeContentErrors(); !errors.empty())
        state.SkipWithError(errors.front().c_str());
    ShutDown();
}
} // namespace

BENCHMARK(PlayOnACrowdedBoardOf30Lines)->Iterations(3600)->Unit(benchmark::kMillisecond);
