#pragma once

#include <functional>

namespace zorvik::test {

/// Runs the event loop until `done` holds; false when `seconds` of real time pass first.
bool waitUntil(const std::function<bool()>& done, double seconds = 20);
void waitFor(double seconds);

} // namespace zorvik::test
