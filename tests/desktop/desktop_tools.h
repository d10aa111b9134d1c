#pragma once
// The desktop's own tools as the tests that drive the built program use them: a tool run to
// its end, and a top-level window found by its title in the window manager's list.
#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

namespace desktop_tools {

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

}  // namespace desktop_tools
