#pragma once

#include "tests/support/MemoryDialer.h"

#include <QByteArrayList>

namespace zorvik::test {

/// Records and forges the frames between some phones and one service. A frame goes with a first byte that
/// holds the phone's index and, in its lowest bit, the direction.
class Wiretap {
public:
    explicit Wiretap(QString path) : path_(std::move(path)) {}

    void add(MemoryDialer& dialer) {
        const int index = int(dialers_.size());
        dialers_.push_back(&dialer);
        dialer.tap = [this, index](const QString& path, MemoryDialer::Side to, const QByteArray& frame) {
            if (recording && path == path_)
                frames << char(index * 2 + to) + frame;
        };
    }

    void forge(const QByteArray& input) {
        const uint first = input.isEmpty() ? 0 : uchar(input[0]);
        recording = false;
        dialers_[first / 2 % dialers_.size()]->inject(path_, input.mid(1), MemoryDialer::Side(first % 2));
    }

    QByteArrayList frames;
    bool recording = true;

private:
    QString path_;
    std::vector<MemoryDialer*> dialers_;
};

} // namespace zorvik::test
