/*
 * Operates the level editor through its buttons and checks the block files that it writes. Scripts
 * draw on the grid and save, and the tests then compare the file's text, reopen it or build a
 * level from it. Files put in place beforehand stand for blocks from elsewhere, broken ones and a
 * failing save, none of which may cost existing data.
 */
#include "devtools/editor/BlockFolder.h"
#include "devtools/editor/LevelController.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "puzzle/levels/ArcadeLevel.h"
#include "support/GameTest.h"

namespace
{
class LevelEditorTest : public GameTest
{
protected:
    void SetUp() override { Play("options --editor\nset Language text en"); }

    static std::string FileOf(int id) { return Format("{0}/level_{1}.txt", LevelController::GetFilePath(), id); }
    // A file that cannot be read gives "none", which differs from an empty file.
    static std::string Saved(int id) { return Files::Read(FileOf(id)).value_or("none"); }

    // The wait lets the screen settle from the step before.
    void Press(std::string_view button) { Play(Format("wait 0.4\ntap {0}", button)); }
    void Paint(std::string_view kind, int cell)
    {
        Play(Format("tap ItemTypeDDown\ntap List/{0}\ntap Cell{1}", kind, cell));
    }
};
} // namespace

TEST_F(LevelEditorTest, ADrawnBlockIsSavedReopenedAndBuiltIntoALevel)
{
    Press("AddLevel");
    Paint("Special", 0);
    Paint("Ice", 0);
    Paint("Stone", 10);
    Paint("Ice", 10); // Only grass keeps a second kind.
    Paint("Leaf", 11);
    Paint("Box", 13);
    Paint("Planet", 5);
    Paint("Planet", 5); // Its own kind wipes a cell.
    Press("DeleteLine");
    Press("SaveLevel");
    // Cells are numbered nine to a line and saved as column, line and kind. Cell 13 is 9 + 4, so
    // the Box becomes [4,1,7]. Cell 0 has two entries because it holds grass.
    const std::string drawn = R"({"id":0,"line":2,"difficulty":1,"typeList":[2,4,1,7,6],)"
                              R"("cellList":[[0,0,2],[0,0,4],[1,1,1],[2,1,6],[4,1,7]]})";
    EXPECT_EQ(Saved(0), drawn);

    Play("restart\nwait 0.1\nsee 1,2,4,6,7\ntap Block0");
    Press("SaveLevel");
    EXPECT_EQ(Saved(0), drawn);

    const LevelBlock block = BlockFolder::Parse(Saved(0)).value();
    const ArcadeLevel level(20, LevelType{}, block.line, 0, {block}, {GoalType::Grass}, std::nullopt);
    EXPECT_EQ(level.stoneList, (std::vector<CellPos>{{1, 1}}));
    EXPECT_EQ(level.cellPosDic.begin()->second, (std::vector<CellPos>{{0, 0}}));
}

TEST_F(LevelEditorTest, OtherFilesAndUnknownKindsComeToNoHarm)
{
    // Kind 42 is unknown to the editor but has to survive opening and saving.
    const std::string foreign = R"({"id":1,"line":1,"difficulty":3,"typeList":[1],"cellList":[[0,0,1],[3,0,42]]})";
    Files::Write(FileOf(0), R"({"line":1,"cellList":[[0,5,1]]})");
    Files::Write(FileOf(1), foreign);
    Files::Write(FileOf(3), "beyond the gap");
    Play("wait 0.1\nsee Cannot read level_0.txt\nabsent Block3\ntap Block1");
    Press("SaveLevel");
    EXPECT_EQ(Saved(1), foreign);

    // Ids 0, 1 and 3 are taken. The first new block fills the gap at 2, and the second must skip 3
    // and become 4.
    for (int i = 0; i < 2; ++i)
    {
        Press("AddLevel");
        Press("SaveLevel");
    }
    EXPECT_EQ(Saved(3), "beyond the gap");
    EXPECT_TRUE(BlockFolder::Parse(Saved(2)));
    EXPECT_TRUE(BlockFolder::Parse(Saved(4)));
}

TEST_F(LevelEditorTest, WhatCannotBeDoneIsReportedAndTheGridStays)
{
    Press("AddLevel");
    // A new block has fewer than four lines, so the last press at the latest is refused.
    for (int i = 0; i < 4; ++i)
        Press("DeleteLine");
    Play("wait 0.3\nsee no line left");

    Press("AddLine");
    // A folder at the file's path makes the save fail.
    Files::MakeFolder(FileOf(0));
    Press("SaveLevel");
    Play("wait 0.3\nsee could not be saved\nabsent ListContainer\ntap Cell8");
}
