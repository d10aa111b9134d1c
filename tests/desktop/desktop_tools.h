#pragma once
// The desktop's own tools as the desktop tests use them: xdotool for the pointer and the keys,
// wmctrl for the window manager's list and its close, and waits for what the window manager
// does. Every wait ends on its condition or on its deadline, never on a set time.
#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <optional>

namespace desktop_tools {

// Long enough for a loaded machine; a wait that gets there returns at once.
inline constexpr int kToolTimeoutMs = 5000;

// X's numbering of the pointer's buttons.
enum class PointerButton { Left = 1, Middle = 2, Right = 3 };

// Runs `program` with `arguments`, `input` on its standard input, and returns its output.
inline QString runTool(const QString& program, const QStringList& arguments,
                       const QByteArray& input = QByteArray()) {
    QProcess process;
    process.start(program, arguments);
    process.waitForStarted();
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Delivers what the X server has sent this program so far. The server answers the pointer
// query after every event it queued for us before it, so those are read by then.
inline void deliverPendingInput() {
    QCursor::pos();
    QCoreApplication::processEvents();
}

// Runs xdotool with `arguments`. Its input is done when it ends (it waits for the server as it
// closes its display), and what that input sent this program has been delivered on return.
inline bool xdotool(const QStringList& arguments) {
    const bool ran = QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    deliverPendingInput();
    return ran;
}

// Puts the pointer at `global` (screen pixels) and delivers what that sent this program.
inline bool movePointer(QPoint global) {
    const bool ran = QProcess::execute(QStringLiteral("xdotool"),
                                       {QStringLiteral("mousemove"), QString::number(global.x()),
                                        QString::number(global.y())}) == 0;
    const bool there =
        ran && QTest::qWaitFor([&] { return QCursor::pos() == global; }, kToolTimeoutMs);
    QCoreApplication::processEvents();
    return there;
}

inline bool pressButton(PointerButton button) {
    return xdotool({QStringLiteral("mousedown"), QString::number(static_cast<int>(button))});
}

inline bool releaseButton(PointerButton button) {
    return xdotool({QStringLiteral("mouseup"), QString::number(static_cast<int>(button))});
}

inline bool clickButton(PointerButton button) {
    return xdotool({QStringLiteral("click"), QString::number(static_cast<int>(button))});
}

// Drags the pointer on from `start` by `step`, `count` times, as a hand moves. When the window
// manager moves `followingWindow` with the pointer, each step waits for the window to follow.
inline void dragPointer(QPoint start, QPoint step, int count,
                        const QWidget* followingWindow = nullptr) {
    const QPoint origin = followingWindow ? followingWindow->geometry().topLeft() : QPoint();
    for (int i = 1; i <= count; ++i) {
        movePointer(start + step * i);
        if (!followingWindow) continue;
        // Not a check: the caller checks where the window ends. A step that the window manager
        // has not followed by then is left to the next one.
        static_cast<void>(QTest::qWaitFor(
            [&] { return followingWindow->geometry().topLeft() == origin + step * i; }, 1000));
    }
}

// Waits until `window` is shown and the window manager has put its frame on it.
inline bool waitForFrame(QWidget& window) {
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); },
                           kToolTimeoutMs);
}

// The id of the top-level window titled exactly `title`, as the window manager lists it.
inline std::optional<QString> windowTitled(const QString& title) {
    // "0x00200006  0 host title with spaces"
    static const QRegularExpression kLine(QStringLiteral("^(\\S+)\\s+\\S+\\s+\\S+ (.*)$"));
    for (const QString& line : runTool("wmctrl", {"-l"}).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = kLine.match(line);
        if (match.hasMatch() && match.captured(2) == title) return match.captured(1);
    }
    return std::nullopt;
}

// Closes a window as its close box does: through the window manager.
inline void closeWindow(const QString& id) { runTool("wmctrl", {"-i", "-c", id}); }

}  // namespace desktop_tools
