// Twips, colours and the printer's document splitting: the platform helpers that need no
// display.
#include <gtest/gtest.h>

#include <variant>

#include "platform/colors.h"
#include "platform/printer.h"
#include "platform/twips.h"

namespace {

TEST(Twips, FifteenTwipsToAPixel) {
  EXPECT_EQ(platform::Px(15), 1);
  EXPECT_EQ(platform::Px(15240), 1016);
  EXPECT_EQ(platform::Px(11010), 734);
  EXPECT_EQ(platform::Px(7), 0);  // to the nearest pixel
  EXPECT_EQ(platform::Px(8), 1);
  EXPECT_EQ(platform::TwipsRect(600, 2400, 735, 300), QRect(40, 160, 49, 20));
  EXPECT_DOUBLE_EQ(platform::TwipsFromPx(96), 1440);
}

struct ColorCase {
  const char* name;
  uint32_t bgr;
  int r, g, b;
};

class BgrColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(BgrColor, TurnsABgrLiteralIntoRgb) {
  const ColorCase& c = GetParam();
  const QColor color = platform::ColorFromBgr(c.bgr);
  EXPECT_EQ(color.red(), c.r);
  EXPECT_EQ(color.green(), c.g);
  EXPECT_EQ(color.blue(), c.b);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Literals, BgrColor,
    ::testing::Values(ColorCase{"Red", 0xFF, 255, 0, 0}, ColorCase{"Blue", 0xFF0000, 0, 0, 255},
                      ColorCase{"Peach", 0xC0E0FF, 0xFF, 0xE0, 0xC0},
                      ColorCase{"PaleCyan", 0xFFFFC0, 0xC0, 0xFF, 0xFF},
                      ColorCase{"Yellowish", 0x80FFFF, 0xFF, 0xFF, 0x80}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReportColor, RgbIsTakenAsItIs) {
  EXPECT_EQ(platform::ColorFromRgb(core::kRed), QColor(255, 0, 0));
  EXPECT_EQ(platform::ColorFromRgb(0x123456), QColor(0x12, 0x34, 0x56));
}

// A text colour on a background: drawn as it is where it reads, otherwise darkened in its own
// hue. `expected` is the shade asked for where one is (plain red reads as the readable red,
// B00000, wherever that stands out enough); invalid where only the contrast and hue are asked.
struct InkCase {
  const char* name;
  QRgb ink, back;
  double least;
  QColor expected;
};

class ReadableInk : public ::testing::TestWithParam<InkCase> {};

// The hue and saturation of a colour as HSV gives them (-1 for a grey).
std::pair<int, int> HueOf(const QColor& c) { return {c.hsvHue(), c.hsvSaturation()}; }

TEST_P(ReadableInk, StandsOutInItsOwnHue) {
  const InkCase& c = GetParam();
  const QColor ink(c.ink), back(c.back);
  const QColor drawn = platform::ReadableInk(ink, back, c.least);
  if (c.expected.isValid()) {
    EXPECT_EQ(drawn.name(), c.expected.name());
  }
  EXPECT_GE(platform::ContrastRatio(drawn, back), c.least) << drawn.name().toStdString();
  // The hue is kept: the same hue, and no channel lighter than it was.
  const auto [hue, saturation] = HueOf(ink);
  EXPECT_EQ(HueOf(drawn).first, hue) << drawn.name().toStdString();
  EXPECT_NEAR(HueOf(drawn).second, saturation, 3) << drawn.name().toStdString();
  EXPECT_LE(drawn.red(), ink.red());
  EXPECT_LE(drawn.green(), ink.green());
  EXPECT_LE(drawn.blue(), ink.blue());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadableInk,
    ::testing::Values(
        // Plain red (4.0:1 on white) is drawn in the readable red on the light backgrounds.
        InkCase{"PlainRedOnWhite", 0xFF0000, 0xFFFFFF, 4.5, QColor(0xB0, 0, 0)},
        InkCase{"PlainRedOnTheEditionsGreen", 0xFF0000, 0x80FF80, 4.5, QColor(0xB0, 0, 0)},
        InkCase{"PlainRedOnLightOrange", 0xFF0000, 0xFFC080, 4.5, QColor(0xB0, 0, 0)},
        // On a deeper green the readable red is not enough (3.7:1): a darker red.
        InkCase{"PlainRedOnADeeperGreen", 0xFF0000, 0x40E040, 4.5, QColor()},
        // Large text reads at 3:1: a large title keeps plain red on white.
        InkCase{"LargeRedTitleOnWhite", 0xFF0000, 0xFFFFFF, 3.0, QColor(0xFF, 0, 0)},
        // Colours that read already are kept.
        InkCase{"BlueOnWhite", 0x0000FF, 0xFFFFFF, 4.5, QColor(0, 0, 0xFF)},
        InkCase{"DarkRedOnWhite", 0x800000, 0xFFFFFF, 4.5, QColor(0x80, 0, 0)},
        InkCase{"BlackOnPeach", 0x000000, 0xFFE0C0, 4.5, QColor(0, 0, 0)},
        // Bright green and magenta text on white are darkened in their hue.
        InkCase{"GreenOnWhite", 0x00FF00, 0xFFFFFF, 4.5, QColor()},
        InkCase{"MagentaOnLightGreen", 0xFF00FF, 0x80FF80, 4.5, QColor()}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Where no shade of a colour stands out (a dark background), black is the best there is.
TEST(ReadableInkOnDark, IsBlackWhereNoShadeReads) {
  EXPECT_EQ(platform::ReadableInk(QColor(Qt::red), QColor(0x40, 0x40, 0x40), 4.5),
            QColor(Qt::black));
}

TEST(ContrastRatio, MeasuresAsTheGuidelinesDo) {
  EXPECT_NEAR(platform::ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_NEAR(platform::ContrastRatio(Qt::red, Qt::white), 4.0, 0.01);
  EXPECT_NEAR(platform::ContrastRatio(Qt::white, Qt::red), 4.0, 0.01);  // either way round
  EXPECT_NEAR(platform::ContrastRatio(QColor(0xB0, 0, 0), Qt::white), 7.4, 0.05);
  EXPECT_NEAR(platform::ContrastRatio(Qt::gray, Qt::gray), 1, 1e-9);
}

TEST(LargeText, IsEighteenPointsOrFourteenBold) {
  QFont font;
  font.setPointSizeF(18);
  EXPECT_TRUE(platform::IsLargeText(font));
  font.setPointSizeF(14);
  EXPECT_FALSE(platform::IsLargeText(font));
  font.setBold(true);
  EXPECT_TRUE(platform::IsLargeText(font));
  font.setPointSizeF(13.5);
  EXPECT_FALSE(platform::IsLargeText(font));
  EXPECT_EQ(platform::LeastContrast(font), platform::kTextContrast);
}

TEST(PrinterDocuments, EachEndOfDocumentClosesOneDocument) {
  core::Report report;
  report.line("first").endDoc().line("second").line("more").endDoc().line("tail");
  const std::vector<core::Report> docs = platform::SplitDocuments(report);
  ASSERT_EQ(docs.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<core::op::EndDoc>(docs[0].ops().back()));
  EXPECT_TRUE(std::holds_alternative<core::op::EndDoc>(docs[1].ops().back()));
  EXPECT_EQ(core::ReportToText(docs[2]), core::ReportToText(core::Report().line("tail")));
}

TEST(PrinterDocuments, AnEmptyDocumentIsDropped) {
  core::Report report;
  report.endDoc().line("x").endDoc().endDoc();
  EXPECT_EQ(platform::SplitDocuments(report).size(), 1u);
}

TEST(PrinterDocuments, OpsSurviveTheCopy) {
  core::Report report;
  report.setX(100).setY(200).color(core::kBlue).fontSize(14).bold(true).fontName("黑体");
  report.put("a").zone().num(5).endl().drawLine(0, 0, 10, 10, core::kRed).drawCircle(5, 5, 3, 0);
  report.clear().endDoc();
  const std::vector<core::Report> docs = platform::SplitDocuments(report);
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].ops().size(), report.ops().size());
  EXPECT_EQ(core::ReportToText(docs[0]), core::ReportToText(report));
}

TEST(PrintResultText, SaysWhereTheCopyWent) {
  platform::PrintResult ok{true, {"/tmp/DYNPROG_1.pdf"}, {}};
  EXPECT_TRUE(platform::PrintResultText(ok).contains("/tmp/DYNPROG_1.pdf"));
  platform::PrintResult failed{false, {}, "无法打开打印机或打印文件。"};
  EXPECT_TRUE(platform::PrintResultText(failed).contains("无法打开打印机或打印文件。"));
}

}  // namespace
