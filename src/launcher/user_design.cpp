#include "launcher/user_design.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

#include "forms/services.h"
#include "launcher/app_texts.h"
#include "launcher/design_error.h"
#include "launcher/design_file.h"

namespace launcher {

namespace {

// The user's file when it exists and loads; else the built-in one, with the reason noted.
template <typename Design>
Design loadUserOrBuiltIn(const char* fileName, Design (*load)(const QString&),
                         std::vector<QString>& problems) {
    const QString userFile = QDir(userDesignDirectory()).filePath(QLatin1String(fileName));
    if (QFileInfo::exists(userFile)) {
        try {
            return load(userFile);
        } catch (const DesignError& error) {
            // Picture names and parser messages are the user's text: keep the report one line.
            QString line = QString::fromStdString(error.what());
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
            problems.push_back(line + QStringLiteral("; the built-in design is used instead"));
        }
    }
    return load(resourceDirectory() + QLatin1Char('/') + QLatin1String(fileName));
}

}  // namespace

QString userDesignDirectory() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt passes a relative XDG_CONFIG_HOME on as it is; a relative one does not count.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::home().filePath(QStringLiteral(".config"));
    }
    return QDir(base).filePath(QStringLiteral("tovrin"));
}

StartDesigns loadStartDesigns() {
    StartDesigns designs;
    designs.main = loadUserOrBuiltIn("form1.json", &loadMainWindowDesign, designs.problems);
    designs.about = loadUserOrBuiltIn("form3.json", &loadAboutWindowDesign, designs.problems);
    return designs;
}

void printDesignProblems(const std::vector<QString>& problems) {
    for (const QString& problem : problems)
        std::fprintf(stderr, "tovrin: %s\n", problem.toUtf8().constData());
}

void showDesignProblems(const std::vector<QString>& problems) {
    if (problems.empty()) return;
    QStringList lines(problems.begin(), problems.end());
    forms::messageBoxes().show(lines.join(QStringLiteral("\n\n")).toStdString(), kApplicationTitle,
                               forms::MessageIcon::Warning);
}

}  // namespace launcher
