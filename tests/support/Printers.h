/*
 * Gives gmock a quoted form of Qt's strings and byte arrays for the values it compares, and lets a
 * QString be streamed after an expectation.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>

#include <ostream>

// Readable values in failed expectations.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
