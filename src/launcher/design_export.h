#pragma once
// Writes the built-in designs out as a starting point for the user's own: form1.json,
// form3.json and the pictures they name, under the same relative names.
#include <QString>
#include <QStringList>

namespace launcher {

// The files of the built-in designs, relative to their folder: the two design files first,
// then each picture they name once.
QStringList builtInDesignFiles();

// Copies the built-in design files into `directory`, creating it and any folder below it.
// Writes nothing when one of the files is there already, so that no edited design is lost.
// Throws DesignError naming the file that is in the way or cannot be written.
void exportDesign(const QString& directory);

}  // namespace launcher
