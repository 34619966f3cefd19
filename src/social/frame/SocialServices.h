#pragma once

namespace zorvik {

class ChatStore;
class CloudClient;
class Device;
class DeviceController;
class FeedStore;
class FriendStore;
class Http;
class ImageService;
class Log;
class PresenceStore;
class ProfileController;
class Random;
class Scheduler;
class SocialNavigator;
class UserStore;
class ViewController;
struct AppSettings;

/// What the social network needs from the rest of the client.
struct SocialHost {
    Scheduler& scheduler;
    Random& random;
    Log& log;
    Http& http;
    Device& device;
    CloudClient& cloud;
    const AppSettings& settings;
    ViewController& view;
    ProfileController& profile;
    DeviceController& deviceController;
};

/// What its screens, loaders and rows work with. `Social` owns it, and it outlives them all.
struct SocialServices : SocialHost {
    UserStore& users;
    FriendStore& friends;
    PresenceStore& presence;
    FeedStore& feed;
    ChatStore& chats;
    ImageService& images;
    SocialNavigator& navigator;
};

} // namespace zorvik
