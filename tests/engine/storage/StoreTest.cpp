/*
 * Saves values to a store on disk, drops the state in memory, opens the store again and checks
 * what came back. Restart plays the new start of the game, so a value read after it came from the
 * file. Trouble is collected through TakeProblem. The harder cases are made with the system
 * itself: a file size limit, file rights, and a child process that is killed while it writes.
 */
#include "engine/storage/Store.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/StartError.h"
#include "engine/storage/StoreFile.h"
#include "support/GlobalsTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

namespace
{
// Root may write anywhere, so tests of file rights run as somebody else.
class OrdinaryUser
{
public:
    // The saved user id stays 0, which is what lets the destructor become root again. If the
    // switch fails, m_WasRoot is false and the test must check getuid itself.
    OrdinaryUser() { m_WasRoot = getuid() == 0 && setresuid(Nobody, Nobody, 0) == 0; }
    ~OrdinaryUser() { EXPECT_TRUE(!m_WasRoot || setresuid(0, 0, 0) == 0); }

private:
    static constexpr uid_t Nobody = 65534;

    bool m_WasRoot;
};

// Plays a full disk by capping the files of the whole process at 64 << 10 = 65,536 bytes. Only the
// soft limit is lowered, as an ordinary process could not raise the hard one again.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit limit{64 << 10, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before{};
};
} // namespace

class StoreTest : public GlobalsTest
{
protected:
    StoreTest() { Restart(); }

    // The virtual clock goes back to the same moment each time, and tests move it on with
    // Clock::Skip. m_Folder is read at the call, so a test may point it elsewhere first.
    void Restart()
    {
        Globals::Reset();
        Clock::UseVirtual({2025, 3, 10});
        Store::Open(m_Folder);
    }

    // There is no Commit here: the tests rely on Close to write what is pending.
    void SaveCoinsAndQuit(int coins)
    {
        Store::SetInt("coins", coins);
        Store::Close();
    }

    // The order of these three matters, as each is initialised from the one before it.
    TempFolder m_Temp;
    std::string m_Folder = m_Temp.Path() + "/odd ?name%20#";
    std::string m_File = m_Folder + "/prefs.db";
};

TEST_F(StoreTest, CommittedValuesKeepTheirKindsOverARestart)
{
    // Two digits, a zero byte and a two-byte letter make 5. Without the length the string would
    // end at the zero.
    const std::string text("12\0é", 5);
    Store::SetInt("int", -5);
    Store::SetFloat("float", 2);
    Store::SetString("text", text);
    Store::SetString("digits", "7");
    Store::SetInt("gone", 1);
    Store::Commit();
    // The key is already in the file, so this deletion has to reach the file too.
    Store::DeleteKey("gone");
    Store::Commit();
    Store::SetInt("uncommitted", 1);
    Restart();

    EXPECT_THAT(Store::Keys(), ElementsAre("digits", "float", "int", "text"));
    EXPECT_EQ(Store::GetInt("int"), -5);
    EXPECT_EQ(Store::GetFloat("float"), 2);
    EXPECT_EQ(Store::GetString("text"), text);
    // A value of another kind is not converted: the default of 9 comes back, not 7.
    EXPECT_EQ(Store::GetInt("digits", 9), 9);
    EXPECT_EQ(Store::GetInt("float", 9), 9);

    Store::DeleteAll();
    SaveCoinsAndQuit(1);
    Restart();
    EXPECT_THAT(Store::Keys(), ElementsAre("coins"));
}

TEST_F(StoreTest, WhatIsSetBeforeOpeningIsLaidOverTheFile)
{
    Store::SetInt("level", 3);
    Store::SetInt("gone", 1);
    SaveCoinsAndQuit(1);
    Globals::Reset();
    Store::SetInt("coins", 2);
    // Nothing is loaded yet, so the deletion must be remembered until the file is opened.
    Store::DeleteKey("gone");
    Store::Open(m_Folder);
    Store::Commit();
    Restart();

    EXPECT_THAT(Store::Keys(), ElementsAre("coins", "level"));
    EXPECT_EQ(Store::GetInt("coins"), 2);
}

TEST_F(StoreTest, ASecondCopyIsRefusedUntilTheFirstCloses)
{
    EXPECT_THAT([&] { StoreFile second(m_Folder); }, ThrowsMessage<StartError>(HasSubstr("already running")));
    Store::Close();
    EXPECT_NO_THROW(StoreFile second(m_Folder));
}

TEST_F(StoreTest, EachDamagedFileIsKeptAsItWasAndThePlayerIsTold)
{
    // Makes the file long enough for the third case, which overwrites the bytes from 4096 to 8191.
    Store::SetString("board", std::string(20'000, 'x'));
    SaveCoinsAndQuit(1);
    const std::string sound = *Files::Read(m_File);
    // The order counts: copies kept by earlier cases stay in the folder, so the suffix grows by
    // one each time.
    const std::pair<const char*, std::string> cases[] = {
        {".damaged", "not a database"},
        {".damaged-2", sound.substr(0, sound.size() / 2)},
        {".damaged-3", std::string(sound).replace(4096, 4096, 4096, '?')},
    };
    for (const auto& [suffix, damaged] : cases)
    {
        // The store is closed at this point in each round, by one of the two calls of
        // SaveCoinsAndQuit.
        Files::Write(m_File, damaged);
        Restart();
        EXPECT_EQ(Store::TakeProblem(), StoreProblem::Damaged) << suffix;
        EXPECT_THAT(Store::Keys(), IsEmpty());
        SaveCoinsAndQuit(2);
        EXPECT_EQ(Store::TakeProblem(), std::nullopt);
        EXPECT_EQ(Files::Read(m_File + suffix), damaged);
    }
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndTheWritesAreRetried)
{
    Store::SetInt("coins", 1);
    Store::Commit();
    {
        const FullDisk full;
        Store::SetInt("coins", 2);
        // 200,000 bytes cannot fit under the cap of 65,536, so the commit has to fail.
        Store::SetString("board", std::string(200'000, 'x'));
        Store::Commit();
        EXPECT_EQ(Store::TakeProblem(), StoreProblem::WriteFailed);
        Clock::Skip(10);
        Store::Commit();
        // The disk is still full, but the same trouble is not reported a second time.
        EXPECT_EQ(Store::TakeProblem(), std::nullopt);
        EXPECT_TRUE(Store::HasUnsavedChanges());
    }
    Clock::Skip(10);
    Store::Commit();
    Restart();
    EXPECT_EQ(Store::GetInt("coins"), 2);
}

TEST_F(StoreTest, AReadOnlyStoreIsPlayedFromAndSavedOnceItCanBe)
{
    const OrdinaryUser user;
    ASSERT_NE(getuid(), 0) << "file rights do not bind root: run as an ordinary user, or as root that may become one";
    // Made after the change of user, so that the folder belongs to that user, and removed before
    // the change back.
    const TempFolder folder;
    m_Folder = folder.Path();
    for (const std::string& path : {m_Folder, m_Folder + "/prefs.db"})
    {
        Restart();
        SaveCoinsAndQuit(1);
        // The owner may still read and enter, but not write.
        chmod(path.c_str(), 0500);
        Restart();
        EXPECT_EQ(Store::GetInt("coins"), 1) << path;
        Store::SetInt("coins", 2);
        Store::Commit();
        EXPECT_EQ(Store::TakeProblem(), StoreProblem::WriteFailed) << path;

        chmod(path.c_str(), 0700);
        Clock::Skip(10);
        // The value is not set again: the failed write must still be pending.
        Store::Commit();
        Restart();
        EXPECT_EQ(Store::GetInt("coins"), 2) << path;
    }

    Store::Close();
    // An unreadable file stops the start, unlike a damaged one, which is set aside for an empty
    // store.
    chmod((m_Folder + "/prefs.db").c_str(), 0);
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StartError>(HasSubstr("Cannot read")));
}

namespace
{
constexpr int KeysPerFrame = 20;

// Every value of a frame tells which frame wrote it.
std::string FrameValue(int frame)
{
    return Format("{0}{1}", frame, std::string(500, 'x'));
}

// Runs in the child process and must not return, or the child would go on with the tests of its
// parent.
[[noreturn]] void PlayUntilKilled(const std::string& folder, int startedPipe)
{
    // Tells the parent that the child is running. It comes before Open, so a kill may strike
    // during the opening as well.
    close(startedPipe);
    Store::Open(folder);
    for (int frame = Store::GetInt("frame") + 1;; ++frame)
    {
        Store::SetInt("frame", frame);
        for (int key = 0; key < KeysPerFrame; ++key)
            Store::SetString(Format("key{0}", key), FrameValue(frame));
        // One commit covers the frame number and its 20 keys, so they must reach the file together
        // or not at all.
        Store::Commit();
    }
}
} // namespace

TEST_F(StoreTest, AKillAtAnyMomentLeavesAWholeFrame)
{
    RandomGenerator moments(7);
    int lastFrame = 0;
    for (int round = 0; round < 40 || lastFrame == 0; ++round)
    {
        ASSERT_LT(round, 1000) << "no frame was ever saved";
        // Lets go of the parent's store, which would otherwise keep the child from opening the
        // folder.
        Globals::Reset();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            PlayUntilKilled(m_Folder, started[1]);
        // The read below ends only when both copies of the write end are closed, this one and the
        // child's.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The longest wait grows from about 1 ms in the first round to about 40 ms in the
        // fortieth, so kills fall both early and late.
        usleep(moments.Range(0, 1000 * (round + 1)));
        kill(game, SIGKILL);
        // The child must be gone, and its hold on the folder with it, before Restart opens the
        // store.
        waitpid(game, nullptr, 0);

        Restart();
        ASSERT_EQ(Store::TakeProblem(), std::nullopt);
        const int frame = Store::GetInt("frame");
        ASSERT_GE(frame, lastFrame);
        // With no frame saved yet, frame is 0 and the default FrameValue(0) matches it.
        for (int key = 0; key < KeysPerFrame; ++key)
            ASSERT_EQ(Store::GetString(Format("key{0}", key), FrameValue(0)), FrameValue(frame));
        lastFrame = frame;
    }
}
