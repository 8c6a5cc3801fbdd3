/*
 * Checks who may use a data folder and what happens when it cannot be written. A second copy must
 * be turned away while the first runs, yet the folder must be free again after a normal exit or a
 * kill. The last test plays a game on a folder that refuses writes and follows the message shown
 * to the player.
 */
#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "app/application.h"
#include "app/data_folder_lock.h"
#include "platform/io/files.h"
#include "standin/account_file.h"
#include "standin/stand_in.h"
#include "support/game_test.h"

namespace darov {
namespace {

using DataFolder = TestEnvironment;

TEST_F(DataFolder, ASecondCopyOnAFolderInUseSaysWhichAndDoesNotStart) {
    const std::string accountPath = dataDir() + "/stand-in-account.json";
    {
        // The inner scope ends this copy before the file is read and the folder opened again.
        Application first({.host = {.dataDir = dataDir()}});
        first.standIn()->account().nickname = "먼저온";
        first.standIn()->poll();
        try {
            Application second({.host = {.dataDir = dataDir()}});
            ADD_FAILURE() << "the second copy started";
        } catch (const FolderInUse& inUse) {
            EXPECT_THAT(inUse.what(), testing::HasSubstr(dataDir()));
        }
        // No poll follows this change, so 77 reaches the file only through the shutdown of
        // `first`.
        first.standIn()->account().diamonds = 77;
    }
    EXPECT_THAT(readFile(accountPath).value_or(""), testing::HasSubstr(R"("diamonds": 77)"));

    // Once the first has quit, the folder is free.
    Application again({.host = {.dataDir = dataDir()}});
    EXPECT_EQ(again.standIn()->account().nickname, "먼저온");
}

TEST_F(DataFolder, ACopyThatWasKilledLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child must never leave its block, or it would go on running the tests as a second
    // process.
    const pid_t copy = fork();
    if (copy == 0) {
        // The lock comes before the byte, so once the parent has read the byte it knows the folder
        // is held.
        const DataFolderLock held(dataDir());
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        while (true) pause();
    }
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_THROW(DataFolderLock{dataDir()}, FolderInUse);

    // As a crash would end it, with no chance to tidy up.
    kill(copy, SIGKILL);
    // kill() only sends the signal. Waiting for the child makes sure it is gone, and its lock with
    // it, before the next attempt.
    waitpid(copy, nullptr, 0);
    EXPECT_NO_THROW(DataFolderLock{dataDir()});
    close(ready[0]);
    close(ready[1]);
}

class UnwritableFolder : public GameTest {
protected:
    // A folder inside a plain file refuses writes, even to root.
    UnwritableFolder() {
        EXPECT_TRUE(replaceFile(dataDir() + "/blocker", "not a folder"));
        options.host.dataDir = folder;
    }

    // Initialised from the base's dataDir() before the constructor body runs, so it can be copied
    // into the options there.
    const std::string folder = dataDir() + "/blocker/data";
};

TEST_F(UnwritableFolder, ThePlayerIsToldOnceThatNothingIsKept) {
    account();
    drive().untilText("게임 기록을 저장하지 못했습니다", 5);
    EXPECT_TRUE(drive().showsText(folder));

    // Playing on, every change fails again and again.
    enterLobby();
    drive().until([&] { return !drive().showsText("저장하지 못했습니다"); }, "the message to leave", 15);
    // A fresh change leaves something to save, and two retry periods give the failure time to
    // recur.
    account().diamonds = 5;
    drive().wait(standin::AccountFile::kRetrySeconds * 2);
    EXPECT_FALSE(drive().showsText("저장하지 못했습니다"));
}

}  // namespace
}  // namespace darov
