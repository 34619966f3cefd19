/*
 * Turns rooms messages into bytes and back. An encode call picks the message's tag from its
 * variant and has a Writer append it member by member; a decode call runs a Reader over a frame
 * until no bytes are left. Both sides get a record's members from the same helper, so the order on
 * the wire cannot differ between them. A Reader remembers its first fault, and one fault discards
 * the whole frame, the messages before it included. The time stamps at the end rely on unsigned
 * arithmetic that wraps.
 */
#include "platform/rooms/RoomWire.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <tuple>

namespace zorvik::roomwire {
namespace {

// Drops const first, because Writer passes const records and Reader passes mutable ones.
template <class T, class... Options>
constexpr bool isOneOf = (std::is_same_v<std::remove_const_t<T>, Options> || ...);

// A record travels as its members in declaration order. A binding with the wrong number of names
// does not compile, so a member cannot be added to a record and forgotten here.
template <class T>
auto members(T& record) {
    if constexpr (std::is_empty_v<T>) {
        // ListRooms, Left and Ack have nothing to bind; they travel as their tag byte alone.
        return std::tie();
    } else if constexpr (isOneOf<T, Ping, JoinRandom, Leave, SetNickName, SetMaster, SetProperties,
                                 Instantiate, Destroy, RemoveBuffered, Welcome, Refused, RoomList,
                                 PlayerEntered, MasterCall>) {
        // Bound by reference, so the tuple points into the record itself and Reader can fill it
        // through the tuple.
        auto& [a] = record;
        return std::tie(a);
    } else if constexpr (isOneOf<T, CreateRoom, JoinRoom, SetAccess, Pong, PlayerRenamed, Destroyed>) {
        auto& [a, b] = record;
        return std::tie(a, b);
    } else if constexpr (isOneOf<T, Raise, PlayerLeft, RoomEvent>) {
        auto& [a, b, c] = record;
        return std::tie(a, b, c);
    } else if constexpr (isOneOf<T, Hello, Call, RoomPlayer, RoomObject, RoomSender, RoomCall>) {
        auto& [a, b, c, d] = record;
        return std::tie(a, b, c, d);
    } else if constexpr (isOneOf<T, Joined, RoomInfo>) {
        auto& [a, b, c, d, e, f] = record;
        return std::tie(a, b, c, d, e, f);
    } else {
        // RoomOptions ends up here. So does a record that is not named above, and it then compiles
        // only with eight members.
        auto& [a, b, c, d, e, f, g, h] = record;
        return std::tie(a, b, c, d, e, f, g, h);
    }
}

// Appends values to one buffer. Numbers are fixed in size and little-endian on any machine;
// strings, lists and maps start with a four-byte count. As a RoomValue, the string "ab" takes 7
// bytes: tag 3, the count 2 in four bytes, then the two letters.
class Writer {
public:
    Writer() { bytes.reserve(128); }

    void write(bool value) { bytes.append(char(value)); }
    void write(RpcTarget value) { bytes.append(char(value)); }
    void write(int value) { number(value); }
    void write(double value) { number(std::bit_cast<quint64>(value)); }
    void write(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // Counts UTF-8 bytes, not characters, since Reader takes that many bytes.
        write(int(utf8.size()));
        bytes.append(utf8);
    }
    void write(const QStringList& list) { sequence(list); }
    void write(const RoomProperties& map) { sequence(map); }
    void write(const RoomProperties::value_type& entry) {
        write(entry.first);
        write(entry.second);
    }
    template <class T>
    void write(const std::vector<T>& list) {
        sequence(list);
    }
    template <class... Kinds>
    void write(const std::variant<Kinds...>& value) {
        // The tag is the position of the held type, so reordering a variant's types changes the
        // format.
        bytes.append(char(value.index()));
        std::visit([this](const auto& held) { write(held); }, value);
    }
    template <class Record>
    void write(const Record& record) {
        // The comma fold runs from left to right, which gives the declaration order. A member that
        // is itself a record comes back through this overload.
        std::apply([this](const auto&... member) { (write(member), ...); }, members(record));
    }

    QByteArray bytes;

private:
    template <class T>
    void number(T value) {
        const T little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    template <class List>
    void sequence(const List& list) {
        write(int(list.size()));
        for (const auto& item : list)
            write(item);
    }
};

// After the first fault every read gives zeroes, so callers check once, at the end.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : next_(bytes.constData()), left_(bytes.size()) {}

    bool ok() const { return ok_; }
    qsizetype left() const { return left_; }

    void read(bool& value) { value = tag(2) == 1; }
    // The bound assumes that MasterClient is the last target: 0 to 3 pass, and 4 is a fault.
    void read(RpcTarget& value) { value = RpcTarget(tag(int(RpcTarget::MasterClient) + 1)); }
    void read(int& value) { value = number<int>(); }
    void read(double& value) { value = std::bit_cast<double>(number<quint64>()); }
    void read(QString& text) {
        const int size = count();
        // The count was already checked against the bytes left, so this take cannot fail. After a
        // fault the size is 0 and the text stays as it was.
        if (size > 0)
            text = QString::fromUtf8(take(size), size);
    }
    void read(QStringList& list) { sequence(list); }
    void read(RoomProperties& map) {
        for (int n = count(); n > 0 && ok_; --n) {
            QString key;
            read(key);
            // A key that comes twice keeps its later value.
            read(map[key]);
        }
    }
    template <class T>
    void read(std::vector<T>& list) {
        sequence(list);
    }
    template <class... Kinds>
    void read(std::variant<Kinds...>& value) {
        // Counts down to the type to build. With tag 2, bool and int are passed over, double is
        // read at 0, and QString sees -1. After a fault the tag is 0, so the first type is built
        // with zeroes.
        int skip = tag(sizeof...(Kinds));
        ((skip-- == 0 ? read(value.template emplace<Kinds>()) : void()), ...);
    }
    template <class Record>
    void read(Record& record) {
        std::apply([this](auto&... member) { (read(member), ...); }, members(record));
    }

private:
    // Gives the start of the next bytes and moves past them, or null once anything has failed.
    // Nothing is consumed on a fault.
    const char* take(qsizetype size) {
        ok_ = ok_ && size <= left_;
        if (!ok_)
            return nullptr;
        left_ -= size;
        return std::exchange(next_, next_ + size);
    }
    template <class T>
    T number() {
        const char* bytes = take(sizeof(T));
        return bytes ? qFromLittleEndian<T>(bytes) : T{};
    }
    int checked(int value, qsizetype limit) {
        ok_ = ok_ && value >= 0 && value < limit;
        return ok_ ? value : 0;
    }
    int tag(int kinds) { return checked(number<quint8>(), kinds); }
    // Every item takes a byte at least, so an honest count fits in what is left.
    int count() {
        // Read in a statement of its own, so that the limit below is taken after these four bytes
        // are gone. With 10 bytes left after them, a count of 10 passes and 11 is a fault.
        const int value = number<int>();
        return checked(value, left_ + 1);
    }
    template <class List>
    void sequence(List& list) {
        // Stops at the first fault instead of adding empty items up to the count.
        for (int n = count(); n > 0 && ok_; --n)
            read(list.emplace_back());
    }

    const char* next_;
    qsizetype left_;
    bool ok_ = true;
};

template <class Message>
QByteArray encode(const Message& message) {
    Writer writer;
    writer.write(message);
    return writer.bytes;
}

template <class Message>
std::vector<Message> decode(const QByteArray& frame, qsizetype maxMessageBytes) {
    Reader reader(frame);
    std::vector<Message> messages;
    // Ends because each message consumes at least its tag byte, or else faults. An empty frame
    // gives an empty list.
    while (const qsizetype before = reader.left()) {
        reader.read(messages.emplace_back());
        // The size is known only after the message is read, so the limit applies to each message
        // and not to their sum.
        if (!reader.ok() || before - reader.left() > maxMessageBytes)
            return {};
    }
    return messages;
}

} // namespace

QByteArray encodeRequest(const Request& request) {
    return encode(request);
}

QByteArray encodeNotice(const Notice& notice) {
    return encode(notice);
}

std::vector<Request> decodeRequests(const QByteArray& frame) {
    // Checked before any decoding, so an oversized frame costs no work.
    if (frame.size() > maxFrameBytes)
        return {};
    return decode<Request>(frame, maxRequestBytes);
}

std::vector<Notice> decodeNotices(const QByteArray& frame) {
    // No message can be longer than its frame, so this limit never applies to notices.
    return decode<Notice>(frame, frame.size());
}

int stamp(double seconds) {
    // Goes through 64 bits and keeps the low 32: 1.5 gives 1500, and 2147483.648 gives
    // -2147483648. The stamps repeat after about 49.7 days.
    return int(quint32(std::llround(seconds * 1000)));
}

int stampDifference(int later, int earlier) {
    // Subtracting unsigned keeps the distance right across the wrap: from 2147483647 to
    // -2147483648 is 1. It holds for stamps less than about 24.8 days apart.
    return int(quint32(later) - quint32(earlier));
}

} // namespace zorvik::roomwire
