/*
 * Runs scripts against the game. Run splits the text into lines, and Execute finds the verb,
 * brings the game to the stage that the verb needs, calls its handler and then looks for content
 * errors. The stage goes from Closed through Opened to Running, and Quit and DoKill take it back
 * to Closed. The options, the time and the seed stay in the driver meanwhile, so the next command
 * that needs the game opens it again from there.
 */
#include "drive/Driver.h"

#include "Moonsum.h"
#include "app/ui/UIManager.h"
#include "drive/DialogSamples.h"
#include "drive/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/StartError.h"
#include "engine/core/Strings.h"
#include "engine/host/Frame.h"
#include "engine/host/GameArea.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Text.h"

namespace
{
constexpr std::string_view DefaultNow = "2025-03-10T14:30:00";
constexpr std::string_view OfflineTime = "time.servers=device:clock";
constexpr float DefaultPatienceSeconds = 30;
} // namespace

// A row of the command table. A row that names no stage needs a running game, and Closed means
// that nothing is started for it. Only the upper limit of arguments is kept here; a missing one is
// noticed when the handler asks for it.
struct Driver::Verb
{
    std::string_view m_Name;
    void (Driver::*m_Run)(const Command&);
    int m_MostArguments;
    Stage m_Needs = Stage::Running;
};

// Called before the stage changes, so an unknown name or a surplus argument fails without starting
// the game.
const Driver::Verb& Driver::VerbOf(const Command& command)
{
    constexpr int Any = std::numeric_limits<int>::max();
    static constexpr Verb Verbs[] = {
        {"options", &Driver::DoOptions, Any, Stage::Closed},
        {"include", &Driver::DoInclude, 1, Stage::Closed},
        {"set", &Driver::DoSet, Any, Stage::Opened},
        {"show", &Driver::DoShow, 1, Stage::Opened},
        {"board", &Driver::DoBoard, Any, Stage::Opened},
        {"deal", &Driver::DoDeal, Any, Stage::Opened},
        {"open", &Driver::DoOpen, 2},
        {"restart", &Driver::DoRestart, 1},
        {"kill", &Driver::DoKill, 0},
        {"wait", &Driver::DoWait, 1},
        {"skip", &Driver::DoSkip, 1},
        {"until", &Driver::DoUntil, 2},
        {"tap", &Driver::DoTap, 2},
        {"reveal", &Driver::DoReveal, 1},
        {"cell", &Driver::DoCell, 2},
        {"down", &Driver::DoDown, 2},
        {"move", &Driver::DoMove, 2},
        {"up", &Driver::DoUp, 0},
        {"drag", &Driver::DoDrag, 5},
        {"type", &Driver::DoType, Any},
        {"focus", &Driver::DoFocus, 1},
        {"play", &Driver::DoPlay, 1},
        {"win", &Driver::DoWin, 1},
        {"monkey", &Driver::DoMonkey, 1},
        {"get", &Driver::DoGet, 1},
        {"expect", &Driver::DoExpect, Any},
        {"see", &Driver::DoSee, Any},
        {"absent", &Driver::DoAbsent, 1},
        {"state", &Driver::DoState, 0},
        {"shot", &Driver::DoShot, 1},
    };

    const auto verb = std::ranges::find(Verbs, command.Name(), &Verb::m_Name);
    if (verb == std::end(Verbs))
        throw DriveError("there is no such command");
    if (command.Count() > verb->m_MostArguments)
        throw DriveError("there are too many arguments");
    return *verb;
}

Driver::Driver(std::function<void(const std::string&)> print)
    : m_Print(std::move(print)), m_Now(*DateTime::Parse(DefaultNow))
{
    m_Options.m_DataFolder = m_Scratch.Path();
}

Driver::~Driver()
{
    // The scratch folder is a member, so it is destroyed after this body and still exists while
    // the game shuts down.
    ShutDown();
}

bool Driver::Configure(const std::vector<std::string>& arguments, std::string* scriptFile)
{
    std::string seed = Strings::ToString(m_Seed);
    std::string now;
    std::vector<LaunchOptions::Extra> extras = {
        {"--seed", "Seeds the random draws", &seed},
        {"--now", Format("The local date and time at the start, such as {0}", DefaultNow), &now}};
    // Only a caller that gives a place for it can name a script; the options command does not.
    if (scriptFile)
        extras.push_back({"script", "A file of commands, or - for standard input", scriptFile});
    if (!m_Options.Parse("moonsum-drive", arguments, extras))
        return false;

    const std::optional<int64_t> number = Strings::ParseLong(seed);
    if (!number)
        throw StartError(Format("--seed {0}: expected a whole number", seed));
    // Left out, the date stays as it is, which after a restart is the time at which the game was
    // closed.
    const std::optional<DateTime> date = now.empty() ? m_Now : DateTime::Parse(now);
    if (!date)
        throw StartError(Format("--now {0}: expected a date such as {1}", now, DefaultNow));
    // Both values are stored only once both have been read, so a bad date does not leave a new
    // seed behind.
    m_Seed = *number;
    m_Now = *date;
    return true;
}

void Driver::RunFile(const std::string& file)
{
    const std::optional<std::string> script = Files::Read(file);
    if (!script)
        throw DriveError(file + " cannot be read");
    Run(*script, file);
}

void Driver::Run(std::string_view script, const std::string& file)
{
    int number = 0;
    for (const std::string& line : Strings::Split(script, '\n'))
    {
        ++number;
        // Set again for each line, because an included file puts its own name here and a later
        // include must start from this file's folder.
        m_File = file;
        try
        {
            Execute(Command(line));
        }
        catch (const std::runtime_error& error)
        {
            // The place is put in front at each level, so an error in an included file reads as
            // the outer file and line followed by the inner ones. Blank lines count too, which
            // keeps the number equal to the one in an editor.
            throw DriveError(Format("{0}:{1}: {2}: {3}", file, number, Strings::Trim(line), error.what()));
        }
    }
}

void Driver::Execute(const Command& command)
{
    // Blank lines and remarks have no name, and do not start the game.
    if (command.Name().empty())
        return;
    const Verb& verb = VerbOf(command);
    if (verb.m_Needs == Stage::Opened)
        Open();
    if (verb.m_Needs == Stage::Running)
        Boot();
    (this->*verb.m_Run)(command);
    FailOnContentErrors();
}

// Prepares all that a game reads at its start, without starting it, so that values can be stored
// first. The reset comes before the clock and the seed are set. The stage changes last, so if
// something throws on the way it is still Closed.
void Driver::Open()
{
    if (m_Stage != Stage::Closed)
        return;
    Globals::Reset();
    Clock::UseVirtual(m_Now);
    Random::Seed(m_Seed);
    LaunchOptions options = m_Options;
    // Added to a copy, since m_Options is used again after each restart and would otherwise gather
    // one more entry each time. It goes in front of the settings from the command line.
    options.m_Settings.insert(options.m_Settings.begin(), std::string(OfflineTime));
    OpenDataFolder(options);
    Log::Open(m_Options.m_DataFolder, Log::Output::File);
    // The screen becomes only the part of the window that the game uses: 1920x1080 gives 810x1080.
    if (m_Options.m_Size)
        World::Instance().SetScreenSize(GameArea::Within(*m_Options.m_Size).m_Size);
    m_Stage = Stage::Opened;
}

void Driver::Boot()
{
    Open();
    // Starts the game once for each opening. After PrepareToShow the stage is Running already, so
    // later commands work on the shown layout and no game starts over it.
    if (std::exchange(m_Stage, Stage::Running) == Stage::Running)
        return;
    StartGame(m_Options);
    RunFrames(1);
}

// The order matters: the game is suspended first, and errors from that are still reported. Then
// the time and a fresh seed are taken while the clock and the generator are still in use, and only
// then is all shut down. The next opening so draws other numbers, but the same ones in each run of
// the script.
void Driver::Quit()
{
    if (m_Stage == Stage::Closed)
        return;
    Suspend("driver");
    FailOnContentErrors();
    m_Now = Clock::Now();
    m_Seed = Random::Generator().Bits();
    ShutDown();
    m_Stage = Stage::Closed;
}

void Driver::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame(FrameSeconds);
}

void Driver::Wait(float seconds)
{
    // Rounded to the nearest frame: 0.1 seconds are 6 frames, and 0.005 seconds are none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    constexpr int FramesBetweenLooks = 3;
    // The condition is looked at before the deadline, so one that holds already costs no frame,
    // and one that comes true in the last frames still counts. Looking every third frame can
    // overrun the deadline by up to two frames or so.
    for (const double deadline = Clock::Time() + seconds; !condition(); RunFrames(FramesBetweenLooks))
        if (Clock::Time() >= deadline)
            return false;
    return true;
}

void Driver::FailOnContentErrors()
{
    if (const std::vector<std::string> errors = Log::TakeContentErrors(); !errors.empty())
        throw DriveError("content error in " + Strings::Join(errors, "\n  and in "));
}

void Driver::DoOptions(const Command& command)
{
    // Open reads the options, the seed and the time, so a change after it would not reach the
    // game.
    if (m_Stage != Stage::Closed)
        throw DriveError("options go at the top, or right after a restart");
    Configure(command.Arguments());
}

void Driver::DoInclude(const Command& command)
{
    // Relative to the file that holds the command, not to the working directory.
    RunFile(Paths::Join(Paths::Parent(m_File), command.Word(0)));
}

void Driver::PrepareToShow()
{
    // Takes the place of StartGame: a layout gets the test resources and the services, but no
    // game. In a running game nothing is added.
    if (std::exchange(m_Stage, Stage::Running) != Stage::Running)
    {
        Resources::AddFolder("test-resources");
        ProvideServices();
    }
}

// A layout that does not exist is not checked for here. It shows up as a content error, which
// Execute throws after the command.
void Driver::DoShow(const Command& command)
{
    PrepareToShow();
    Instantiate(command.Word(0), nullptr);
    RunFrames(2);
}

void Driver::DoOpen(const Command& command)
{
    // The result is not used: after a second the dialog is tried in whatever scene there is.
    WaitUntil([] { return World::Instance().SceneName() != "Boot"; }, 1);
    if (!LayoutExists(command.Word(0)))
        throw DriveError("there is no such layout");
    const std::optional<AnyList> parameters = DialogSamples::For(command.Word(0), command.Rest(1));
    if (!parameters)
        throw DriveError("the dialog has no sample of that name");

    const Ref<UIBase> dialog = UIManager::Instance().ShowUI(command.Word(0), *parameters);
    // An empty reference ends the wait too, since a dialog can be gone before it has finished
    // opening.
    WaitUntil([&] { return !dialog || !dialog->IsOpening(); }, DefaultPatienceSeconds);
    RunFrames(1);
}

void Driver::DoRestart(const Command& command)
{
    // Read before Quit, so that a bad number fails while the game is still open. The game stays
    // closed afterwards until a command needs it.
    const float secondsAway = command.Count() > 0 ? command.Seconds(0) : 0;
    Quit();
    m_Now = m_Now.AddSeconds(secondsAway);
}

// As the system would end it: nothing is told, and what the last frame did not save is lost.
void Driver::DoKill(const Command&)
{
    // Both must be read before the reset below, as in Quit.
    m_Now = Clock::Now();
    m_Seed = Random::Generator().Bits();
    Globals::Reset();
    m_Stage = Stage::Closed;
}

void Driver::DoWait(const Command& command)
{
    Wait(command.Seconds(0));
}

void Driver::DoSkip(const Command& command)
{
    // Runs no frame, unlike wait, so the game meets the whole jump at once in its next frame.
    Clock::Skip(command.Seconds(0));
}

void Driver::DoUntil(const Command& command)
{
    const auto isTappable = [&] {
        // The nodes are searched for anew at each look, so one that is created during the wait
        // counts, and one of several with the name is enough.
        return std::ranges::any_of(Screen::NodesNamed(command.Word(0)), [](const Node* node) {
            // A button that is still on its way in would slip from under the finger.
            const UIBase* dialog = node->GetComponentInParents<UIBase>();
            return !(dialog && dialog->IsOpening()) && Screen::IsTappable(*node);
        });
    };
    if (!WaitUntil(isTappable, command.Count() > 1 ? command.Seconds(1) : DefaultPatienceSeconds))
        throw DriveError("it never became tappable; the screen holds " + Screen::State());
}

// The text is the rest of the line and keeps its inner spaces. As the stage is only Opened, values
// can be stored before the game first reads them.
void Driver::DoSet(const Command& command)
{
    const std::string& key = command.Word(0);
    const std::string& kind = command.Word(1);
    if (kind == "int")
        Store::SetInt(key, command.Integer(2));
    else if (kind == "float")
        Store::SetFloat(key, command.Number(2));
    else if (kind == "text")
        Store::SetString(key, command.Rest(2));
    else
        throw DriveError("expected int, float or text");
}

void Driver::DoGet(const Command& command)
{
    if (m_Print)
        m_Print(Store::Describe(command.Word(0)));
}

void Driver::DoExpect(const Command& command)
{
    // Compared as text, so a number must be written just as Describe gives it.
    if (const std::string stored = Store::Describe(command.Word(0)); stored != command.Rest(1))
        throw DriveError("the stored value is \"" + stored + "\"");
}

void Driver::DoSee(const Command& command)
{
    // One label must hold the whole text; words spread over two labels are not found.
    const auto holdsIt = [&](const Text* text) { return Strings::Contains(text->GetText(), command.Rest(0)); };
    if (!std::ranges::any_of(Screen::Texts(), holdsIt))
        throw DriveError("no label says so; the screen holds " + Screen::State());
}

// Only inactive or missing nodes are absent. One that is covered, masked or fully faded still
// counts as there.
void Driver::DoAbsent(const Command& command)
{
    if (const std::vector<Node*> nodes = Screen::NodesNamed(command.Word(0)); !nodes.empty())
        throw DriveError(nodes.front()->Path() + " is there");
}

void Driver::DoState(const Command&)
{
    if (m_Print)
        m_Print(Screen::State());
}

void Driver::DoShot(const Command& command)
{
    if (!Screenshot::Save(command.Word(0)))
        throw DriveError("the file cannot be written");
}
