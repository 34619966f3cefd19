/*
 * Derives ranges, text and ids from bits() alone; text() and guid() draw through the int Range().
 */
#include "platform/engine/Random.h"

#include <QRandomGenerator>

namespace zorvik {

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const quint64 span = quint64(qint64(max) - min);
    // Draws below the remainder would favour the low values.
    const quint64 remainder = -span % span;
    // For a span of 6 the remainder, 2^64 modulo 6, is 4, so draws of 0 to 3 are repeated.
    quint64 draw = bits();
    while (draw < remainder)
        draw = bits();
    return int(min + qint64(draw % span));
}

double Random::Range(double min, double max) {
    // The top 53 bits, as many as a double holds exactly, give a fraction from 0 to just below 1.
    return min + (max - min) * (double(bits() >> 11) * 0x1p-53);
}

QString Random::guid() {
    QString result = text(36, u"0123456789abcdef");
    for (const int dash : {8, 13, 18, 23})
        result[dash] = u'-';
    // These two positions carry the UUID version, 4, and its variant.
    result[14] = u'4';
    result[19] = text(1, u"89ab").front();
    return result;
}

QString Random::text(int length, QStringView alphabet) {
    QString result;
    for (int i = 0; i < length; ++i)
        result += alphabet[Range(0, int(alphabet.size()))];
    return result;
}

quint64 SystemRandom::bits() {
    return QRandomGenerator::system()->generate64();
}

} // namespace zorvik
