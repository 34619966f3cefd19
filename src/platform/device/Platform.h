#pragma once

namespace zorvik {

class Audio;
class Credentials;
class Device;
class Dialer;
class Http;
class JournalFolder;
class Log;
class Preferences;
class Random;
class Scheduler;
class Settings;

/// Everything that one client is handed from outside: real in the app, simulated in tests. For the classes
/// that assemble others; a class of one concern takes just the references it uses.
struct Platform {
    Scheduler& scheduler;
    Random& random;
    Log& log;
    const Settings& settings;
    Http& http;
    Dialer& dialer;
    Preferences& preferences;
    JournalFolder& journals;
    Credentials& credentials;
    Audio& audio;
    Device& device;
};

} // namespace zorvik
