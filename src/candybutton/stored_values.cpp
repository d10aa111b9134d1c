#include "candybutton/stored_values.h"

#include <string>
#include <variant>

namespace candy {
namespace {

// The stored value as T, or the default when the store holds nothing for the key.
template <typename T>
T ReadAs(const PropertyBag& bag, const QString& key, const T& defaultValue, const char* expected) {
    const PropertyValue value = bag.read(key, PropertyValue(defaultValue));
    if (std::holds_alternative<std::monostate>(value)) return defaultValue;
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw PropertyTypeError(key.toStdString(), expected);
}

}  // namespace

std::int32_t ReadStoredInt32(const PropertyBag& bag, const QString& key,
                             std::int32_t defaultValue) {
    return ReadAs<std::int32_t>(bag, key, defaultValue, "a 32-bit integer");
}

bool ReadStoredBool(const PropertyBag& bag, const QString& key, bool defaultValue) {
    return ReadAs<bool>(bag, key, defaultValue, "a boolean");
}

QString ReadStoredText(const PropertyBag& bag, const QString& key, const QString& defaultValue) {
    return ReadAs<QString>(bag, key, defaultValue, "a text");
}

FontDesc ReadStoredFont(const PropertyBag& bag, const QString& key, const FontDesc& defaultValue) {
    return ReadAs<FontDesc>(bag, key, defaultValue, "a font");
}

PicturePtr ReadStoredPicture(const PropertyBag& bag, const QString& key,
                             const PicturePtr& defaultValue) {
    return ReadAs<PicturePtr>(bag, key, defaultValue, "a picture");
}

}  // namespace candy
