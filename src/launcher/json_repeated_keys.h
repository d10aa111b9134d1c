#pragma once
// Qt's JSON reader keeps the last of two equal keys in an object and says nothing; a design file
// must not lose a value that way, so the text is searched for repeated keys on its own.
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace launcher {

struct RepeatedKey {
    QString place;  // where the object is: "" for the top, "buttons[0]: properties", ...
    QString key;    // the second spelling, as written
};

// The first key that an object of `json` holds twice, compared without regard to case as the
// design readers compare keys. Any text is accepted (what is not JSON has no repeated keys);
// call it once the text is known to be JSON.
std::optional<RepeatedKey> findRepeatedKey(QByteArrayView json);

}  // namespace launcher
