/*
 * Reads stage plans, in which each paragraph is one stage. A line with a colon gives lists of
 * goals from a start level on, and a line without one gives the levels from which obstacles
 * appear. Words become numbers or enum values through ReadLevel and ReadKind, which throw with the
 * line's place if a word does not fit.
 */
#include "StageSource.h"

#include "SourceFile.h"
#include "engine/core/Strings.h"
#include "puzzle/model/Lists.h"

namespace
{
std::vector<std::string> WordsOf(std::string_view text)
{
    return Strings::Split(text, ' ', Strings::Empties::Drop);
}

int ReadLevel(const std::string& word, const SourceLine& line)
{
    // The fallback of -1 sends words that are no number down the same path as negative ones.
    const int level = Strings::ParseInt(word).value_or(-1);
    if (level < 0)
        line.Fail(Format("'{0}' is not a level's index", word));
    return level;
}

template <class Kind>
Kind ReadKind(const std::string& word, const SourceLine& line)
{
    if (const std::optional<Kind> kind = ParseEnum<Kind>(word))
        return *kind;
    line.Fail(Format("'{0}' is not one of {1}", word, Strings::Join(EnumValues<Kind>(), ", ")));
}

// "10: Grass Elf, Bubble"
void ReadGoalLists(ArcadeStage& stage, const SourceLine& line, size_t colon)
{
    const int start = ReadLevel(line.m_Text.substr(0, colon), line);
    // The last key is the highest so far. An equal start is refused as well, so a later line
    // cannot add to the lists of an earlier one.
    if (!stage.goalConfig.empty() && start <= stage.goalConfig.rbegin()->first)
        line.Fail("the start levels must rise");

    for (const std::string& list : Strings::Split(line.m_Text.substr(colon + 1), ','))
    {
        // Each part between commas becomes a list of its own. "10: Grass Elf, Bubble" stores two
        // lists under 10, one with Grass and Elf and one with Bubble, while goalList collects all
        // three without repeats.
        GoalList& goals = stage.goalConfig[start].emplace_back();
        for (const std::string& word : WordsOf(list))
        {
            goals.push_back(ReadKind<GoalType>(word, line));
            if (!Lists::Contains(stage.goalList, goals.back()))
                stage.goalList.push_back(goals.back());
        }
        // Catches a part that holds only blanks, as in "Grass, , Elf".
        if (goals.empty())
            line.Fail("a level needs a goal");
    }
}

// "Stone from 12, Ice from 30"
void ReadObstacles(ArcadeStage& stage, const SourceLine& line)
{
    for (const std::string& obstacle : Strings::Split(line.m_Text, ','))
    {
        const std::vector<std::string> words = WordsOf(obstacle);
        // Any line without a colon ends up here, even a goal line that lacks it, so the complaint
        // names both forms. The size is tested first, since words[1] need not exist.
        if (words.size() != 3 || words[1] != "from")
            line.Fail("expected 'LEVEL: GOALS, GOALS' or 'OBSTACLE from LEVEL'");
        // If an obstacle is named twice, the later level replaces the earlier one.
        stage.obstacleConfig[ReadKind<ObstacleType>(words.front(), line)] = ReadLevel(words.back(), line);
    }
}

ArcadeStage ReadStage(const Paragraph& plan, int id)
{
    ArcadeStage stage;
    stage.id = id;
    for (const SourceLine& line : plan)
    {
        if (const size_t colon = line.m_Text.find(':'); colon != std::string::npos)
            ReadGoalLists(stage, line, colon);
        else
            ReadObstacles(stage, line);
    }
    // front() is valid because ReadParagraphs drops empty paragraphs.
    if (!stage.goalConfig.contains(0))
        plan.front().Fail("the stage has no goals for level 0");
    return stage;
}
} // namespace

std::vector<ArcadeStage> ReadStages(const std::string& path)
{
    std::vector<ArcadeStage> stages;
    // The id is the number of stages read before this one, so it follows the order in the file,
    // from 0.
    for (const Paragraph& plan : ReadParagraphs(path))
        stages.push_back(ReadStage(plan, std::ssize(stages)));
    if (stages.empty())
        SourceLine{"", path}.Fail("the file has no stage");
    return stages;
}
