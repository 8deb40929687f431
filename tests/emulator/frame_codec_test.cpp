/*
 * Checks the frame codec on its own. FrameChecksum, BuildRequestFrame and BuildReplyFrame are
 * compared with exact bytes, and ParseReplyFrame and RestampChecksum are run on built and altered
 * frames. TakeRequest is run on a receive buffer as bytes arrive. It consumes from the buffer it
 * is given: it drops bytes before a start byte and returns kNeedMore while a frame is incomplete.
 * On kFrame or kCorrupt it removes the bytes it took, so repeated calls walk a stream one frame at
 * a time.
 */
#include "frame_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace emu {
namespace {

using namespace std::string_literals;

struct ChecksumCase {
    std::string bytes;
    std::string expected;
    friend void PrintTo(const ChecksumCase& c, std::ostream* os) { *os << c.expected; }
};

class FrameChecksumTest : public ::testing::TestWithParam<ChecksumCase> { };

// Each case is the byte sum cut to 16 bits, one character per nibble counted up from '0'. For
// example, 0xFF + 0xAD = 0x1AC gives "01:<", since ':' is '0' + 10 and '<' is '0' + 12.
TEST_P(FrameChecksumTest, WritesLow16BitsAsNibbleCharacters)
{
    EXPECT_EQ(FrameChecksum(GetParam().bytes), GetParam().expected);
}

// 300 × 0xFF = 0x12AD4 keeps only 0x2AD4, so '=' stands for 13; an empty input gives four '0'
// characters.
INSTANTIATE_TEST_SUITE_P(
    Examples, FrameChecksumTest,
    ::testing::Values(ChecksumCase{"\x24\x21\x4A\x05"s, "0094"}, ChecksumCase{"\xFF\xAD"s, "01:<"},  // 0x01AC
                      ChecksumCase{""s, "0000"},
                      ChecksumCase{std::string(300, '\xFF'), "2:=4"},  // 0x12AD4, high bits dropped
                      ChecksumCase{"\xFF"s, "00??"}));

TEST(FrameCodecTest, GetStatusRequestMatchesTheWire)
{
    EXPECT_EQ(BuildRequestFrame(0x21, 0x4A, ""), "\x01\x24\x21\x4A\x05"
                                                 "0094\x03"s);
}

TEST(FrameCodecTest, EmptyReplyIsSeventeenBytes)
{
    // An empty reply is 17 bytes: by the len rule checked below, 0x2B − 0x1A = 17.
    const std::string frame = BuildReplyFrame(0x21, 0x4A, "", StatusBytes{});
    EXPECT_EQ(frame, "\x01\x2B\x21\x4A\x04\0\0\0\0\0\0\x05"
                     "009?\x03"s);
}

TEST(FrameCodecTest, ReplyLayoutFollowsLen)
{
    const StatusBytes status{0x21, 0x02, 0x03, 0x04, 0x05, 0x06};
    const std::string frame = BuildReplyFrame(0x30, 0x4C, "1,2,300,0", status);
    // The len byte is the frame's size plus 0x1A. Here that is 17 + 9 = 26, giving 0x34; every
    // other position is counted back from that size.
    const std::size_t t = static_cast<std::uint8_t>(frame[1]) - 0x1Au;
    ASSERT_EQ(frame.size(), t);
    EXPECT_EQ(t, 17u + 9u);
    EXPECT_EQ(frame.substr(4, t - 17), "1,2,300,0");
    // After the data come the byte 0x04, six status bytes and 0x05. Then come four checksum
    // characters over everything from the len byte through that 0x05, and finally the end byte
    // 0x03.
    EXPECT_EQ(frame[t - 13], '\x04');
    EXPECT_EQ(frame.substr(t - 12, 6), "\x21\x02\x03\x04\x05\x06"s);
    EXPECT_EQ(frame[t - 6], '\x05');
    EXPECT_EQ(frame.substr(t - 5, 4), FrameChecksum(frame.substr(1, t - 6)));
    EXPECT_EQ(frame[t - 1], '\x03');
}

TEST(FrameCodecTest, LongestReplyFitsTheLenByte)
{
    // By the len rule, 0xFF allows 255 − 0x1A = 229 bytes, which is 212 of data. One byte more
    // throws length_error instead of wrapping the len byte.
    const std::string frame = BuildReplyFrame(0x21, 0x4A, std::string(kMaxReplyData, 'x'), {});
    EXPECT_EQ(static_cast<std::uint8_t>(frame[1]), 0xFF);
    EXPECT_THROW(BuildReplyFrame(0x21, 0x4A, std::string(kMaxReplyData + 1, 'x'), {}), std::length_error);
}

TEST(FrameCodecTest, ParsesOwnReplyAndRefusesDamagedOnes)
{
    const StatusBytes status{0, 0, 0x08, 0, 0, 0x08};
    std::string frame = BuildReplyFrame(0x22, 0x5D, "86401", status);
    const auto reply = ParseReplyFrame(frame);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->seq, 0x22);
    EXPECT_EQ(reply->cmd, 0x5D);
    EXPECT_EQ(reply->data, "86401");
    EXPECT_EQ(reply->status, status);

    // Flipping one data bit breaks the checksum, and cutting the frame to ten bytes breaks its
    // length.
    frame[5] ^= 1;
    EXPECT_FALSE(ParseReplyFrame(frame));
    EXPECT_FALSE(ParseReplyFrame(frame.substr(0, 10)));
}

TEST(FrameCodecTest, RestampedChecksumCoversChangedBytes)
{
    std::string frame = BuildReplyFrame(0x21, 0x4A, "", {});
    // After the len byte is changed, RestampChecksum recomputes the four characters before the end
    // byte from the bytes now in the frame.
    frame[1] = 0x20;
    RestampChecksum(frame);
    EXPECT_EQ(frame.substr(frame.size() - 5, 4), FrameChecksum(frame.substr(1, frame.size() - 6)));
}

// TakeRequest over receive buffers as they come off the line.

TEST(TakeRequestTest, DropsGarbageBeforeTheStartByte)
{
    // Bytes ahead of the start byte are dropped, so raw is the frame alone and the buffer ends
    // empty.
    std::string buffer = "xy\x16\x15"s + BuildRequestFrame(0x21, 0x4A, "");
    const ScanResult scan = TakeRequest(buffer);
    ASSERT_EQ(scan.status, ScanStatus::kFrame);
    EXPECT_EQ(scan.frame->seq, 0x21);
    EXPECT_EQ(scan.frame->cmd, 0x4A);
    EXPECT_EQ(scan.frame->data, "");
    EXPECT_EQ(scan.raw, BuildRequestFrame(0x21, 0x4A, ""));
    EXPECT_TRUE(buffer.empty());
}

TEST(TakeRequestTest, WaitsForTheWholeFrameAndKeepsWhatCame)
{
    const std::string frame = BuildRequestFrame(0x25, 0x4C, "T");
    // Every cut point must leave the buffer as it was, since the next bytes are appended to it.
    for (std::size_t cut = 1; cut < frame.size(); ++cut) {
        std::string buffer = frame.substr(0, cut);
        EXPECT_EQ(TakeRequest(buffer).status, ScanStatus::kNeedMore) << cut;
        EXPECT_EQ(buffer, frame.substr(0, cut));
        buffer += frame.substr(cut);
        const ScanResult scan = TakeRequest(buffer);
        ASSERT_EQ(scan.status, ScanStatus::kFrame) << cut;
        EXPECT_EQ(scan.frame->data, "T");
    }
}

TEST(TakeRequestTest, TakesFramesOneAtATime)
{
    std::string buffer = BuildRequestFrame(0x21, 0x4A, "") + BuildRequestFrame(0x22, 0x4C, "T");
    // Each call takes one frame and leaves the next in the buffer; an empty buffer gives
    // kNeedMore.
    EXPECT_EQ(TakeRequest(buffer).frame->seq, 0x21);
    EXPECT_EQ(TakeRequest(buffer).frame->seq, 0x22);
    EXPECT_EQ(TakeRequest(buffer).status, ScanStatus::kNeedMore);
}

TEST(TakeRequestTest, KeepsHighBytesOfCp1251Data)
{
    // Data bytes above 0x7F must pass through unchanged.
    const std::string data = "\xCC\xEE\xEB\xEE\xEA\xEE"s;  // "Молоко"
    std::string buffer = BuildRequestFrame(0x21, 0x31, data);
    const ScanResult scan = TakeRequest(buffer);
    ASSERT_EQ(scan.status, ScanStatus::kFrame);
    EXPECT_EQ(scan.frame->data, data);
}

struct CorruptCase {
    const char* name;
    std::string bytes;
    std::size_t rawSize;
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class TakeRequestCorruptTest : public ::testing::TestWithParam<CorruptCase> { };

TEST_P(TakeRequestCorruptTest, TakesTheBadRunAndResyncs)
{
    const std::string good = BuildRequestFrame(0x23, 0x4A, "");
    // The corrupt run comes first. rawSize is how many bytes TakeRequest takes for it before the
    // good frame behind it is found.
    std::string buffer = GetParam().bytes + good;
    const ScanResult bad = TakeRequest(buffer);
    EXPECT_EQ(bad.status, ScanStatus::kCorrupt);
    EXPECT_EQ(bad.raw.size(), GetParam().rawSize);
    const ScanResult next = TakeRequest(buffer);
    ASSERT_EQ(next.status, ScanStatus::kFrame);
    EXPECT_EQ(next.raw, good);
}

std::string WithByte(std::string frame, std::size_t at, char value)
{
    frame[at] = value;
    return frame;
}

std::string Restamped(std::string frame)
{
    RestampChecksum(frame);
    return frame;
}

// BadChecksum changes a checksum character. LenTooSmall claims 0x23 − 0x1A = 9 bytes, fewer than
// the 10 of an empty request, and only its two bytes are taken. NoEndByte replaces the end byte.
// NoChecksumEnd overwrites the byte after the data and restamps the checksum, so only the frame's
// shape is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeRequestCorruptTest,
    ::testing::Values(CorruptCase{"BadChecksum", WithByte(BuildRequestFrame(0x21, 0x4A, ""), 8, '5'), 10},
                      CorruptCase{"LenTooSmall", "\x01\x23"s, 2},
                      CorruptCase{"NoEndByte", WithByte(BuildRequestFrame(0x21, 0x4A, ""), 9, '\x04'), 10},
                      CorruptCase{"NoChecksumEnd", Restamped(WithByte(BuildRequestFrame(0x21, 0x4A, "T"), 5, 'T')),
                                  11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TakeRequestTest, GarbageAloneLeavesNothingBehind)
{
    // With no start byte anywhere, everything is discarded instead of kept for later.
    std::string buffer = "\x16\x15garbage"s;
    EXPECT_EQ(TakeRequest(buffer).status, ScanStatus::kNeedMore);
    EXPECT_TRUE(buffer.empty());
}

}  // namespace
}  // namespace emu
