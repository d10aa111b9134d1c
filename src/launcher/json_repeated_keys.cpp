#include "launcher/json_repeated_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <vector>

namespace launcher {
namespace {

// Where an object or list is, is worked out only for a repeated key: most files have none.
struct Container {
    bool isObject = false;
    std::vector<QString> keys;  // lower-cased, objects only; an object has few keys
    bool expectKey = true;      // objects: the next text is a key
    QString lastKey;            // objects: the key of the value being read
    int index = 0;              // lists: position of the value being read
};

// The end of the text token starting at the quote at `start` (one past its closing quote).
qsizetype endOfText(QByteArrayView json, qsizetype start) {
    qsizetype at = start + 1;
    while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
    return qMin(at + 1, json.size());
}

// The text a token stands for; escapes are rare in keys, so they take Qt's reader.
QString decoded(QByteArrayView token) {
    const QByteArrayView inner = token.sliced(1, qMax<qsizetype>(token.size() - 2, 0));
    if (!inner.contains('\\')) return QString::fromUtf8(inner);
    const QJsonDocument list = QJsonDocument::fromJson("[" + token.toByteArray() + "]");
    return list.array().at(0).toString();
}

// The place of the innermost open container: the keys and positions that lead to it.
QString placeOfInnermost(const std::vector<Container>& open) {
    QString place;
    for (size_t depth = 0; depth + 1 < open.size(); ++depth) {
        const Container& parent = open[depth];
        if (!parent.isObject) {
            place += QStringLiteral("[%1]").arg(parent.index);
        } else {
            place =
                place.isEmpty() ? parent.lastKey : place + QStringLiteral(": ") + parent.lastKey;
        }
    }
    return place;
}

}  // namespace

std::optional<RepeatedKey> findRepeatedKey(QByteArrayView json) {
    std::vector<Container> open;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '{' || c == '[') {
            open.emplace_back().isObject = c == '{';
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == ',' && !open.empty()) {
            open.back().expectKey = true;
            ++open.back().index;
        } else if (c == '"') {
            const qsizetype end = endOfText(json, at);
            if (!open.empty() && open.back().isObject && open.back().expectKey) {
                Container& object = open.back();
                object.lastKey = decoded(json.sliced(at, end - at));
                object.expectKey = false;
                QString lower = object.lastKey.toLower();
                if (std::find(object.keys.begin(), object.keys.end(), lower) != object.keys.end()) {
                    return RepeatedKey{placeOfInnermost(open), object.lastKey};
                }
                object.keys.push_back(std::move(lower));
            }
            at = end - 1;
        }
    }
    return std::nullopt;
}

}  // namespace launcher
