/*
 * Writes the built-in designs out for editing. It finds the pictures to copy by parsing both
 * built-in design files with a picture loader that records each name it is asked for. It checks
 * every target path before copying anything, then copies each file from the resources byte for
 * byte.
 */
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
PictureLoader notingNames(const QString& directory, QStringList& names) {
    const PictureLoader pictures = picturesIn(directory);
    // The lambda holds `names` by reference, so the list must outlive the loader; a picture asked
    // for twice is listed once.
    return [pictures, &names](const QString& name) {
        if (!names.contains(name)) names.push_back(name);
        return pictures(name);
    };
}

[[noreturn]] void fail(const QString& path, const QString& what) {
    throw DesignError((path + QStringLiteral(": ") + what).toStdString());
}

void copyFile(const QString& from, const QString& to) {
    // Creates the target folder and any folder in the file's relative name, so a picture kept in a
    // subfolder lands under the same relative path.
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
        fail(QFileInfo(to).absolutePath(), QStringLiteral("cannot be created"));
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) fail(from, source.errorString());
    QFile target(to);
    // NewOnly: a file that appeared since the check is still not overwritten.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        target.write(source.readAll()) != source.size() || !target.flush()) {
        // A short write counts as a failure, because the written size must equal the source's full
        // size.
        fail(to, QStringLiteral("cannot be written: ") + target.errorString());
    }
}

}  // namespace

QStringList builtInDesignFiles() {
    const QString builtIn = resourceDirectory();
    QStringList files = {QStringLiteral("form1.json"), QStringLiteral("form3.json")};
    QStringList pictures;
    const DesignFile mainWindow = readDesignFile(builtIn + QStringLiteral("/form1.json"));
    // Only the names the parser asks the loader for matter here; the parsed design is thrown away.
    parseMainWindowDesign(mainWindow.name, mainWindow.bytes, notingNames(builtIn, pictures));
    const DesignFile aboutWindow = readDesignFile(builtIn + QStringLiteral("/form3.json"));
    parseAboutWindowDesign(aboutWindow.name, aboutWindow.bytes, notingNames(builtIn, pictures));
    return files + pictures;
}

void exportDesign(const QString& directory) {
    const QDir target(directory);
    const QStringList files = builtInDesignFiles();
    for (const QString& file : files) {
        // Every path is checked before the first copy, so a single clash leaves the folder
        // untouched.
        const QString path = QDir::cleanPath(target.absoluteFilePath(file));
        if (QFileInfo::exists(path)) fail(path, QStringLiteral("exists already; nothing written"));
    }
    const QDir builtIn(resourceDirectory());
    for (const QString& file : files) {
        copyFile(builtIn.filePath(file), QDir::cleanPath(target.absoluteFilePath(file)));
    }
}

}  // namespace launcher
