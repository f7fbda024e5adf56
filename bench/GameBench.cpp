#include "FrameBench.h"
#include "app/core/SceneController.h"
#include "app/definitions/GameEnums.h"
#include "app/ui/UIManager.h"
#include "drive/DialogSamples.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/scene/World.h"

#include <ctime>

namespace
{
// Scripts name their preludes from tests/play.
std::string ScriptFolder()
{
    return Paths::Join(Paths::ExecutableFolder(), "test-resources/../play/bench");
}

// A veteran player at the last stage, whose levels hold the most kinds of goal at once.
constexpr std::string_view LastStage = "include setup/veteran.play\n"
                                       "set UnlockedStageIndex int 39\nset CurrentStageIndex int 39\n"
                                       "set UnlockedLevelIndex int 45\nset ArcadeLevelIndex_39 int 45\n";

// To reach: a ratio of at most 2.5 to the bare window.
void HomeFrame(benchmark::State& state)
{
    Driver driver;
    driver.Run("include setup/veteran.play\nwait 3", ScriptFolder());
    MeasureFrames(state, Baseline::BareWindow);
    driver.Quit();
}

// To reach: a ratio of at most 2.5 to the bare window.
void BusiestBoardFrame(benchmark::State& state)
{
    Driver driver;
    driver.Run(std::string(LastStage) + "play 0\nwait 2", ScriptFolder());
    MeasureFrames(state, Baseline::BareWindow);
    driver.Quit();
}

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsOfFrame(Driver& driver)
{
    const double start = ThreadMilliseconds();
    driver.RunFrames(1);
    return ThreadMilliseconds() - start;
}

// Every layout that opens by its path: those of dialogs, but for the toast, which UIManager::ShowMessage shows.
std::vector<std::string> DialogPaths()
{
    std::vector<std::string> paths;
    for (const std::string_view kind : {"Dialog", "Panel"})
    {
        const std::string folder = Paths::Join(Paths::ResourceFolders().front(), Paths::Join("layouts/Prefab", kind));
        for (const std::string& file : Files::List(folder))
        {
            const std::string layout = Files::Read(Paths::Join(folder, file)).value_or("");
            if (file.ends_with(".xml") && layout.find("<Dialog class=") != std::string::npos &&
                layout.find("class=\"MessagePanel\"") == std::string::npos)
                paths.push_back(Paths::Join(Paths::Join("Prefab", kind), Paths::Stem(file)));
        }
    }
    std::ranges::sort(paths);
    return paths;
}

// The game's own work, on its thread, from the call that opens a dialog to the end of the frame that first lays it
// out. To reach: at most 16 ms for every dialog and panel.
void OpenEveryDialog(benchmark::State& state)
{
    Driver driver;
    driver.Run("include setup/veteran.play\nwait 3", ScriptFolder());
    double slowest = 0;
    double slowestFrame = 0;
    double total = 0;
    std::string slowestPath;
    const std::vector<std::string> paths = DialogPaths();
    for (auto _ : state)
    {
        for (const std::string& path : paths)
        {
            const AnyList parameters = DialogSamples::For(path, "").value_or(AnyList());
            const double start = ThreadMilliseconds();
            const Ref<UIBase> dialog = UIManager::Instance().ShowUI(path, parameters);
            driver.RunFrames(1);
            const double spent = ThreadMilliseconds() - start;
            total += spent;
            if (spent > slowest)
                std::tie(slowest, slowestPath) = std::tuple(spent, path);
            while (dialog && dialog->IsOpening())
                slowestFrame = std::max(slowestFrame, MillisecondsOfFrame(driver));
            UIManager::Instance().CloseAllUI();
            driver.Wait(1);
        }
    }
    state.counters["dialogs"] = static_cast<double>(paths.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_opening_frame_ms"] = slowestFrame;
    state.counters["mean_ms"] = total / static_cast<double>(paths.size() * state.iterations());
    state.SetLabel(slowestPath);
    driver.Quit();
}
// The game's own work, on its thread, from the call that changes the scene to the end of the new scene's first frame.
// To reach: at most 16 ms for every scene.
void LoadEveryScene(benchmark::State& state)
{
    Driver driver;
    driver.Run("include setup/veteran.play\nwait 3", ScriptFolder());
    double slowest = 0;
    GameScene slowestScene = GameScene::Home;
    for (auto _ : state)
    {
        for (const GameScene scene : {GameScene::ArcadeGame, GameScene::TenRush, GameScene::FirstGame, GameScene::Home})
        {
            const double start = ThreadMilliseconds();
            SceneController::Instance().LoadScene(scene);
            const std::string& name = EnumName(scene);
            while (World::Instance().SceneName() != name)
                driver.RunFrames(1);
            driver.RunFrames(1);
            if (const double spent = ThreadMilliseconds() - start; spent > slowest)
                std::tie(slowest, slowestScene) = std::tuple(spent, scene);
            driver.Wait(2);
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.SetLabel(EnumName(slowestScene));
    driver.Quit();
}
} // namespace

BENCHMARK(HomeFrame)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BusiestBoardFrame)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenEveryDialog)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadEveryScene)->Iterations(1)->Unit(benchmark::kMillisecond);
