#pragma once

#include <QString>

#include <optional>

namespace zorvik {

inline constexpr int quickChatEvent = 175;
inline constexpr int typedChatEvent = 176;
inline constexpr int destroyNoticeEvent = 177;

/// The content of each of the table's room events: a text (or a name), ";" and the sender's user id.
struct SignedText {
    QString text;
    QString userId;

    QString join() const { return text + ';' + userId; }

    /// Splits at the last ";", so the text may hold some of its own.
    static std::optional<SignedText> split(const QString& content) {
        const qsizetype at = content.lastIndexOf(';');
        if (at < 0)
            return std::nullopt;
        return SignedText{content.left(at), content.mid(at + 1)};
    }
};

} // namespace zorvik
