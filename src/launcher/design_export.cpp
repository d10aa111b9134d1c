#include "launcher/design_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "launcher/about_window_design.h"
#include "launcher/design_error.h"
#include "launcher/design_file.h"
#include "launcher/main_window_design.h"

namespace launcher {

namespace {

// A picture loader that notes each name it is asked for.
PictureLoader NotingNames(const QString& directory, QStringList& names) {
    const PictureLoader pictures = PicturesIn(directory);
    return [pictures, &names](const QString& name) {
        if (!names.contains(name)) names.push_back(name);
        return pictures(name);
    };
}

[[noreturn]] void Fail(const QString& path, const QString& what) {
    throw DesignError((path + QStringLiteral(": ") + what).toStdString());
}

void CopyFile(const QString& from, const QString& to) {
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
        Fail(QFileInfo(to).absolutePath(), QStringLiteral("cannot be created"));
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) Fail(from, source.errorString());
    QFile target(to);
    // NewOnly: a file that appeared since the check is still not overwritten.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        target.write(source.readAll()) != source.size() || !target.flush()) {
        Fail(to, QStringLiteral("cannot be written: ") + target.errorString());
    }
}

}  // namespace

QStringList BuiltInDesignFiles() {
    const QString builtIn = ResourceDirectory();
    QStringList files = {QStringLiteral("form1.json"), QStringLiteral("form3.json")};
    QStringList pictures;
    const DesignFile mainWindow = ReadDesignFile(builtIn + QStringLiteral("/form1.json"));
    ParseMainWindowDesign(mainWindow.name, mainWindow.bytes, NotingNames(builtIn, pictures));
    const DesignFile aboutWindow = ReadDesignFile(builtIn + QStringLiteral("/form3.json"));
    ParseAboutWindowDesign(aboutWindow.name, aboutWindow.bytes, NotingNames(builtIn, pictures));
    return files + pictures;
}

void ExportDesign(const QString& directory) {
    const QDir target(directory);
    const QStringList files = BuiltInDesignFiles();
    for (const QString& file : files) {
        const QString path = QDir::cleanPath(target.absoluteFilePath(file));
        if (QFileInfo::exists(path)) Fail(path, QStringLiteral("exists already; nothing written"));
    }
    const QDir builtIn(ResourceDirectory());
    for (const QString& file : files) {
        CopyFile(builtIn.filePath(file), QDir::cleanPath(target.absoluteFilePath(file)));
    }
}

}  // namespace launcher
