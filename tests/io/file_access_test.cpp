// The file access both front ends share: reading only regular files and never waiting for a FIFO,
// a waiting open that stops or waits on when a signal comes, and replacing a file as a whole
// through links, with the right permissions, never onto a special file, and leaving nothing behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

#include "io/file_access.h"
#include "tests/io/file_fixtures.h"
#include "tests/io/non_regular_files.h"

using namespace lum;
using lum::test::LeasedFile;
using lum::test::namesIn;
using lum::test::readAll;
using lum::test::TempDir;

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// Uses `lstat`, so a symbolic link gives its own mode and not its target's. The result holds the
// file type bits too, which is why callers mask it with 07777; a path that cannot be examined
// gives 0.
mode_t modeOf(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

FileOutcome systemError(int error)
{
    return {FileProblem::system, error};
}

// Compares the kind of problem and the system's error number, so a case tells a missing file from
// a folder although both are system errors.
bool same(const FileOutcome& a, const FileOutcome& b)
{
    return a.problem == b.problem && a.systemError == b.systemError;
}

// The lease that `releaseHeldLease` gives up. The callback is a plain function and can capture
// nothing, so the test sets this pointer before it arms the interrupt, and it is good only while
// that lease is in scope.
const LeasedFile* heldLease = nullptr;

void releaseHeldLease()
{
    heldLease->release();
}

}  // namespace

TEST(FileAccess, ReadsAtMostTheAskedBytesFromTheStartOfARegularFile)
{
    TempDir dir;
    // Longer than the 416 bytes asked for, so the cut is tested. The values step by 7 and wrap at
    // 256 (byte 37 is 259 - 256 = 3), so a read from a wrong offset in the first 256 bytes would
    // give other content.
    Bytes longContent(600);
    for (std::size_t k = 0; k < longContent.size(); ++k)
        longContent[k] = static_cast<std::uint8_t>(k * 7);
    const std::string longFile = dir.write("L_long", longContent);
    fs::create_symlink(longFile, dir.path() / "L_link");
    // The short and empty files are written while this table is built. An outcome of `{}` stands
    // for success, so an empty file is read without error and is told from a missing one by its
    // outcome alone.
    const struct {
        const char* what;
        std::string path;
        FileOutcome outcome;
        Bytes content;
    } cases[] = {
        {"long file", longFile, {}, Bytes(longContent.begin(), longContent.begin() + 416)},
        {"short file", dir.write("L_short", {1, 2, 3}), {}, Bytes{1, 2, 3}},
        {"empty file", dir.write("L_empty", {}), {}, Bytes{}},
        {"link to a file", (dir.path() / "L_link").string(), {}, Bytes(longContent.begin(), longContent.begin() + 416)},
        {"missing file", (dir.path() / "L_missing").string(), systemError(ENOENT), Bytes{}},
        {"folder", dir.path().string(), systemError(EISDIR), Bytes{}},
        {"empty name", "", systemError(ENOENT), Bytes{}},
    };
    for (const auto& c : cases) {
        // Starts with a byte in it, so a read that appends to the buffer, or fails without
        // clearing it, is noticed.
        Bytes got = {42};
        EXPECT_TRUE(same(readRegularFileStart(c.path, 416, got), c.outcome)) << c.what;
        EXPECT_EQ(got, c.content) << c.what;
    }
}

TEST(FileAccess, AnythingButARegularFileIsRefusedAtOnceUnread)
{
    const lum::test::HangGuard guard;  // an open of the FIFO would wait for a writer for ever
    TempDir dir;
    std::vector<lum::test::SpecialFile> files = lum::test::specialFilesToRead(dir.path());
    // Relies on the helper listing the FIFO first; with another order this case would test a link
    // to some other file.
    fs::create_symlink(files[0].path, dir.path() / "L_link_to_fifo");
    files.push_back({"link to the FIFO", (dir.path() / "L_link_to_fifo").string()});
    for (const auto& f : files) {
        Bytes got = {42};
        const FileOutcome outcome = readRegularFileStart(f.path, 416, got);
        EXPECT_EQ(outcome.problem, FileProblem::notRegularFile) << f.what;
        EXPECT_EQ(outcome.reason(), "not a regular file") << f.what;
        EXPECT_TRUE(got.empty()) << f.what;
    }
}

TEST(FileAccess, ASignalDuringAWaitingOpenStopsItWhenAskedAndOtherwiseTheOpenGoesOn)
{
    TempDir dir;
    const std::string path = dir.write("L_leased", {1, 2, 3});
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stop" : "go on");
        // Opening a file that another holder has leased can wait until the lease is given up,
        // which makes an ordinary file block in `open`. Each round takes a new lease, because the
        // round that goes on releases its own.
        const LeasedFile lease(path);
        // Not all systems and file systems grant leases. Without one the open would not wait and
        // the signal would have nothing to interrupt, so the test is skipped and not failed.
        if (!lease.held())
            GTEST_SKIP() << "the system grants no lease here";
        heldLease = &lease;
        int asked = 0;
        Bytes got;
        FileOutcome outcome;
        {
            // Going on, the signal also gives the lease up, as its holder would in the end.
            const lum::test::InterruptAfter interrupt(std::chrono::milliseconds(100),
                                                      stop ? nullptr : releaseHeldLease);
            // The callback is asked when a signal breaks into the waiting open. True ends the read
            // as stopped with nothing read; false makes the open wait on, and as the lease is
            // released by then it succeeds and gives the three bytes.
            outcome = readRegularFileStart(path, 416, got, [&] {
                ++asked;
                return stop;
            });
            EXPECT_TRUE(interrupt.fired());
        }
        // At least one question shows that the signal reached the open; the exact number is left
        // free, since an open may be interrupted more than once.
        EXPECT_GE(asked, 1);
        if (stop) {
            EXPECT_EQ(outcome.problem, FileProblem::stopped);
            EXPECT_EQ(outcome.reason(), "stopped");
            EXPECT_TRUE(got.empty());
        } else {
            EXPECT_TRUE(outcome.ok()) << outcome.reason();
            EXPECT_EQ(got, (Bytes{1, 2, 3}));
        }
    }
}

TEST(FileAccess, ReplacingWritesTheWholeFileKeepsItsPermissionsAndLeavesNothingElse)
{
    TempDir dir;
    // The old content is longer than the new, so bytes left over from writing in place without
    // cutting the file would show.
    const std::string old = dir.write("L_old", {7, 7, 7, 7, 7});
    ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
    ASSERT_TRUE(replaceFile(old, {1, 2}).ok());
    EXPECT_EQ(readAll(old), (Bytes{1, 2}));
    EXPECT_EQ(modeOf(old) & 07777, 0640u);

    // The umask belongs to the whole process, so it is put back right after the call and before
    // the assertion, which would leave the test early on failure and pass the changed mask on to
    // later tests.
    const mode_t mask = ::umask(027);
    const std::string made = (dir.path() / "L_new").string();
    const FileOutcome outcome = replaceFile(made, {3});
    ::umask(mask);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(readAll(made), Bytes{3});
    EXPECT_EQ(modeOf(made) & 07777, 0640u);  // 0666 less the umask, as for any new file
    // The full list of names shows that no temporary file stays behind, either after a replacement
    // or after a new file.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"L_new", "L_old"}));
}

TEST(FileAccess, ASymbolicLinkStaysAndItsTargetGetsTheNewContent)
{
    TempDir dir;
    fs::create_directory(dir.path() / "sub");
    // The links cover three ways to the real file: one relative link, a link to that link, and one
    // whose target does not exist yet though its folder does. Relative targets must be resolved
    // from the link's folder, since from the working directory they would lead elsewhere.
    const std::string target = dir.write("sub/L_target", {9, 9, 9});
    const fs::path link = dir.path() / "L_link";
    const fs::path chain = dir.path() / "L_chain";
    const fs::path dangling = dir.path() / "L_dangling";
    fs::create_symlink("sub/L_target", link);  // relative to the link's folder
    fs::create_symlink(link, chain);
    fs::create_symlink("sub/L_created", dangling);

    ASSERT_TRUE(replaceFile(link.string(), {1}).ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "sub/L_target");
    EXPECT_EQ(readAll(target), Bytes{1});

    ASSERT_TRUE(replaceFile(chain.string(), {2}).ok());
    EXPECT_TRUE(fs::is_symlink(chain) && fs::is_symlink(link));
    EXPECT_EQ(readAll(target), Bytes{2});

    // Writing through a link with no target makes the target, here `sub/L_created`, and leaves the
    // link a link.
    ASSERT_TRUE(replaceFile(dangling.string(), {3}).ok());
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(readAll((dir.path() / "sub" / "L_created").string()), Bytes{3});

    EXPECT_EQ(namesIn(dir.path() / "sub"), (std::vector<std::string>{"L_created", "L_target"}));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"L_chain", "L_dangling", "L_link", "sub"}));

    // A link to itself never reaches a file, so following it has to end with ELOOP and not go
    // round for ever.
    fs::create_symlink("L_loop", dir.path() / "L_loop");
    EXPECT_TRUE(same(replaceFile((dir.path() / "L_loop").string(), {4}), systemError(ELOOP)));
}

TEST(FileAccess, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItWas)
{
    TempDir dir;
    struct Case {
        const char* what;
        std::string path;
        FileOutcome outcome;
    };
    // These are only paths so far; the folder, the links and the special files are made below,
    // before the loop uses them.
    std::vector<Case> cases = {
        {"folder", (dir.path() / "L_folder").string(), systemError(EISDIR)},
        {"link to the folder", (dir.path() / "L_folder_link").string(), systemError(EISDIR)},
        {"link to the FIFO", (dir.path() / "L_fifo_link").string(), {FileProblem::notRegularFile, 0}},
    };
    fs::create_directory(dir.path() / "L_folder");
    fs::create_symlink("L_folder", dir.path() / "L_folder_link");
    for (const auto& f : lum::test::madeSpecialFiles(dir.path()))
        cases.push_back({f.what, f.path, {FileProblem::notRegularFile, 0}});
    // Counts on the helper having made a FIFO named `L_fifo`. Otherwise the link would dangle, and
    // replacing through it would make a new file instead of being refused.
    fs::create_symlink("L_fifo", dir.path() / "L_fifo_link");
    const std::vector<std::string> before = namesIn(dir.path());
    for (const Case& c : cases) {
        // `symlink_status` does not follow links, so a link that had been replaced by a regular
        // file would show as a change of type.
        const auto type = fs::symlink_status(c.path).type();
        EXPECT_TRUE(same(replaceFile(c.path, {1, 2, 3}), c.outcome)) << c.what;
        EXPECT_EQ(fs::symlink_status(c.path).type(), type) << c.what;
    }
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_TRUE(fs::is_empty(dir.path() / "L_folder"));
}

TEST(FileAccess, AFileItsOwnerMayNotWriteIsRefusedAndLeftAsItWas)
{
    // By the mode bits: root may write any file, yet a read-only file is not replaced behind its back.
    TempDir dir;
    const std::string readOnly = dir.write("L_read_only", {7, 7});
    const std::string othersOnly = dir.write("L_others_only", {8});
    fs::create_symlink("L_read_only", dir.path() / "L_link");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    // Mode 0466 lets the group and others write but not the owner. It is refused all the same, so
    // the owner's write bit decides and not just any write bit.
    ASSERT_EQ(::chmod(othersOnly.c_str(), 0466), 0);
    // The link is refused for its target's mode, which shows that the check is made after the link
    // is followed.
    for (const std::string& path : {readOnly, othersOnly, (dir.path() / "L_link").string()}) {
        const FileOutcome outcome = replaceFile(path, {1, 2, 3});
        EXPECT_EQ(outcome.problem, FileProblem::readOnly) << path;
        EXPECT_EQ(outcome.reason(), "read-only") << path;
    }
    EXPECT_EQ(readAll(readOnly), (Bytes{7, 7}));
    EXPECT_EQ(modeOf(readOnly) & 07777, 0444u);
    EXPECT_EQ(readAll(othersOnly), Bytes{8});
    EXPECT_TRUE(fs::is_symlink(dir.path() / "L_link"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"L_link", "L_others_only", "L_read_only"}));

    // Its owner may write it again: then it is replaced, keeping its mode.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0644), 0);
    EXPECT_TRUE(replaceFile(readOnly, {1}).ok());
    EXPECT_EQ(readAll(readOnly), Bytes{1});
}

TEST(FileAccess, ALongestNameWorksAndAnEmptyOneIsRefused)
{
    TempDir dir;
    // 255 bytes is the longest name common Linux file systems take. A temporary name made by
    // adding to the file's own name would be too long here, so replacing must work without one;
    // one letter more fails for the file itself.
    const std::string longest = (dir.path() / std::string(255, 'x')).string();
    ASSERT_TRUE(replaceFile(longest, {1}).ok());
    ASSERT_TRUE(replaceFile(longest, {2}).ok());  // replacing it too
    EXPECT_EQ(readAll(longest), Bytes{2});
    EXPECT_TRUE(same(replaceFile(longest + "x", {1}), systemError(ENAMETOOLONG)));
    const FileOutcome empty = replaceFile("", {1});
    EXPECT_EQ(empty.problem, FileProblem::noName);
    EXPECT_EQ(empty.reason(), "no file name");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{std::string(255, 'x')});
}

TEST(FileAccess, AFailedReplaceLeavesTheOldFileWholeAndNoTemporaryFile)
{
    TempDir dir;
    const std::string kept = dir.write("L_kept", {7, 7, 7});
    // A plain file used as a folder gives ENOTDIR and a folder that does not exist gives ENOENT,
    // so the two ways of having no place for the new file stay apart.
    const std::string notAFolder = dir.write("L_plain", {5});
    EXPECT_TRUE(same(replaceFile(notAFolder + "/L_x", {1}), systemError(ENOTDIR)));
    EXPECT_TRUE(same(replaceFile((dir.path() / "missing" / "L_x").string(), {1}), systemError(ENOENT)));

    // The system stops any file at 100 bytes, even for root: the new file cannot be written whole.
    FileOutcome outcome;
    {
        // Of the 156 bytes, the system may take the first 100 and fail only at the next write, so
        // a short write must not pass for success. The old file is intact afterwards only if the
        // new content went to another file first.
        const lum::test::FileSizeLimit limit(100);
        outcome = replaceFile(kept, Bytes(156, 1));
    }

    EXPECT_TRUE(same(outcome, systemError(EFBIG))) << outcome.reason();
    EXPECT_EQ(readAll(kept), (Bytes{7, 7, 7}));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"L_kept", "L_plain"}));
}
