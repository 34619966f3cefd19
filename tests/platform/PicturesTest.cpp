/*
 * Feeds generated avatars through the JPEG encoder and back to check sizes, refusal of unusable
 * bytes and that no two avatars match.
 */
#include "platform/media/Pictures.h"
#include "tests/support/Printers.h"

namespace zorvik::test {
namespace {

TEST(Pictures, OutsideBytesAreDecodedWithinBoundsOrRefused) {
    const QByteArray jpeg = encodeJpeg(builtInAvatar(0).scaled(400, 200));
    EXPECT_EQ(decodePicture(jpeg).size(), QSize(400, 200));
    // The limit applies to the longer side: 400 by 200 is divided by four.
    EXPECT_EQ(pictureFromBase64(jpeg.toBase64(), 100).size(), QSize(100, 50));

    QByteArray enormous = jpeg;
    // Height and width, two bytes each, start five bytes after the frame marker; both become
    // 32767.
    enormous.replace(jpeg.indexOf("\xff\xc0") + 5, 4, "\x7f\xff\x7f\xff");
    const QByteArray refused[] = {"", "not a picture", jpeg.first(20), enormous,
                                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"};
    for (const QByteArray& bytes : refused)
        EXPECT_TRUE(decodePicture(bytes).isNull()) << bytes.left(20).toHex().toStdString();
}

TEST(Pictures, EveryBuiltInAvatarIsDifferent) {
    QSet<QByteArray> seen;
    for (int index = 0; index < builtInAvatarCount; ++index)
        seen << encodeJpeg(builtInAvatar(index, 32));
    seen.remove("");
    EXPECT_EQ(seen.size(), 27);
}

} // namespace
} // namespace zorvik::test
