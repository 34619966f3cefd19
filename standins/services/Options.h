#pragma once

#include "standins/backend/Switches.h"
#include "standins/common/SlowWork.h"
#include "standins/rooms/RoomService.h"
#include "standins/services/HttpFront.h"
#include "standins/services/SocketFront.h"

#include <QStringList>

namespace zorvik::standin {

/// The command line of `zorvik-services`.
struct Options {
    /// Ends the program for --help. Throws std::runtime_error, with one line of text, for a bad option.
    static Options parse(const QStringList& arguments);

    quint16 port = 27600;
    QString dataDir;
    bool exitWhenIdle = false;
    Switches switches;
    HttpLimits http;
    SocketLimits sockets;
    SlowWorkLimits hashing;
    RoomLimits rooms;
    QStringList blocked;
    QStringList unblocked;
};

} // namespace zorvik::standin
