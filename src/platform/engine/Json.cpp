/*
 * Does the JSON work that needs no templates: append() writes a single value, assign() reads one
 * and tells whether its type fitted, and parse() turns text into a value. A number too large for a
 * double is swapped for a marker string during parse(), and readers recognise it later through
 * isUnusableNumber().
 */
#include "platform/engine/Json.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace zorvik::json {

namespace {

// A JSON string that no server sends; `isUnusableNumber` tells it.
constexpr char unusableMarker[] = R"("\u0000unusable number")";
// Every mark costs another parse of the whole text; a seventeenth such number makes the text an
// error.
constexpr int mostUnusableNumbers = 16;

// Qt refuses a whole text for one number that a double can't hold. Puts the marker in place of the number
// that ends at `end`, when it is a well-formed number.
bool markUnusableNumber(QByteArray& text, qsizetype end) {
    static const QRegularExpression number(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?$)");
    qsizetype start = std::min(end, text.size());
    // Walks back over the characters a number can hold: in `[1e999]` with `end` at 6, `start`
    // stops at 1.
    while (start > 0 && QByteArrayView("0123456789+-.eE").contains(text[start - 1]))
        --start;
    // A malformed number such as 01 stays in place, so the text still fails to parse.
    if (start == end || !number.match(QString::fromLatin1(text.mid(start, end - start))).hasMatch())
        return false;
    text.replace(start, end - start, unusableMarker);
    return true;
}

} // namespace

namespace detail {

void append(QByteArray& out, const QString& text) {
    out.append('"');
    // Compared as uchar, since a signed char would make UTF-8 bytes from 0x80 up look like control
    // characters.
    for (const char byte : text.toUtf8()) {
        if (byte == '"' || byte == '\\')
            out.append('\\').append(byte);
        else if (uchar(byte) < 0x20)
            out.append("\\u00").append(QByteArray(1, byte).toHex());
        else
            out.append(byte);
    }
    out.append('"');
}

void append(QByteArray& out, bool flag) {
    out.append(flag ? "true" : "false");
}

void append(QByteArray& out, int number) {
    append(out, qint64(number));
}

void append(QByteArray& out, qint64 number) {
    char digits[24];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr - digits);
}

// Whole numbers below 1e15 are written as integers: 100000.0 gives 100000, where to_chars would
// choose the shorter 1e+05.
void append(QByteArray& out, double number) {
    char digits[32];
    if (!std::isfinite(number))
        out.append("null");
    else if (std::abs(number) < 1e15 && number == std::trunc(number))
        append(out, qint64(number));
    else
        out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr - digits);
}

void append(QByteArray& out, const QJsonValue& value) {
    // The document needs an array or object at the top, so the value goes into an array whose
    // brackets are then cut off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    out.append(wrapped.sliced(1, wrapped.size() - 2));
}

bool assign(const QJsonValue& value, QString& text) {
    text = value.toString();
    return value.isString();
}

bool assign(const QJsonValue& value, bool& flag) {
    flag = value.toBool();
    return value.isBool();
}

bool assign(const QJsonValue& value, int& number) {
    number = value.toInt();
    // toInt() gives 0 for a fraction or a number beyond int, so the comparison refuses 2.5 but
    // accepts 2.0.
    return value.isDouble() && number == value.toDouble();
}

bool assign(const QJsonValue& value, qint64& number) {
    number = value.toInteger();
    // Compared as doubles, because beyond 2^53 both sides round alike.
    return value.isDouble() && double(number) == value.toDouble();
}

bool assign(const QJsonValue& value, double& number) {
    number = value.toDouble();
    return value.isDouble() && std::isfinite(number);
}

bool assign(const QJsonValue& value, QJsonValue& copy) {
    copy = value;
    return true;
}

bool isUnusableNumber(const QJsonValue& value) {
    static const QJsonValue marker =
        QJsonDocument::fromJson(QByteArray("[") + unusableMarker + "]").array()[0];
    return value == marker;
}

} // namespace detail

Parsed<QJsonValue> parse(const QByteArray& text) {
    // Qt reads only objects and arrays at the top level.
    QByteArray wrappedText = '[' + text + ']';
    QJsonParseError error;
    QJsonArray wrapped = QJsonDocument::fromJson(wrappedText, &error).array();
    for (int marked = 0; error.error == QJsonParseError::IllegalNumber && marked < mostUnusableNumbers &&
                         markUnusableNumber(wrappedText, error.offset);
         ++marked)
        wrapped = QJsonDocument::fromJson(wrappedText, &error).array();
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, "JSON parse error: " + error.errorString()};
    // Inside the added brackets `1,2` parses as two elements, hence this check; an empty text
    // gives an empty array and so null.
    if (wrapped.size() > 1)
        return {std::nullopt, "JSON parse error: more than one value"};
    return {wrapped.isEmpty() ? QJsonValue() : wrapped.first(), {}};
}

} // namespace zorvik::json
