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
