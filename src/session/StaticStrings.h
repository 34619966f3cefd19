#pragma once

#include <array>

namespace zorvik {

struct StaticStrings {
    /// The quick-chat phrases, in the order of the chat panel's buttons.
    static constexpr std::array chatMessages{
        "Jaldi Khelo",  "Play Fast", "Please Play", "You are good", "Well played", "I won", "Hehehe",
        "Unlucky",      "Thanks",    "Yeah",        "Hi all!!!",    "Good Game",   "Oops",  "Today is my day",
        "All the best", "Hi",        "Hello",       "Wow!!!",       "Thank you"};
};

} // namespace zorvik
