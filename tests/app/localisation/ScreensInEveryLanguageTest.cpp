#include "app/localisation/LanguageController.h"
#include "app/ui/UIBase.h"
#include "app/ui/UIManager.h"
#include "drive/DialogSamples.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <span>

// Every screen that the scripts of tests/play reach, and every dialog with each of its samples, in every language:
// no label may be cut off, lack a glyph or be drawn too small to read.
namespace
{
namespace fs = std::filesystem;

// Scripts for the tools of development, which are not translated.
constexpr std::string_view UntranslatedFolders[] = {"setup", "devtools"};
constexpr std::string_view UntranslatedDialogs[] = {"GameCheatDialog", "ZCheatDialog", "WinningStreakDialogDebug"};
// A piece of a panel, and the toast, which opens by its own call.
constexpr std::string_view NoDialogs[] = {"ExploreItem", "MessagePanel"};

bool IsOneOf(std::span<const std::string_view> list, std::string_view item)
{
    return std::ranges::find(list, item) != list.end();
}

fs::path PlayFolder()
{
    return fs::path(Paths::ExecutableFolder()) / "test-resources/../play";
}

struct ScriptLine
{
    std::string m_Text;
    std::string m_Where;
};

std::string VerbOf(std::string_view line)
{
    return std::string(line.substr(0, line.find(' ')));
}

// The script with its includes laid in, so that the language can be chosen before the game boots.
void ReadScript(const fs::path& file, std::vector<ScriptLine>& lines)
{
    std::ifstream in(file);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
    {
        text = Strings::Trim(text);
        if (VerbOf(text) == "include")
            ReadScript(file.parent_path() / text.substr(text.find(' ') + 1), lines);
        else if (!text.empty() && !text.starts_with('#'))
            lines.push_back({text, Format("{0}:{1}", fs::relative(file, PlayFolder()).string(), number)});
    }
}

// Lines that read English texts, or expect English to be chosen.
bool IsEnglishOnly(std::string_view line)
{
    return VerbOf(line) == "see" || line.starts_with("expect Language ");
}

// Commands that run before the game boots.
bool PreparesTheStart(std::string_view line)
{
    constexpr std::string_view Verbs[] = {"options", "set", "show", "board", "deal"};
    return IsOneOf(Verbs, VerbOf(line));
}

// After these the screen is still, and worth a look.
bool SettlesTheScreen(std::string_view line)
{
    constexpr std::string_view Verbs[] = {"tap", "until", "wait", "play", "win", "cell", "open", "reveal", "drag"};
    return IsOneOf(Verbs, VerbOf(line));
}

std::vector<std::string> PlayerScripts()
{
    std::vector<std::string> scripts;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PlayFolder()))
    {
        const std::string folder = entry.path().parent_path().filename().string();
        if (entry.path().extension() == ".play" && !IsOneOf(UntranslatedFolders, folder))
            scripts.push_back(fs::relative(entry.path(), PlayFolder()).string());
    }
    std::ranges::sort(scripts);
    return scripts;
}

std::string CodeOf(LanguageType type)
{
    for (const Language& language : Localization::Languages())
        if (language.m_Name == LanguageController::GetLanguage(type))
            return language.m_Code;
    return {};
}

// The dialog's labels that show, also those of its lists that are scrolled out of sight.
std::vector<Text*> TextsOf(const Node& dialog)
{
    std::vector<Text*> texts = dialog.GetComponentsInChildren<Text>();
    std::erase_if(texts, [](const Text* text) {
        float alpha = text->Alpha();
        for (const Node* node = &text->GetNode(); node; node = node->Parent())
            alpha *= node->Alpha();
        return !text->IsLive() || text->GetText().empty() || alpha <= 0.01f;
    });
    return texts;
}

class ScreensSoak : public testing::TestWithParam<LanguageType>
{
protected:
    void SetUp() override
    {
        m_Code = CodeOf(GetParam());
        ASSERT_FALSE(m_Code.empty());
    }

    void TearDown() override { m_Driver->Quit(); }

    void Play(std::string_view script) { m_Driver->Run(script, (PlayFolder() / "test").string()); }

    // Runs the script a line at a time, in this language and with its English `see` lines left out, and looks at the
    // screen after each line that lets it settle.
    void Tour(const std::string& script)
    {
        std::vector<ScriptLine> lines;
        ReadScript(PlayFolder() / script, lines);
        const auto boot =
            std::ranges::find_if_not(lines, [](const ScriptLine& line) { return PreparesTheStart(line.m_Text); });
        lines.insert(boot, {Format("set Language text {0}", m_Code), script});

        // Each script starts from nothing, on its own date.
        m_Driver.emplace();
        bool chosen = false;
        for (const ScriptLine& line : lines)
        {
            if (IsEnglishOnly(line.m_Text))
                continue;
            try
            {
                Play(line.m_Text);
            }
            catch (const std::exception& error)
            {
                FAIL() << m_Code << ", " << line.m_Where << ": " << error.what();
            }
            if (!SettlesTheScreen(line.m_Text))
                continue;
            if (!std::exchange(chosen, true))
            {
                ASSERT_EQ(Localization::Current().m_Code, m_Code) << line.m_Where;
            }
            Look(line.m_Where);
        }
        m_Driver->Quit();
    }

    void Look(const std::string& where, const std::vector<Text*>& texts = Screen::Texts())
    {
        for (const Text* text : texts)
        {
            if (text->IsClipped() && m_Reported.insert(text->GetNode().Path() + text->GetText()).second)
                ADD_FAILURE() << Format("{0}, {1}, after {2}: {3} is clipped: \"{4}\"", m_Code, ScreenName(), where,
                                        text->GetNode().Path(), text->GetText());
            // Under this size a text is hard to read on a phone, whatever its box or the scale of its node.
            constexpr float LeastSize = 30;
            const float size = text->DrawnSize();
            if (size < LeastSize - 0.05f && !IsMoving(*text) &&
                m_Reported.insert(text->GetNode().Path() + "small").second)
                ADD_FAILURE() << Format("{0}, {1}, after {2}: {3} is drawn at {4:F1}: \"{5}\"", m_Code, ScreenName(),
                                        where, text->GetNode().Path(), size, text->GetText());
        }
    }

    // A label that grows into place, or flies off, is measured once it stands still.
    static bool IsMoving(const Text& text)
    {
        for (const Node* node = &text.GetNode(); node; node = node->Parent())
            if (node->IsTweening())
                return true;
        return false;
    }

    static std::string ScreenName()
    {
        return Format("{0} {1}", World::Instance().SceneName(), Strings::Join(Screen::Dialogs(), " "));
    }

    std::optional<Driver> m_Driver{std::in_place};
    std::string m_Code;
    std::set<std::string> m_Reported;
};
} // namespace

TEST_P(ScreensSoak, NothingIsClippedOnAnyScreenThePlayScriptsReach)
{
    for (const std::string& script : PlayerScripts())
    {
        SCOPED_TRACE(script);
        Tour(script);
    }
}

TEST_P(ScreensSoak, NothingIsClippedInAnyDialogWithAnyOfItsSamples)
{
    Play(Format("include setup/veteran.play\nset Language text {0}\nuntil Home/m_PlayBtn", m_Code));
    for (const std::string_view folder : {"layouts/Prefab/Dialog", "layouts/Prefab/Panel"})
        for (const std::string& file : Resources::List(folder))
        {
            const std::string name = fs::path(file).stem().string();
            if (IsOneOf(UntranslatedDialogs, name) || IsOneOf(NoDialogs, name))
                continue;
            const std::string path =
                fs::path(file).replace_extension().string().substr(std::string_view("layouts/").size());
            for (const std::string_view sample : DialogSamples::NamesFor(path))
            {
                Play(Format("open {0} {1}\nwait 0.5", path, sample));
                Look(Format("open {0} {1}", path, sample));
                if (const UIBase* dialog = UIManager::Instance().GetUI(path))
                    Look(Format("open {0} {1}, in its lists", path, sample), TextsOf(dialog->GetNode()));
                UIManager::Instance().CloseAllUI();
                Play("wait 1");
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreensSoak, testing::ValuesIn(EnumValues<LanguageType>()),
                         [](const testing::TestParamInfo<LanguageType>& info) { return EnumName(info.param); });
