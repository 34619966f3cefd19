#pragma once

class QObject;

namespace zorvik {

struct PlayerData;

// What a chair and the local controls may know of the seat object that they show.
class Sitter {
public:
    virtual ~Sitter() = default;

    // The chair empties itself when this object is destroyed.
    virtual QObject& object() = 0;
    virtual PlayerData& data() = 0;
    virtual bool IsMine() const = 0;
    virtual double GetChallLimit() const = 0;
    virtual bool CanIncreaseBoot() const = 0;
    // The previous seat in the hand has seen its cards.
    virtual bool sideShowAllowed() const = 0;
    // A hand, or the countdown to the next one, is running.
    virtual bool gameStarted() const = 0;
};

} // namespace zorvik
