#pragma once

#include "platform/engine/Record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <type_traits>

/// JSON for records (Record.h). A field may be a QString, bool, int, qint64, double, enum (as its number),
/// QJsonValue, another record, or a std::optional, std::vector or QList of those. A number beyond the range
/// of a double is unusable: a std::optional<double> reads it as empty, and any other field as an error.
namespace zorvik::json {

template <class T>
concept Record = requires(T& record) {
    T::visitFields(record, 0);
};
template <class T>
concept List = !std::is_same_v<T, QString> && requires(T & list) {
    list.emplace_back();
};
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

namespace detail {

void append(QByteArray& out, const QString& text);
void append(QByteArray& out, bool flag);
void append(QByteArray& out, int number);
void append(QByteArray& out, qint64 number);
void append(QByteArray& out, double number);
void append(QByteArray& out, const QJsonValue& value);

bool assign(const QJsonValue& value, QString& text);
bool assign(const QJsonValue& value, bool& flag);
bool assign(const QJsonValue& value, int& number);
bool assign(const QJsonValue& value, qint64& number);
bool assign(const QJsonValue& value, double& number);
bool assign(const QJsonValue& value, QJsonValue& copy);
/// What `parse` puts in place of a number beyond the range of a double.
bool isUnusableNumber(const QJsonValue& value);

template <class T>
void writeTo(QByteArray& out, const T& value) {
    if constexpr (Record<T>) {
        char separator = '{';
        T::visitFields(value, [&](const char* name, const auto& field) {
            out.append(std::exchange(separator, ',')).append('"').append(name).append("\":");
            writeTo(out, field);
        });
        out.append('}');
    } else if constexpr (List<T>) {
        out.append('[');
        for (const auto& element : value) {
            if (!out.endsWith('['))
                out.append(',');
            writeTo(out, element);
        }
        out.append(']');
    } else if constexpr (Optional<T>) {
        writeTo(out, value.value_or(typename T::value_type{}));
    } else if constexpr (std::is_enum_v<T>) {
        append(out, int(value));
    } else {
        append(out, value);
    }
}

/// On failure `where` gains the path of the offending field.
template <class T>
bool readFrom(const QJsonValue& value, T& target, QString& where) {
    if (value.isNull() || value.isUndefined())
        return true;
    if (isUnusableNumber(value)) {
        if constexpr (std::is_same_v<T, std::optional<double>>)
            target.reset();
        return std::is_same_v<T, std::optional<double>>;
    }
    if constexpr (Record<T>) {
        const QJsonObject object = value.toObject();
        bool ok = value.isObject();
        T::visitFields(target, [&](const char* name, auto& field) {
            if (ok && !(ok = readFrom(object.value(QLatin1String(name)), field, where)))
                where.prepend(QLatin1String(name)).prepend(u'.');
        });
        return ok;
    } else if constexpr (List<T>) {
        target.clear();
        for (const QJsonValue& element : value.toArray())
            if (!readFrom(element, target.emplace_back(), where))
                return false;
        return value.isArray();
    } else if constexpr (Optional<T>) {
        return readFrom(value, target.emplace(), where);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool ok = assign(value, number);
        target = T(number);
        return ok;
    } else {
        return assign(value, target);
    }
}

} // namespace detail

/// The outcome of reading: a record, an error, or neither (an empty text or "null").
template <class T>
struct Parsed {
    std::optional<T> record;
    QString error;

    bool failed() const { return !error.isEmpty(); }
    explicit operator bool() const { return record.has_value(); }
    const T& operator*() const { return *record; }
    const T* operator->() const { return &*record; }
};

/// Any JSON value; an empty text is null.
Parsed<QJsonValue> parse(const QByteArray& text);

/// Compact UTF-8, keys in the order of declaration. An optional never set is written as an empty value, and a
/// number that is not finite as null.
template <class T>
QByteArray write(const T& value) {
    QByteArray out;
    detail::writeTo(out, value);
    return out;
}

template <class T>
QJsonValue toValue(const T& value) {
    return parse(write(value)).record.value_or(QJsonValue());
}

/// Unknown keys are ignored and missing or null ones keep their start value; a wrongly typed one is an error.
template <class T>
Parsed<T> fromValue(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined())
        return {};
    T record{};
    QString where;
    if (!detail::readFrom(value, record, where))
        return {std::nullopt, "Unexpected type at $" + where};
    return {std::move(record), {}};
}

template <class T>
Parsed<T> read(const QByteArray& text) {
    const Parsed<QJsonValue> value = parse(text);
    if (!value)
        return {std::nullopt, value.error};
    return fromValue<T>(*value);
}

} // namespace zorvik::json
