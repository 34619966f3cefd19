#include "shell/ProfileController.h"

namespace zorvik {

void ProfileController::GetUserFullName(OnName callback) {
    if (!UserFullName.isEmpty() || !CLOUD_USER || !lookUpFullName) {
        callback(UserFullName);
        return;
    }
    lookUpFullName(userId(), [this, asked = userId(), callback](const QString& name) {
        // An answer that outlives the logout must not name the next user.
        if (IsMine(asked))
            UserFullName = name;
        callback(name);
    });
}

void ProfileController::ClearUser() {
    CLOUD_USER.reset();
    PROFILE_IMAGE_LOADED = false;
    UserFullName.clear();
}

} // namespace zorvik
