/*
 * Turns a message code into the fixed title and text of a popup, with limits taken from the
 * settings. No title here is "Logout", so ViewController::ShowPopupMSG brings them all up in the
 * error window, successes included. The action stays empty for the caller to fill in.
 */
#include "shell/PopupMessage.h"

#include "shell/AppSettings.h"

namespace zorvik {

PopupMessage cannedMessage(MessageCode code, const AppSettings& settings) {
    using enum MessageCode;
    switch (code) {
    case EmptyEmail: return {"Error", "Email is empty"};
    case EmptyFirstName: return {"Error", "First Name is empty"};
    case EmptyLastName: return {"Error", "Last Name is empty"};
    case EmptyPassword: return {"Error", "Password is empty"};
    case PasswordNotMatch: return {"Error", "Passwords do not match"};
    case EmailNotValid: return {"Error", "Email is not valid"};
    case SmallPassword:
        // With the default setting of 6 the text ends in "Min value is 6".
        return {"Error",
                QString("Password is too small. Min value is %1").arg(settings.MinAllowPasswordCharacters)};
    case RegistrationSuccess: return {"Success", "Registration Success!"};
    case RegistrationSuccessWithConfirm:
        return {"Success", "Registration Success! Please confirm your email address"};
    case VideoProcessing: return {"Error", "Video processing ..."};
    case MaxVideoSize:
        // The default of 20 gives "Max allowed size is 20 mb".
        return {"Error", QString("Max allowed size is %1 mb").arg(settings.MaxUploadVideoSizeMB)};
    case FailedUploadFeed: return {"Error", "Fail to upload feed. Try again"};
    case FailedUploadImage: return {"Error", "Fail to upload image. Try again"};
    case SuccessPost: return {"Success", "Post add success"};
    case EmailConfirm: return {"Error", "Please confirm your email address"};
    case DeleteFeedOwnerError: return {"Error", "You are not the owner of this post"};
    case CallIsBisy: return {"Line is bisy", "User cannot speak now"};
    }
    // Reached only by a value that is no enumerator; ShowPopupMSG recognises it by the empty
    // title.
    return {};
}

} // namespace zorvik
