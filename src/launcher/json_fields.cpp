/*
 * Reads one JSON object of a design file by key, without regard to case, and throws DesignError
 * prefixed with the object's place on any failure. The constructor lower-cases the keys once and
 * records the written spelling only where it differs, so lookups compare lower-case keys and
 * messages quote the file's own spelling. parseDesignDocument checks the bytes before wrapping the
 * top object, and requireObject wraps nested objects with their key added to the context. The
 * optional readers return nullopt only for an absent key; a present value of the wrong type still
 * throws.
 */
#include "launcher/json_fields.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "candybutton/hex_color.h"
#include "launcher/design_error.h"
#include "launcher/json_repeated_keys.h"

namespace launcher {

namespace {

QString quoted(const QString& key) { return QStringLiteral("key \"%1\"").arg(key); }

// Takes only JSON numbers with no fraction that lie within int's range: 3.0 gives 3, while 2.5,
// 3e10 and the text "3" give nullopt.
std::optional<int> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// The 0x prefix is checked here, in any case, before the text is handed to parseHexColor. Bits
// above 0x7FFFFFFF come out as a negative int32.
std::optional<std::int32_t> hexBits(const QString& text) {
    if (!text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return std::nullopt;
    const std::optional<std::uint32_t> bits = candy::parseHexColor(text);
    if (!bits) return std::nullopt;
    return static_cast<std::int32_t>(*bits);
}

// A key named in the code, lower-cased as the stored keys are. The names are short ASCII, so
// lookups need no allocation; anything else takes the general way.
class LowerKey {
  public:
    // Lower-cases ASCII A to Z into m_buffer. A key longer than 64 characters, or one with a byte
    // at or above 0x80, is lower-cased as a QString into m_general instead. The length check comes
    // before each write, so the buffer is never overrun.
    explicit LowerKey(const char* key) {
        std::size_t length = 0;
        for (; key[length] != '\0'; ++length) {
            const auto c = static_cast<unsigned char>(key[length]);
            if (length == sizeof m_buffer || c >= 0x80) {
                m_general = QString::fromLatin1(key).toLower();
                return;
            }
            m_buffer[length] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        m_view = QLatin1StringView(m_buffer, static_cast<qsizetype>(length));
    }

    // in, valueIn and matches each use whichever form the constructor produced: m_general when it
    // is set, otherwise the buffer view.
    bool in(const QJsonObject& object) const {
        return m_general ? object.contains(*m_general) : object.contains(m_view);
    }
    QJsonValue valueIn(const QJsonObject& object) const {
        return m_general ? object.value(*m_general) : object.value(m_view);
    }
    bool matches(const QString& lowerKey) const {
        return m_general ? lowerKey == *m_general : lowerKey == m_view;
    }

  private:
    char m_buffer[64] = {};
    QLatin1StringView m_view;
    std::optional<QString> m_general;
};

}  // namespace

JsonFields::JsonFields(const QJsonObject& object, QString context)
    : m_object(object), m_context(std::move(context)) {
    // Keys written in lower case already (most of them) leave the object as it is, and their
    // spelling is the key itself.
    bool allLower = true;
    // The scan stops at the first key that has upper case in it.
    for (auto it = object.begin(); allLower && it != object.end(); ++it) {
        const QString key = it.key();
        allLower = key == key.toLower();
    }
    // An object whose keys are all lower case is kept as it is, and m_spellings stays empty.
    if (allLower) return;
    m_object = QJsonObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key().toLower();
        // Two keys that differ only in case, such as "Top" and "top", lower-case to the same key.
        // The message names the second one as written.
        if (m_object.contains(key)) {
            fail(QStringLiteral("key \"%1\" appears more than once").arg(it.key()));
        }
        m_object.insert(key, it.value());
        if (key != it.key()) m_spellings.insert(key, it.key());
    }
}

// An absent key that has no recorded spelling falls back to the name the code used.
QString JsonFields::spelling(const char* key) const {
    const QString lower = QString::fromLatin1(key).toLower();
    if (const auto it = m_spellings.constFind(lower); it != m_spellings.cend()) return *it;
    return m_object.contains(lower) ? lower : QString::fromLatin1(key);
}

bool JsonFields::has(const char* key) const { return LowerKey(key).in(m_object); }

QJsonValue JsonFields::value(const char* key) const { return LowerKey(key).valueIn(m_object); }

// A JSON null counts as present here, so it passes this check and fails the type check that
// follows.
QJsonValue JsonFields::require(const char* key) const {
    QJsonValue v = value(key);
    if (v.isUndefined()) fail(QStringLiteral("missing ") + quoted(QString::fromLatin1(key)));
    return v;
}

void JsonFields::fail(const QString& what) const {
    throw DesignError((m_context + QStringLiteral(": ") + what).toStdString());
}

void JsonFields::failKey(const char* key, const QString& what) const {
    fail(quoted(spelling(key)) + QLatin1Char(' ') + what);
}

void JsonFields::wrongType(const char* key, const char* expected) const {
    fail(quoted(spelling(key)) + QStringLiteral(" must be ") + QLatin1String(expected));
}

// Dereferencing is safe here, because wrongType never returns.
int JsonFields::requireInt(const char* key) const {
    const std::optional<int> number = wholeNumber(require(key));
    if (!number) wrongType(key, "a whole number");
    return *number;
}

// -1 fails with "must be zero or more", while 2.5 already fails inside requireInt.
int JsonFields::requireSize(const char* key) const {
    const int number = requireInt(key);
    if (number < 0) wrongType(key, "zero or more");
    return number;
}

std::optional<int> JsonFields::optionalInt(const char* key) const {
    if (!has(key)) return std::nullopt;
    return requireInt(key);
}

// A number is tried first, so 40960 and "0xA000" give the same bits. A decimal text such as
// "40960" is refused.
std::int32_t JsonFields::requireBits(const char* key) const {
    const QJsonValue v = require(key);
    if (const std::optional<int> number = wholeNumber(v)) return *number;
    if (v.isString()) {
        if (const std::optional<std::int32_t> bits = hexBits(v.toString())) return *bits;
    }
    wrongType(key, "a whole number or a hexadecimal text such as \"0x0000A000\"");
}

QString JsonFields::requireString(const char* key) const {
    const QJsonValue v = require(key);
    if (!v.isString()) wrongType(key, "a text");
    return v.toString();
}

std::optional<QString> JsonFields::optionalString(const char* key) const {
    if (!has(key)) return std::nullopt;
    return requireString(key);
}

bool JsonFields::requireBool(const char* key) const {
    const QJsonValue v = require(key);
    if (!v.isBool()) wrongType(key, "true or false");
    return v.toBool();
}

std::optional<bool> JsonFields::optionalBool(const char* key) const {
    if (!has(key)) return std::nullopt;
    return requireBool(key);
}

// Unlike requireInt, this accepts fractions.
double JsonFields::requireNumber(const char* key) const {
    const QJsonValue v = require(key);
    if (!v.isDouble()) wrongType(key, "a number");
    return v.toDouble();
}

JsonFields JsonFields::requireObject(const char* key) const {
    const QJsonValue v = require(key);
    if (!v.isObject()) wrongType(key, "an object");
    // The nested context carries the file's spelling, for example "form1.json: window".
    return JsonFields(v.toObject(), m_context + QStringLiteral(": ") + spelling(key));
}

QJsonArray JsonFields::requireArray(const char* key) const {
    const QJsonValue v = require(key);
    if (!v.isArray()) wrongType(key, "a list");
    return v.toArray();
}

// Each stored lower-case key is compared with every known name. An empty list rejects any key, and
// an empty object always passes. The message uses the spelling written in the file.
void JsonFields::rejectUnknownKeys(std::initializer_list<const char*> known) const {
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        const QString key = it.key();
        bool isKnown = false;
        for (const char* k : known) {
            if (LowerKey(k).matches(key)) {
                isKnown = true;
                break;
            }
        }
        if (!isKnown) fail(QStringLiteral("unknown key \"%1\"").arg(m_spellings.value(key, key)));
    }
}

// The checks run in order: valid JSON, then a top-level object, then repeated keys.
// findRepeatedKey is called only once the text is known to be JSON.
JsonFields parseDesignDocument(const QString& fileName, const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        throw DesignError(QStringLiteral("%1: not valid JSON at offset %2: %3")
                              .arg(fileName)
                              .arg(error.offset)
                              .arg(error.errorString())
                              .toStdString());
    }
    if (!document.isObject()) {
        throw DesignError(
            QStringLiteral("%1: the design must be a JSON object").arg(fileName).toStdString());
    }
    if (const std::optional<RepeatedKey> repeated = findRepeatedKey(bytes)) {
        // A repeated key in the top object has an empty place, so the message names the file
        // alone.
        const QString place = repeated->place.isEmpty()
                                  ? fileName
                                  : fileName + QStringLiteral(": ") + repeated->place;
        throw DesignError(QStringLiteral("%1: key \"%2\" appears more than once")
                              .arg(place, repeated->key)
                              .toStdString());
    }
    return JsonFields(document.object(), fileName);
}

}  // namespace launcher
