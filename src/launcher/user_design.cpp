#include "launcher/user_design.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <iostream>

#include "forms/services.h"
#include "launcher/app_texts.h"
#include "launcher/design_error.h"
#include "launcher/design_file.h"

namespace launcher {

namespace {

// The user's file when it exists and loads; else the built-in one, with the reason noted.
template <typename Design>
Design LoadUserOrBuiltIn(const char* fileName, Design (*load)(const QString&),
                         std::vector<QString>& problems) {
    const QString userFile = QDir(UserDesignDirectory()).filePath(QLatin1String(fileName));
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
    return load(ResourceDirectory() + QLatin1Char('/') + QLatin1String(fileName));
}

}  // namespace

QString UserDesignDirectory() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::home().filePath(QStringLiteral(".config"));
    }
    return QDir(base).filePath(QStringLiteral("tovrin"));
}

StartDesigns LoadStartDesigns() {
    StartDesigns designs;
    designs.main = LoadUserOrBuiltIn("form1.json", &LoadMainWindowDesign, designs.problems);
    designs.about = LoadUserOrBuiltIn("form3.json", &LoadAboutWindowDesign, designs.problems);
    return designs;
}

void PrintDesignProblems(const std::vector<QString>& problems) {
    for (const QString& problem : problems)
        std::cerr << "tovrin: " << problem.toStdString() << '\n';
}

void ShowDesignProblems(const std::vector<QString>& problems) {
    if (problems.empty()) return;
    QStringList lines(problems.begin(), problems.end());
    forms::messageBoxes().show(lines.join(QStringLiteral("\n\n")).toStdString(), kApplicationTitle,
                               forms::MessageIcon::Warning);
}

}  // namespace launcher
