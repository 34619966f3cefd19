#pragma once

#include "platform/engine/Json.h"

#include <QString>
#include <QStringList>

// The records kept in the cloud database. Field names are the JSON keys, misspellings included.
namespace zorvik {

enum class FeedType { Text = 0, Image = 1, Video = 2 };
enum class ContentMessageType { TEXT = 0, IMAGE = 1 };
enum class MessageType { Messanging = 0, Comments = 1, Group = 2 };
enum class CallType { VIDEO = 0, AUDIO = 1 };

struct User {
    ZORVIK_FIELDS((QString, UserID), (QString, FullName), (QString, Phone), (QString, DataRegistration),
                  (QString, LastActivity), (QString, Email), (QString, ReferralCode),
                  (QString, MyReferralCode), (QString, ImageUrl))
};

/// A post. `ToUserID` is the owner of the wall it was written on.
struct Feed {
    ZORVIK_FIELDS((QString, BodyTXT), (QString, ImageURL), (QString, VideoURL), (QString, VideoFileName),
                  (int, MediaWidth), (int, MeidaHeight), (QString, DateCreated), (FeedType, Type),
                  (QString, Key), (QString, OwnerID), (QString, ToUserID))
};

struct MediaMessageDetaill {
    ZORVIK_FIELDS((QString, ContentURL), (int, ContentWidth), (int, ContentHeight))
};

/// A chat message or a comment. `Key` is stored empty; readers take it from the node.
struct Message {
    ZORVIK_FIELDS((QString, Key), (QString, BodyTXT), (QString, DateCreated), (QString, UserID),
                  (QString, FullName), (QString, TargetId), (ContentMessageType, Type),
                  (MediaMessageDetaill, MediaInfo))
};

/// What a conversation is and who is in it.
struct MessageGroupInfo {
    ZORVIK_FIELDS((QString, ChatID), (QString, ChatName), (QStringList, Users), (MessageType, Type))
};

/// A call offer from `UserID` to `TargetID`; its three flags carry the life of the call.
struct CallObject {
    ZORVIK_FIELDS((QString, CallID), (QString, UserID), (QString, TargetID), (QString, CreateTimeStamp),
                  (QString, DataKey), (zorvik::CallType, CallType), (bool, IsActive, true), (bool, IsBisy),
                  (bool, HasAnswer))
};

} // namespace zorvik
