#pragma once

#include <QString>

#include <random>

namespace zorvik {

/// The only source of chance that game code sees.
class Random {
public:
    virtual ~Random() = default;

    virtual quint64 bits() = 0;

    /// Uniform from `min` up to but excluding `max`; `min` when that range is empty.
    int Range(int min, int max);
    int rangeInclusive(int min, int max) { return Range(min, max + 1); }
    /// Uniform from `min` to `max`.
    double Range(double min, double max);
    bool chance(double probability) { return Range(0.0, 1.0) < probability; }
    /// 36 lower-case characters, as in "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
    QString guid();
    QString text(int length, QStringView alphabet);
};

/// The operating system's secure generator.
class SystemRandom final : public Random {
public:
    quint64 bits() override;
};

/// The same seed gives the same numbers.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(quint64 seed) : engine_(seed) {}

    quint64 bits() override { return engine_(); }

private:
    std::mt19937_64 engine_;
};

} // namespace zorvik
