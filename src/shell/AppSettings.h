#pragma once

#include <QString>

namespace zorvik {

class Settings;

/// The longest side of a picture in pixels; `Origin` is not scaled.
enum class ImageSize { Origin = 0, Size_1024 = 1024, Size_512 = 512, Size_256 = 256, Size_128 = 128 };

/// The social network's tunable values, and the names of its database nodes and storage paths.
struct AppSettings {
    /// The defaults below, overridden by the section "social" of the settings file.
    static AppSettings load(const Settings& settings);

    int MinAllowPasswordCharacters = 6;
    QString EmailValidationCharacter = "@";
    bool UseEmailConfirm = true;
    QString SystemDateFormat = "yyyy-MM-dd HH:mm:ss";
    int UpdateActivityInterval = 60; ///< Seconds.
    int ValidOnlineTimeMinute = 5;
    int UploadImageQuality = 50;
    ImageSize MaxAllowFeedImageQuality = ImageSize::Size_1024;
    bool UseOriginVideoFile = false;
    int MaxUploadVideoSizeMB = 20;
    QString DefaultAvatarTexture = ":/assets/art/default-avatar.svg";
    QString DefaultGroupChatTexture = ":/assets/art/default-group.svg";
    bool EnableVideoAudioCalls = true;
    /// Servers that let a call's media find its way between two networks; with none, only a machine's own
    /// addresses are tried.
    QString CallStunServer;
    QString CallTurnServer;
    QString CallTurnUser;
    QString CallTurnPassword;
    /// A test tone and picture in place of the microphone and the camera.
    bool CallSyntheticDevices = false;
    QString CloudFilesAddress = "http://127.0.0.1:27600/files/";

    /// Whether `address` is a file of the cloud's storage. Nothing else is fetched, so that whoever sends a
    /// picture or a video cannot learn from their own server who looked at it and when.
    bool IsCloudFile(const QString& address) const;

    static constexpr char LoginSaveKey[] = "UserLogin";
    static constexpr char PasswordSaveKey[] = "UserPassword";

    static constexpr char RootUserKey[] = "Users";
    static constexpr char UserActivityKey[] = "LastActivity";
    static constexpr char RootUserStorageKey[] = "UsersData";
    static constexpr char UserAvatarKey[] = "Avatar";
    static constexpr char UserPostsKey[] = "UserPosts";
    static constexpr char FriendsPostsKey[] = "FriendsPosts";
    static constexpr char UserFriendsKey[] = "UserFriends";
    static constexpr char UserRequestedFriendsKey[] = "UserRequestedFriends";
    static constexpr char UserPendingFriendsKey[] = "UserPendingFriends";
    static constexpr char UserMessagesKey[] = "UserMessages";
    static constexpr char UserMessagesList[] = "UserMessagesList";
    static constexpr char UnreadMessagesKey[] = "UnreadMessages";
    static constexpr char AllPostsKey[] = "AllPosts";
    static constexpr char PostLikesKey[] = "PostLikes";
    static constexpr char PostCommentsKey[] = "PostComments";
    static constexpr char ContainerListKey[] = "List";
    static constexpr char ListCountKey[] = "Count";
    static constexpr char ActivityKey[] = "LastActivity";
    static constexpr char TypingMSGKey[] = "Typing";
    static constexpr char UserFullNameKey[] = "FullName";
    static constexpr char UserPhoneKey[] = "Phone";
    static constexpr char UserFirstNameKey[] = "FirstName";
    static constexpr char UserLastNameKey[] = "LastName";
    static constexpr char DeviceTokensKey[] = "DeviceTokens";
    static constexpr char UserMessagesGroups[] = "UserMessagesGroups";
    static constexpr char UserCallList[] = "UserCallList";
    static constexpr char CallActiveKey[] = "IsActive";
    static constexpr char CallBisyKey[] = "IsBisy";
    static constexpr char CallHasAnswerKey[] = "HasAnswer";

    static constexpr char FeedUploadVideoPath[] = "Feeds/Video/";
    static constexpr char FeedUploadImagePath[] = "Feeds/Image/";
    static constexpr char ConvertedVideoOutPath[] = "_output.mp4";

    static constexpr float DefaultGroupChatIconSize = 60;
    static constexpr int IncomingCallMaxTime = 30; ///< Seconds.
};

} // namespace zorvik
