/*
 * Fuzzes table play in two ways: with forged frames on the connection, and with well-formed remote
 * calls whose name, target and arguments come from the input. Both run against a BusyTable, which
 * keeps three clients playing so that inputs meet a game in progress. Its traffic is recorded
 * through the wiretap and supplies the seeds. Simulated time moves only as the table plays.
 */
#include "tests/fuzz/Target.h"
#include "tests/fuzz/Wiretap.h"
#include "tests/tablekit/TableClient.h"

namespace zorvik::test {
namespace {

/// Players who keep a game going, and who come back whenever they are thrown out.
class BusyTable {
public:
    BusyTable(World& world, Wiretap& wiretap, eTable kind) : world_(world), kind_(kind) {
        for (int i = 0; i < 3; ++i) {
            // A deque leaves its elements in place as it grows, so references to earlier clients
            // and their dialers stay valid.
            TableClient& client = clients.emplace_back(
                world, Account{QString("900000000%1").arg(i), QString("player%1").arg(i)});
            client.keepLog = client.http.recording = false;
            wiretap.add(client.dialer);
        }
    }

    void play(int steps) {
        // Chaal is listed twice, so it is pressed in about half the turns and Show and Pack in a
        // quarter each.
        constexpr std::array buttons{&LocalPlayer::ChaalButton, &LocalPlayer::ChaalButton,
                                     &LocalPlayer::ShowButton, &LocalPlayer::PackButton};
        for (int step = 0; step < steps; ++step) {
            for (TableClient& client : clients) {
                // A client without a table spends this step on going back to one and acts in a
                // later step.
                if (!client.table) {
                    client.goToTable(tableOf(kind_));
                    world_.advance(0.2);
                } else if (client.holdsTurn()) {
                    client.see();
                    (client.controls().*buttons[size_t(world_.random.Range(0, 4))]).click();
                }
            }
            world_.advance(0.5);
        }
    }

    std::deque<TableClient> clients;

private:
    World& world_;
    eTable kind_;
};

class RoomFrames : public Target {
public:
    // Sixteen steps are at least eight simulated seconds, which gives the clients time to sit down
    // before the first input. The table comes last among the members because it is built from the
    // other two.
    explicit RoomFrames(eTable kind = eTable::Standard) : table_(world_, wiretap_, kind) { table_.play(16); }

    void feed(const QByteArray& input) override {
        wiretap_.forge(input);
        table_.play(1);
    }

    QByteArrayList seeds() override {
        table_.play(120);
        return wiretap_.frames;
    }

protected:
    World world_;
    Wiretap wiretap_{"/rooms"};
    BusyTable table_;
};

// Writes a tag for the type and then the value, so the int 5 becomes "i5". A value that is neither
// text, double nor int is written as "i0".
QByteArray toLine(const RoomValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return 's' + text->toUtf8();
    if (const auto* number = std::get_if<double>(&value))
        return 'd' + QByteArray::number(*number);
    return 'i' + QByteArray::number(std::holds_alternative<int>(value) ? std::get<int>(value) : 0);
}

// Accepts whatever the fuzzer makes of a line: a number that doesn't parse becomes 0, and an
// unknown tag is dropped and the rest read as text.
RoomValue fromLine(const QByteArray& line) {
    const QByteArray rest = line.mid(1);
    if (line.startsWith('d'))
        return rest.toDouble();
    if (line.startsWith('i'))
        return rest.toInt();
    return QString::fromUtf8(rest);
}

/// The calls of a player at one kind of table who has changed the program.
class HostileTable : public RoomFrames {
public:
    using RoomFrames::RoomFrames;

    // The first byte picks the calling client, the second the view, and the rest of the line is
    // the procedure's name; each further line is an argument. With three clients a first byte of 4
    // picks the one at index 1. Recording stops here, so seeds() has to be called before the first
    // input.
    void feed(const QByteArray& input) override {
        wiretap_.recording = false;
        const QByteArrayList lines = input.split('\n');
        // Padding with spaces makes both selector bytes exist even for an empty input.
        const QByteArray head = lines.first().leftJustified(2);
        TableClient& sender = table_.clients[uchar(head[0]) % table_.clients.size()];
        if (sender.table) {
            // The table's own view is at index 0 and the seated players follow, so the list is
            // never empty and the modulo is valid.
            std::vector<int> views{rpc::tableView};
            for (const Seat& seat : sender.table->seats.players())
                views.push_back(seat->viewId);
            RoomValues arguments;
            std::ranges::transform(lines.mid(1), std::back_inserter(arguments), fromLine);
            sender.rooms.call(views[uchar(head[1]) % views.size()], QString::fromUtf8(head.mid(2)),
                              RpcTarget::AllViaServer, arguments);
        }
        table_.play(1);
    }

    QByteArrayList seeds() override {
        QByteArrayList seeds;
        // The first byte of a recorded frame holds the side in its lowest bit and the client's
        // number above it: 5 means side 1 of client 2.
        for (const QByteArray& frame : RoomFrames::seeds())
            if (frame[0] % 2 == MemoryDialer::ServiceSide)
                for (const roomwire::Request& request : roomwire::decodeRequests(frame.mid(1)))
                    if (const auto* call = std::get_if<roomwire::Call>(&request))
                        seeds << describe(char(frame[0] / 2), *call);
        return seeds;
    }

private:
    static QByteArray describe(char sender, const roomwire::Call& call) {
        // Only table or player is kept of the view. The 1 leads feed to the first seated player,
        // whichever one the call was for.
        QByteArray text =
            QByteArray(1, sender) + char(call.viewId == rpc::tableView ? 0 : 1) + call.name.toUtf8();
        for (const RoomValue& argument : call.arguments)
            text += '\n' + toLine(argument);
        return text;
    }
};

// Gives each input to both kinds of table, so a call recorded at one is also tried at the other.
class TableProcedures final : public Target {
public:
    void feed(const QByteArray& input) override {
        standard_.feed(input);
        andarBahar_.feed(input);
    }

    QByteArrayList seeds() override { return standard_.seeds() + andarBahar_.seeds(); }

private:
    HostileTable standard_{eTable::Standard};
    HostileTable andarBahar_{eTable::AndarBahar};
};

} // namespace

std::unique_ptr<Target> roomFrames() {
    return std::make_unique<RoomFrames>();
}

std::unique_ptr<Target> tableProcedures() {
    return std::make_unique<TableProcedures>();
}

} // namespace zorvik::test
