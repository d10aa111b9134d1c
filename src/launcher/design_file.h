#pragma once
// Reading a design file from disk or from the compiled-in resources (":/...").
#include <QByteArray>
#include <QString>

namespace launcher {

struct DesignFile {
    QString name;       // the file's full path, for messages
    QString directory;  // where the pictures it names are looked up
    QByteArray bytes;
};

// Throws DesignError when the file cannot be read.
DesignFile readDesignFile(const QString& path);

// The compiled-in design files and pictures.
QString resourceDirectory();

}  // namespace launcher
