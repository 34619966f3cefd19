#pragma once

#include <QString>
#include <functional>

namespace zorvik {

struct AppSettings;

struct PopupMessage {
    QString Title{};
    QString Message{};
    /// Runs when the popup is closed or continued, but not when it is cancelled.
    std::function<void()> Callback{};
};

enum class MessageCode {
    EmptyEmail,
    EmptyFirstName,
    EmptyLastName,
    EmptyPassword,
    PasswordNotMatch,
    EmailNotValid,
    SmallPassword,
    RegistrationSuccess,
    RegistrationSuccessWithConfirm,
    VideoProcessing,
    MaxVideoSize,
    FailedUploadFeed,
    FailedUploadImage,
    SuccessPost,
    EmailConfirm,
    DeleteFeedOwnerError,
    CallIsBisy,
};

/// The title and text of a code; both are empty for a value outside the enumeration.
PopupMessage cannedMessage(MessageCode code, const AppSettings& settings);

} // namespace zorvik
