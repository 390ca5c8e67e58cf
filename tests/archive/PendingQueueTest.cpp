// Tests waiting for the archive: kept whole when the server is gone, still there for a new
// program, and sent once a restarted server takes them, with a real PostgreSQL server stopped
// and started again.

#include "archive/PendingQueue.h"
#include "support/PedBytes.h"
#include "support/PostgresServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

using namespace archive;

// Builds one entry from a brake-test PED whose serial also picks the day in March 2026 as serial
// mod 28 plus one, so serial 11 falls on the 12th and 12 on the 13th. The tests rely on two
// different serials giving two different entries, since two tests must make two kept files.
TArchiveEntry Entry(uint32_t serial, const QString& make = {}) {
    TTestRecord details;
    details.Make = make;
    TArchiveEntry entry;
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that return
    // void, and this one returns the entry.
    EXPECT_TRUE(MakeEntry(PedOfBrakeTest(serial, 2026, 3, int(serial % 28) + 1, 250.0),
                          QStringLiteral("/tests/%1.PED").arg(serial), details, {}, std::nullopt, entry));
    return entry;
}

// Returns the opened archive, or an empty pointer when opening fails, and hands back the result
// when asked so a caller can check its code or print its reason.
std::unique_ptr<TArchive> Open(const QString& url, TArchiveResult* result = nullptr) {
    std::unique_ptr<TArchive> store;
    const TArchiveResult opened = TArchive::Open(url, store);
    if (result)
        *result = opened;
    return store;
}

TEST(PendingQueue, FailuresWorthRetryingAreThoseOfAnArchiveOutOfReach) {
    const struct {
        TArchiveCode Code;
        bool Retry;
    } cases[] = {
        {TArchiveCode::Unreachable, true},  {TArchiveCode::ConnectionLost, true},
        {TArchiveCode::Busy, true},         {TArchiveCode::WriteFailed, true},
        {TArchiveCode::BadUrl, false},      {TArchiveCode::NoDriver, false},
        {TArchiveCode::NewerSchema, false}, {TArchiveCode::Damaged, false},
        {TArchiveCode::Failed, false},      {TArchiveCode::NotFound, false},
        {TArchiveCode::Ok, false},
    };
    // Only the four failures of an archive out of reach or a failed write are worth retrying; Ok
    // and all the other codes are not.
    for (const auto& c : cases)
        EXPECT_EQ(WorthRetrying(TArchiveResult(c.Code)), c.Retry) << int(c.Code);
}

// Kept tests are the owner's alone, one file per test, and a file that is no kept test stays
// without holding the others up.
TEST(PendingQueue, KeptTestsGoInWholeAndDamagedFilesStay) {
    QTemporaryDir dir;
    TPendingQueue queue(dir.filePath(QStringLiteral("pending")));
    TArchiveEntry first = Entry(11, QStringLiteral("Volvo")), second = Entry(12);
    ASSERT_TRUE(queue.Keep(first));
    ASSERT_TRUE(queue.Keep(second));
    // Keeping the same test twice still succeeds but does not add a file, so the count stays at
    // two.
    ASSERT_TRUE(queue.Keep(first)) << "the same test again is one file";
    EXPECT_EQ(queue.Count(), 2);
    for (const QFileInfo& file : QDir(queue.Folder()).entryInfoList(QDir::Files)) {
        struct stat st {};
        // Masking st_mode with 0777 drops the file-type bits, leaving only the permissions, which
        // must be read and write for the owner and nothing for anyone else.
        ASSERT_EQ(::stat(QFile::encodeName(file.filePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file.fileName().toStdString();
    }
    // Written straight into the folder with the queue's file ending but only a first line and junk
    // after it, so the queue must take it for a kept test and fail to read it.
    QFile damaged(queue.Folder() + QStringLiteral("/0000.pending"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("tarvix pending test\nno more");
    damaged.close();

    std::unique_ptr<TArchive> store = Open(dir.filePath(QStringLiteral("archive.sqlite")));
    ASSERT_TRUE(store);
    // The two readable files go in and are removed; the damaged one is counted as left and stays
    // in the folder.
    const TPendingQueue::TSent sent = queue.Send(*store);
    EXPECT_EQ(sent.Sent, 2);
    EXPECT_EQ(sent.Left, 1);
    EXPECT_EQ(queue.Count(), 1);
    TArchiveEntry got;
    // Fetched back by its hash and compared field by field, so nothing is lost on the way through
    // the queue's file.
    ASSERT_TRUE(store->Get(first.Sha256, got));
    EXPECT_EQ(got.Ped, first.Ped);
    EXPECT_EQ(got.Details, first.Details);
    EXPECT_EQ(got.FileName, first.FileName);
    EXPECT_EQ(got.Figures, first.Figures);
    EXPECT_EQ(got.Downloaded, first.Downloaded);
}

// The window's case: the server restarts under an open archive, then is down for a while.
// No test is lost, and a new program finds and sends those kept.
TEST(PendingQueue, ServerRestartedOrDownLosesNoTest) {
    TPostgresServer server;
    // Without a PostgreSQL server on the machine the test is skipped rather than failed.
    if (!server.Start())
        GTEST_SKIP() << server.Problem.toStdString();
    ASSERT_TRUE(server.CreateDatabase(QStringLiteral("queue"))) << server.Problem.toStdString();
    const QString url = server.Url(QStringLiteral("queue"));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pending"));
    TPendingQueue queue(folder);

    std::unique_ptr<TArchive> store = Open(url);
    ASSERT_TRUE(store);
    TArchiveEntry first = Entry(1), second = Entry(2, QStringLiteral("MAN")), third = Entry(3);
    // With a working archive the entry goes straight in and nothing is kept.
    TPendingQueue::TAddOrKeep added = queue.AddOrKeep(store.get(), first);
    ASSERT_TRUE(added.Result) << added.Result.Reason().toStdString();
    EXPECT_FALSE(added.Kept);

    // The restart breaks the open connection, so the next add fails with ConnectionLost, the entry
    // is kept on disk and the store marks itself as lost.
    ASSERT_TRUE(server.Restart()) << server.Problem.toStdString();
    added = queue.AddOrKeep(store.get(), second);
    EXPECT_EQ(added.Result, TArchiveCode::ConnectionLost) << added.Result.Reason().toStdString();
    EXPECT_TRUE(added.Kept);
    EXPECT_TRUE(store->Lost()) << "the link must know to open the archive again";

    server.Stop();
    TArchiveResult reopened;
    // With the server stopped, opening reports Unreachable, so the window has no archive and
    // passes none; the entry is still kept.
    EXPECT_FALSE(Open(url, &reopened));
    EXPECT_EQ(reopened, TArchiveCode::Unreachable);
    added = queue.AddOrKeep(nullptr, third);
    EXPECT_TRUE(added.Kept);

    // A new queue on the same folder finds the two kept tests, the second and the third.
    TPendingQueue later(folder); // the program started again
    EXPECT_EQ(later.Count(), 2);
    ASSERT_TRUE(server.Restart()) << server.Problem.toStdString();
    std::unique_ptr<TArchive> again = Open(url, &reopened);
    ASSERT_TRUE(again) << reopened.Reason().toStdString();
    EXPECT_FALSE(again->Lost());
    // Both kept tests go in, so the archive holds three: the first added directly and the two sent
    // from the queue.
    const TPendingQueue::TSent sent = later.Send(*again);
    EXPECT_EQ(sent.Sent, 2) << sent.Result.Reason().toStdString();
    EXPECT_EQ(sent.Left, 0);
    EXPECT_EQ(later.Count(), 0);
    std::vector<TListRow> rows;
    ASSERT_TRUE(again->List({}, rows));
    EXPECT_EQ(rows.size(), 3u);
    TArchiveEntry got;
    ASSERT_TRUE(again->Get(second.Sha256, got));
    EXPECT_EQ(got.Ped, second.Ped);
    EXPECT_EQ(got.Details.Make, QStringLiteral("MAN"));
}

} // namespace
