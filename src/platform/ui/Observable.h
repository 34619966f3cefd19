#pragma once

#include <QObject>

#include <functional>

namespace zorvik {

/// A value that announces its changes; declared with `ZORVIK_VALUE`. Assign to it, and read it with `()`.
template <class T>
class Observable {
public:
    Observable(std::function<void()> changed, T value = {})
        : changed_(std::move(changed)), value_(std::move(value)) {}
    Observable(const Observable&) = delete;

    const T& operator()() const { return value_; }
    operator const T&() const { return value_; }

    Observable& operator=(T value) {
        if (!(value_ == value)) {
            value_ = std::move(value);
            changed_();
        }
        return *this;
    }
    Observable& operator=(const Observable& other) { return *this = other.value_; }

private:
    std::function<void()> changed_;
    T value_;
};

} // namespace zorvik

// These macros go into the class of a QObject and leave the access public.

/// A value that QML reads and follows: `ZORVIK_VALUE(int, count, 3)` gives `count = 4`, `count()` and the
/// signal `countChanged`.
#define ZORVIK_VALUE(Type, name, ...)                                                                        \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                     \
public:                                                                                                      \
    Q_SIGNAL void name##Changed();                                                                           \
    ::zorvik::Observable<Type> name{[this] { emit name##Changed(); }, __VA_ARGS__};

/// A QObject member that QML reads under the same name; the constructor initialises it.
#define ZORVIK_MEMBER(Type, name)                                                                            \
    Q_PROPERTY(Type* name READ name##Pointer CONSTANT)                                                       \
public:                                                                                                      \
    Type* name##Pointer() {                                                                                  \
        return &name;                                                                                        \
    }                                                                                                        \
    Type name;
