#include "platform/engine/Json.h"
#include "tests/support/Printers.h"

namespace zorvik::test {
namespace {

enum class Colour { Red, Green };

struct Inner {
    ZORVIK_FIELDS((QString, z), (int, a, 5))
};

struct Outer {
    ZORVIK_FIELDS((QString, Name_1), (bool, flag), (double, amount), (qint64, stamp), (Colour, colour),
                  (std::optional<Inner>, inner), (std::vector<Inner>, list), (QStringList, words))
};

TEST(Json, WritesEveryFieldInOrderAndReadsItBack) {
    const Outer outer{"\"₹\"\n[",           true,      0.1, 1741608000000, Colour::Green, {},
                      {{"x", 1}, {"y", 2}}, {"[", "b"}};
    const QByteArray text = json::write(outer);
    EXPECT_EQ(text, R"({"Name_1":"\"₹\"\u000a[","flag":true,"amount":0.1,"stamp":1741608000000,"colour":1,)"
                    R"("inner":{"z":"","a":5},"list":[{"z":"x","a":1},{"z":"y","a":2}],"words":["[","b"]})");
    EXPECT_EQ(json::write(*json::read<Outer>(text)), text);
}

TEST(Json, MissingNullAndUnknownKeysAreHarmless) {
    const auto outer = json::read<Outer>(R"({"other":[1],"Name_1":null,"list":[{"z":"x"}]})");
    ASSERT_TRUE(outer);
    EXPECT_FALSE(outer->inner);
    EXPECT_EQ(outer->list.at(0).a, 5);
}

TEST(Json, TellsNoRecordFromAnError) {
    for (const char* nothing : {"", " ", "null"}) {
        const auto parsed = json::read<Outer>(nothing);
        EXPECT_TRUE(!parsed && !parsed.failed()) << nothing;
    }
    const QByteArray bad[] = {"<html>",
                              R"({"flag":tr)",
                              "[]",
                              "{},{}",
                              "7",
                              R"({"Name_1":7})",
                              R"({"amount":"7"})",
                              R"({"amount":1e999})",
                              R"({"inner":{"a":1.5}})",
                              R"({"inner":{"a":3000000000}})",
                              R"({"list":{}})",
                              QByteArray(100'000, '[')};
    for (const QByteArray& text : bad)
        EXPECT_TRUE(json::read<Outer>(text).failed()) << text.left(40).toStdString();
}

struct Wallet {
    ZORVIK_FIELDS((std::optional<double>, deposit, 0.0), (std::optional<double>, bonus, 0.0), (QString, name))
};

TEST(Json, ANumberBeyondADoubleEmptiesOnlyAnOptionalDouble) {
    const auto wallet = json::read<Wallet>(R"({"deposit":-1e400,"name":"ann","other":[1e-999]})");
    ASSERT_TRUE(wallet) << wallet.error.toStdString();
    EXPECT_EQ(wallet->deposit, std::nullopt);
    EXPECT_EQ(wallet->bonus, 0.0) << "left out";
    EXPECT_EQ(wallet->name, "ann");
    // Each one costs a second reading, so there is a limit.
    QByteArray many = R"({"deposit":1e999,"other":[)";
    for (int i = 0; i < 20; ++i)
        many += "1e999,";
    const QByteArray bad[] = {R"({"name":1e400})", R"({"deposit":1e})", R"({"deposit":-})", many + "1]}"};
    for (const QByteArray& text : bad)
        EXPECT_TRUE(json::read<Wallet>(text).failed()) << text.left(40).toStdString();
}

} // namespace
} // namespace zorvik::test
