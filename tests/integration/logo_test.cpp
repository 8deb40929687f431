/*
 * Integration tests for reading and writing graphic logo rows. PrgGraphicLogo sends the row number
 * and hex text joined by a comma and succeeds on any valid reply, reporting the printer's verdict
 * in the error code. getGraphicLogo sends "R" plus the row number and returns one character per
 * bit, with a set bit shown as '0' and a clear bit as '1'. A failed exchange leaves the caller's
 * string unchanged.
 */
#include "printer_fixture.h"

#include <stdexcept>

namespace {

using LogoRows = PrinterFixture;

TEST_F(LogoRows, ARowWrittenIsReadBackAsPixelsWithSetBitsAsZero)
{
    // "80FF" stores bytes 0x80 and 0xFF in row 7; the rest of the row stays zero.
    EXPECT_TRUE(device->PrgGraphicLogo(7, "80FF"));
    EXPECT_EQ(LastRequestData(), "7,80FF");
    EXPECT_EQ(LastLogLine(), "PrgGraphicLogo(7); //OK=0 OK");
    emulator.WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.logo.rows[7][0], 0x80);
        EXPECT_EQ(s.logo.rows[7][1], 0xFF);
        EXPECT_EQ(s.logo.rows[7][2], 0x00);
    });

    std::string pixels;
    EXPECT_TRUE(device->getGraphicLogo(7, pixels));
    EXPECT_EQ(LastRequestData(), "R7");
    EXPECT_EQ(LastLogLine(), "getGraphicLogo(7); //OK=0 OK");
    ASSERT_EQ(pixels.size(), 8u * emu::kLogoRowBytes);
    // 0x80 reads as "01111111" and 0xFF as "00000000". The zero bytes after them read as all '1',
    // so no '0' follows position 16.
    EXPECT_EQ(pixels.substr(0, 16), "0111111100000000");
    EXPECT_EQ(pixels.find('0', 16), std::string::npos) << "the rest of the row is blank";
}

TEST_F(LogoRows, BothBuildsReadTheSameRow)
{
    // Lowercase hex is accepted: 0x0F reads as "11110000" in both builds.
    ASSERT_TRUE(device->PrgGraphicLogo(0, "0f"));
    std::string component;
    ASSERT_TRUE(device->getGraphicLogo(0, component));
    UseBuild(DriverBuild::Utility);
    std::string utility;
    ASSERT_TRUE(device->getGraphicLogo(0, utility));
    EXPECT_EQ(utility, component);
    EXPECT_EQ(utility.substr(0, 8), "11110000");
}

TEST_F(LogoRows, ARowThePrinterRefusesStillCountsAsSentAndShowsInTheCode)
{
    const struct {
        int row;
        std::string hex;
    } cases[] = {{0, "8"}, {0, "GG"}, {emu::kLogoRows, "00"}, {0, std::string(2 * emu::kLogoRowBytes + 2, 'F')}};
    for (const auto& c : cases) {
        EXPECT_TRUE(device->PrgGraphicLogo(c.row, c.hex));
        EXPECT_EQ(device->GetErrorCode(), 4) << c.hex;
    }
    std::string pixels = "untouched";
    // Reading row -1 sends "R-1"; the empty reply decodes to an empty pixel string.
    EXPECT_TRUE(device->getGraphicLogo(-1, pixels));
    EXPECT_EQ(LastRequestData(), "R-1");
    EXPECT_EQ(pixels, "") << "an empty reply decodes to no pixels";
}

TEST_F(LogoRows, HexTextCannotAddAFieldOrBreakTheFrame)
{
    // The comma and the frame byte 0x03 are sent as spaces, so the hex text cannot add a field or
    // end the frame early.
    EXPECT_TRUE(device->PrgGraphicLogo(1, std::string("80,F\x03", 5)));
    EXPECT_EQ(LastRequestData(), "1,80 F ");
}

TEST_F(LogoRows, AFailedExchangeLeavesThePixelsAsTheyWere)
{
    device->port->Close();
    std::string pixels = "untouched";
    EXPECT_FALSE(device->getGraphicLogo(0, pixels));
    EXPECT_EQ(pixels, "untouched");
    EXPECT_FALSE(device->PrgGraphicLogo(0, "00"));
    EXPECT_EQ(device->GetErrorCode(), 103);
}

}  // namespace
