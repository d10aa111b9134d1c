// One launcher per session: the lock, the hand-over through the local socket, and what a killed
// launcher leaves behind.
#include "launcher/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace launcher {
namespace {

// The cases show how sessionName builds the session name. A set WAYLAND_DISPLAY wins, and only its
// last path component is kept. For X11 the screen number after the dot is dropped, so ":0.1" gives
// "x11-0". Characters outside the kept set become a dash: the run " :: " becomes a single dash and
// a non-ASCII letter becomes one dash. With neither variable set, the name is "nodisplay".
TEST(SingleInstanceTest, SessionNameComesFromTheDisplay) {
    const struct {
        const char* wayland;
        const char* x11;
        const char* expected;
    } cases[] = {
        {"", ":0", "x11-0"},
        {"", ":0.1", "x11-0"},
        {"", ":12", "x11-12"},
        {"", "localhost:10.0", "x11-localhost-10"},
        {"", "/tmp/launch-x/org.xquartz:0", "x11--tmp-launch-x-org.xquartz-0"},
        {"wayland-0", ":1", "wayland-0"},
        {"/run/user/1000/wayland-1", "", "wayland-1"},
        {"way :: land-2", "", "way-land-2"},
        {"wayland-\xc3\xbc", "", "wayland--"},
        {"", "", "nodisplay"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sessionName(QString::fromUtf8(c.wayland), QString::fromUtf8(c.x11)),
                  QString::fromUtf8(c.expected))
            << c.wayland << " | " << c.x11;
    }
}

// With XDG_RUNTIME_DIR pointing at a temporary folder and DISPLAY at ":7.0", both paths must lie
// in that folder. Each name carries the effective user id and the session "x11-7". WAYLAND_DISPLAY
// is unset so that the X11 name is used.
TEST(SingleInstanceTest, PathsLieInTheRuntimeFolderAndNameTheSession) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("DISPLAY", ":7.0");
    qunsetenv("WAYLAND_DISPLAY");
    const InstancePaths paths = sessionInstancePaths();
    EXPECT_EQ(QFileInfo(paths.lockFile).absolutePath(), runtime.path());
    EXPECT_EQ(QFileInfo(paths.socket).absolutePath(), runtime.path());
    const QString user = QString::number(geteuid());
    EXPECT_EQ(QFileInfo(paths.lockFile).fileName(), "tovrin-" + user + "-x11-7.lock");
    EXPECT_EQ(QFileInfo(paths.socket).fileName(), "tovrin-" + user + "-x11-7.socket");
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    qputenv("DISPLAY", display);
}

// When XDG_RUNTIME_DIR is unset, names a missing folder, or names a plain file, both paths fall
// back to QDir::tempPath(). The last check shows that sessionInstancePaths does not create the
// missing folder.
TEST(SingleInstanceTest, WithoutARuntimeFolderThePathsLieInTheTemporaryFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Opening the file for writing creates it, so the "a file" case points at something that
    // exists but is not a folder.
    QFile notAFolder(folder.filePath("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    const struct {
        const char* what;
        QString runtime;
    } cases[] = {
        {"unset", QString()},
        {"missing", folder.filePath("missing")},
        {"a file", notAFolder.fileName()},
    };
    for (const auto& c : cases) {
        if (c.runtime.isNull()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", c.runtime.toLocal8Bit());
        }
        const InstancePaths paths = sessionInstancePaths();
        EXPECT_EQ(QFileInfo(paths.lockFile).absolutePath(), QDir::tempPath()) << c.what;
        EXPECT_EQ(QFileInfo(paths.socket).absolutePath(), QDir::tempPath()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing"))) << c.what;
    }
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
}

// Each test gets its own lock and socket paths in a fresh temporary folder, so no test meets
// another test's running launcher.
class SingleInstanceFixture : public ::testing::Test {
  protected:
    InstancePaths paths() const {
        return {m_folder.filePath("launcher.lock"), m_folder.filePath("launcher.socket")};
    }

    // Runs `handOver` of a later start on its own thread while this thread serves the events
    // of the running launcher, as two processes would; a launcher busy at first serves none for
    // `busyFirst`.
    bool handOverFromAnotherStart(int timeoutMilliseconds, const QByteArray& activationToken = {},
                                  std::chrono::milliseconds busyFirst = {}) {
        // Holds -1 while the later start is still running, 2 when it took the lock itself, and
        // otherwise handOver's result as 0 or 1. It is atomic because this thread polls it while
        // the other thread writes it.
        std::atomic<int> result{-1};
        // The later start has to run on another thread. The running launcher answers only while
        // this thread processes events, so a handOver called here would wait on itself until it
        // timed out.
        std::thread later([&] {
            SingleInstance start(paths());
            result = start.claim() ? 2 : int(start.handOver(timeoutMilliseconds, activationToken));
        });
        // Sleeping without processing events keeps the running launcher from answering, so
        // handOver has to keep waiting at least this long.
        std::this_thread::sleep_for(busyFirst);
        while (result < 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        later.join();
        // A result of 2 means the lock was free, so no hand-over was tested at all.
        EXPECT_NE(result, 2) << "the later start took the lock";
        return result == 1;
    }

    // Sends a request as a stranger would, byte for byte, and returns what came back before
    // the running launcher hung up; "(still connected)" when it did not hang up.
    QByteArray sendRaw(const QByteArray& request) {
        // Stays "(not connected)" when the stranger cannot connect within two seconds.
        QByteArray received = "(not connected)";
        std::atomic<bool> finished{false};
        std::thread stranger([&] {
            QLocalSocket socket;
            socket.connectToServer(paths().socket);
            if (socket.waitForConnected(2000)) {
                socket.write(request);
                socket.waitForBytesWritten(2000);
                // If the launcher already dropped the connection, no wait is needed. Otherwise it
                // has two seconds to hang up before the result becomes "(still connected)".
                const bool hungUp = socket.state() == QLocalSocket::UnconnectedState ||
                                    socket.waitForDisconnected(2000);
                // readAll still returns bytes that arrived before the hang-up.
                received = hungUp ? socket.readAll() : QByteArray("(still connected)");
            }
            finished = true;
        });
        while (!finished) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        stranger.join();
        return received;
    }

    QTemporaryDir m_folder;
};

// Two hand-overs in a row each raise exactly one activation, so the running launcher keeps
// listening after it has served one.
TEST_F(SingleInstanceFixture, TheFirstStartClaimsAndALaterOneHandsOver) {
    SingleInstance running(paths());
    int activations = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&] { ++activations; });
    ASSERT_TRUE(running.claim());
    EXPECT_TRUE(handOverFromAnotherStart(2000));
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(handOverFromAnotherStart(2000));
    EXPECT_EQ(activations, 2);
}

// A token is usable only if it is 1 to 512 bytes of printable ASCII with no space. So 512 'a'
// passes and 513 fails, and a space, tab, newline, control character, DEL or non-ASCII byte each
// makes a token unusable.
TEST(ActivationTokenTest, OnlyPrintableAsciiWithoutSpacesOfBoundedLengthIsUsable) {
    const struct {
        const char* name;
        QByteArray token;
        bool usable;
    } cases[] = {
        {"sway's kind", "4c1a8e5e-0d7b-4e34-9a3f-2b1f0c9d7e61", true},
        {"one character", "x", true},
        {"punctuation", "kwin-123_4/5:6=7~!", true},
        {"longest", QByteArray(512, 'a'), true},
        {"empty", "", false},
        {"too long", QByteArray(513, 'a'), false},
        {"space", "a b", false},
        {"tab", "a\tb", false},
        {"newline", "a\nshow", false},
        {"control character", "a\x01", false},
        {"delete", "a\x7f", false},
        {"not ASCII", "\xe4\xbb\xa4\xe7\x89\x8c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUsableActivationToken(c.token), c.usable) << c.name;
    }
}

// Each hand-over raises exactly one activation signal. A usable token arrives unchanged; a missing
// or unusable one, such as 600 bytes or one containing a space, arrives as an empty token.
TEST_F(SingleInstanceFixture, TheLaterStartsTokenReachesTheRunningLauncher) {
    SingleInstance running(paths());
    QList<QByteArray> tokens;
    QObject::connect(&running, &SingleInstance::activationRequested,
                     [&](const QByteArray& token) { tokens.append(token); });
    ASSERT_TRUE(running.claim());
    const struct {
        const char* name;
        QByteArray sent;
        QByteArray received;
    } cases[] = {
        {"a token", "4c1a8e5e-0d7b-4e34-9a3f-2b1f0c9d7e61", "4c1a8e5e-0d7b-4e34-9a3f-2b1f0c9d7e61"},
        {"no token", "", ""},
        {"a token with a space", "a b", ""},
        {"a token with a newline", "a\nshow", ""},
        {"a token too long", QByteArray(600, 'a'), ""},
    };
    for (const auto& c : cases) {
        tokens.clear();
        EXPECT_TRUE(handOverFromAnotherStart(2000, c.sent)) << c.name;
        EXPECT_EQ(tokens, QList<QByteArray>{c.received}) << c.name;
    }
}

// The running launcher serves no events for 1.5 seconds. A hand-over given
// kHandOverWaitMilliseconds must still succeed, so that constant has to exceed the busy time.
TEST_F(SingleInstanceFixture, ALauncherBusyForAWhileStillTakesTheHandOver) {
    // As when the later start knocks while the first page loads the web engine.
    SingleInstance running(paths());
    ASSERT_TRUE(running.claim());
    EXPECT_TRUE(
        handOverFromAnotherStart(kHandOverWaitMilliseconds, {}, std::chrono::milliseconds(1500)));
}

// Destroying the instance that claimed removes its socket file and frees the lock, so a new
// instance can claim straight away.
TEST_F(SingleInstanceFixture, TheLockIsFreeAgainWhenTheLauncherEnds) {
    {
        SingleInstance running(paths());
        ASSERT_TRUE(running.claim());
        ASSERT_TRUE(QFileInfo::exists(paths().socket));
    }
    EXPECT_FALSE(QFileInfo::exists(paths().socket));
    SingleInstance next(paths());
    EXPECT_TRUE(next.claim());
}

// After a claim, the socket file has mode 0600. As root, the test then opens up the folder and
// socket modes and forks a child that becomes user and group 65534 and sends "show\n". Exit 0
// means the child connected but got an empty answer, so the launcher hung up after checking the
// peer's user. No activation may happen.
TEST_F(SingleInstanceFixture, OnlyThisUserMayUseTheSocket) {
    SingleInstance running(paths());
    int activations = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&] { ++activations; });
    ASSERT_TRUE(running.claim());
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(paths().socket).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600);

    // Another user who gets past the file's mode (it was changed, or they came in before it was
    // set) is still hung up on: the kernel names the peer.
    if (geteuid() != 0) GTEST_SKIP() << "only root can connect as another user";
    // The folder must be searchable and the socket writable by others. Otherwise the child fails
    // at connect and exits 2, and the peer check is never reached.
    ASSERT_EQ(chmod(QFile::encodeName(m_folder.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(paths().socket).constData(), 0666), 0);
    const pid_t child = fork();
    if (child == 0) {
        // 65534: nobody.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        const LocalAnswer answer = askLocal(paths().socket, "show\n", 64, QDeadlineTimer(2000));
        _exit(!answer.connected ? 2 : answer.line.isEmpty() ? 0 : 1);
    }
    int result = -1;
    // The parent keeps processing events while it waits, because the running launcher on this
    // thread has to serve the child's connection.
    while (waitpid(child, &result, WNOHANG) == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 0) << "1: answered, 2: not connected, 3: no other user";
    EXPECT_EQ(activations, 0);
}

// A live lock holder with no server listening: claim fails, and handOver has to give up and return
// false within its 200 ms instead of hanging.
TEST_F(SingleInstanceFixture, ALauncherThatDoesNotAnswerFailsTheHandOverInTime) {
    QLockFile holder(paths().lockFile);  // a live owner that does not listen
    ASSERT_TRUE(holder.tryLock(0));
    SingleInstance later(paths());
    EXPECT_FALSE(later.claim());
    EXPECT_FALSE(later.handOver(200));
}

// A line other than the show request is hung up on with nothing written back, and no activation is
// raised.
TEST_F(SingleInstanceFixture, AnythingButTheRequestIsHungUpOnWithoutActivating) {
    SingleInstance running(paths());
    int activations = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&] { ++activations; });
    ASSERT_TRUE(running.claim());
    std::atomic<bool> hungUp{false};
    std::atomic<bool> finished{false};
    std::thread stranger([&] {
        QLocalSocket socket;
        socket.connectToServer(paths().socket);
        if (socket.waitForConnected(2000)) {
            socket.write("open http://example.com\n");
            socket.waitForBytesWritten(2000);
            hungUp = socket.waitForDisconnected(2000) && socket.readAll().isEmpty();
        }
        finished = true;
    });
    while (!finished) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    stranger.join();
    EXPECT_TRUE(hungUp);
    EXPECT_EQ(activations, 0);
}

// Any line starting "show" with an optional token is answered "shown\n" and raises one activation.
// An unusable token (two words, a control character, nothing after the space, or 600 bytes)
// arrives as empty. "showing\n", and 2000 bytes with no newline, get a hang-up with no answer;
// none marks those rows as expecting no activation.
TEST_F(SingleInstanceFixture, ARequestsTokenIsCheckedByTheRunningLauncher) {
    SingleInstance running(paths());
    QList<QByteArray> tokens;
    QObject::connect(&running, &SingleInstance::activationRequested,
                     [&](const QByteArray& token) { tokens.append(token); });
    ASSERT_TRUE(running.claim());
    const QByteArray none = "(no activation)";
    const struct {
        const char* name;
        QByteArray request;
        QByteArray answer;
        QByteArray token;
    } cases[] = {
        {"plain", "show\n", "shown\n", ""},
        {"with a token", "show abc-1\n", "shown\n", "abc-1"},
        {"with two words", "show a b\n", "shown\n", ""},
        {"with a control character", "show a\x01\n", "shown\n", ""},
        {"with nothing after the space", "show \n", "shown\n", ""},
        {"with a token too long", "show " + QByteArray(600, 'a') + "\n", "shown\n", ""},
        {"another word", "showing\n", "", none},
        {"a line without end", QByteArray(2000, 'a'), "", none},
    };
    for (const auto& c : cases) {
        tokens.clear();
        EXPECT_EQ(sendRaw(c.request), c.answer) << c.name;
        EXPECT_EQ(tokens, c.token == none ? QList<QByteArray>{} : QList<QByteArray>{c.token})
            << c.name;
    }
}

// A launcher started before tokens were passed on answers only the plain request.
TEST_F(SingleInstanceFixture, ALauncherThatKnowsNoTokensStillComesForward) {
    // The older launcher holds the lock and listens. It answers "shown\n" only to a bare "show\n"
    // and hangs up after any other line. handOver first sends its token, gets no answer, then
    // retries with a plain "show\n" and succeeds. The requests list pins that order.
    QLockFile holder(paths().lockFile);
    ASSERT_TRUE(holder.tryLock(0));
    QLocalServer older;
    ASSERT_TRUE(older.listen(paths().socket));
    QList<QByteArray> requests;
    QObject::connect(&older, &QLocalServer::newConnection, [&] {
        QLocalSocket* connection = older.nextPendingConnection();
        QObject::connect(connection, &QLocalSocket::readyRead, [&requests, connection] {
            // readyRead can fire before the whole line has arrived, so it waits for the newline.
            if (!connection->canReadLine()) return;
            requests.append(connection->readLine());
            if (requests.last() == "show\n") connection->write("shown\n");
            connection->disconnectFromServer();
        });
    });
    EXPECT_TRUE(handOverFromAnotherStart(2000, "abc-1"));
    EXPECT_EQ(requests, (QList<QByteArray>{"show abc-1\n", "show\n"}));
}

// What a launcher killed with SIGKILL leaves: its lock file, naming a process that is gone,
// and its socket file with nobody listening.
void leaveKilledLauncherBehind(const InstancePaths& paths) {
    // The child takes the lock and leaves through _exit, so no destructor removes the lock file.
    // The file is left naming a process id that no longer runs.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(paths.lockFile);
        _exit(lock.tryLock(0) ? 0 : 1);  // _exit: the lock file stays
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Binding a Unix socket creates its file. Closing it without ever listening leaves a socket
    // file that refuses connections, as a killed launcher's would.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = paths.socket.toLocal8Bit();
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
    ASSERT_TRUE(QFileInfo::exists(paths.lockFile));
    ASSERT_TRUE(QFileInfo::exists(paths.socket));
}

// claim has to get past both leftovers, taking the stale lock and replacing the dead socket file.
// A later start's hand-over must then raise exactly one activation.
TEST_F(SingleInstanceFixture, WhatAKilledLauncherLeftDoesNotBlockTheNextStart) {
    leaveKilledLauncherBehind(paths());
    SingleInstance next(paths());
    int activations = 0;
    QObject::connect(&next, &SingleInstance::activationRequested, [&] { ++activations; });
    ASSERT_TRUE(next.claim());
    EXPECT_TRUE(handOverFromAnotherStart(2000));
    EXPECT_EQ(activations, 1);
}

}  // namespace
}  // namespace launcher
