/*
 * Reads one stored property as the type a caller needs, falling back to a default. Every public
 * reader calls readAs with its type and a phrase naming that type. readAs has three outcomes: an
 * empty (monostate) value gives the caller's default, a value of the wanted alternative is
 * returned, and any other alternative throws PropertyTypeError built from the key and the phrase.
 */
#include "candybutton/stored_values.h"

#include <string>
#include <variant>

namespace candy {
namespace {

// The stored value as T, or the default when the store holds nothing for the key.
template <typename T>
T readAs(const PropertyBag& bag, const QString& key, const T& defaultValue, const char* expected) {
    // The default is handed to read wrapped as a PropertyValue, so T must be one of
    // PropertyValue's alternatives.
    const PropertyValue value = bag.read(key, PropertyValue(defaultValue));
    // An empty value counts as absent rather than as a type mismatch.
    if (std::holds_alternative<std::monostate>(value)) return defaultValue;
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw PropertyTypeError(key.toStdString(), expected);
}

}  // namespace

std::int32_t readStoredInt32(const PropertyBag& bag, const QString& key,
                             std::int32_t defaultValue) {
    return readAs<std::int32_t>(bag, key, defaultValue, "a 32-bit integer");
}

bool readStoredBool(const PropertyBag& bag, const QString& key, bool defaultValue) {
    return readAs<bool>(bag, key, defaultValue, "a boolean");
}

QString readStoredText(const PropertyBag& bag, const QString& key, const QString& defaultValue) {
    return readAs<QString>(bag, key, defaultValue, "a text");
}

FontDesc readStoredFont(const PropertyBag& bag, const QString& key, const FontDesc& defaultValue) {
    return readAs<FontDesc>(bag, key, defaultValue, "a font");
}

PicturePtr readStoredPicture(const PropertyBag& bag, const QString& key,
                             const PicturePtr& defaultValue) {
    return readAs<PicturePtr>(bag, key, defaultValue, "a picture");
}

}  // namespace candy
