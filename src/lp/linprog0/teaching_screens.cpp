/*
 * Adds LINPROG0's teaching material: the main screen's two flow charts, its listing and its "返回"
 * label, and two pages of listings. ChartControls gives the names that the main screen's build
 * hook hides and ShowCharts shows again. On page 1 two long listings share their places with
 * flow-chart pictures: the build hides the listings, and "阅读全部程序代码" hides the pictures and shows
 * the listings. Page 2 likewise hides the inequality rows until "显示全部内容".
 */
#include "lp/linprog0/teaching_screens.h"

#include "lp/linprog0/listing_view.h"
#include "lp/teaching/listing.h"
#include "lp/teaching/tableau_charts.h"
#include "lp/teaching/tableau_diagrams.h"
#include "platform/colors.h"
#include "platform/drawn_picture.h"
#include "platform/flow_chart.h"

namespace lp::linprog0_ui {
namespace {

using teaching::ListingText;
using teaching::Stretch;

// A label at a free place, in bold 11-point Hei unless another style is given.
shell::LabelSpec Heading(const QString& name, const QString& text, double left, double top,
                         double width, double height,
                         platform::TextStyle style = {"黑体", 11, true}) {
  shell::LabelSpec l;
  l.name = name;
  l.text = text;
  l.left = left;
  l.top = top;
  l.width = width;
  l.height = height;
  l.style = style;
  return l;
}

// Places on the pages, in twips: a column of pictures at the left, the main program in the
// middle, DCXF and the data layout at the right (page 1); two columns (page 2).
constexpr double kTop = 720;
// The bottom of the listing area on both pages; the buttons stand below it, at 10080.
constexpr double kBottom = 9840;
constexpr double kButtonTop = 10080;

// Page 1's columns: pictures from 120 to 3600, the middle from 3720 to 9900, the right from 10020
// to 16200, with a 120-twip gap between each.
constexpr double kPicLeft = 120, kPicWidth = 3480;
constexpr double kMidLeft = 3720, kMidWidth = 6180;
constexpr double kRightLeft = 10020, kRightWidth = 6180;
constexpr double kExitLeft = 14280;

// Middle column: head 1050 to 3210, remark 3270 to 5250, loop 5310 to 9840. Right column: DCXF
// head 1050 to 2550, body 2610 to 7170, layout 7260 to 9840.
constexpr double kHeadTop = 1050;
constexpr double kHeadHeight = 2160;
constexpr double kRemarkTop = 3270, kRemarkHeight = 1980;
constexpr double kLoopTop = 5310;
constexpr double kDcxfHeadHeight = 1500;
constexpr double kDcxfBodyTop = 2610, kDcxfBodyHeight = 4560;
constexpr double kLayoutTop = 7260;

}  // namespace

QStringList ChartControls(const QString& toolbox, const QString& listing) {
  // The toolbox and listing button names are passed in, so ShowCharts and the build hook use the
  // same six names.
  return {kChart1, kChart2, kMainListing, kMainBackLabel, toolbox, listing};
}

void AddMainScreenTeaching(shell::ShellScreen& screen) {
  // The charts stand at 0 and 12000, with the listing between them from 4320 to 11880.
  platform::AddPicture(&screen, kChart1, 0, 1200, 4200, 5550,
                       platform::FlowChartDrawing(&teaching::TableauProgramChart));
  platform::AddPicture(&screen, kChart2, 12000, 1200, 4200, 5550,
                       platform::FlowChartDrawing(&teaching::MaximiseStepChart));
  AddListing(&screen, kMainListing, ListingText(Stretch::kMainStart), 4320, 4260, 7560, 2460);
  // "返回" here is a plain label, not a button; it is among the ChartControls, so it hides and shows
  // with the charts.
  screen.addLabel(kMainBackLabel, QStringLiteral("返回"), 11160, 6780, 720, 300, {"宋体", 10.5});
}

void ShowCharts(shell::ShellScreen& screen, const QString& toolbox, const QString& listing) {
  // Names with no matching control are passed over, since SetControlShown's result is not checked.
  for (const QString& name : ChartControls(toolbox, listing)) SetControlShown(&screen, name, true);
}

shell::ScreenSpec ListingPage1Screen() {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("线性规划求解VB程序代码");
  spec.width = kPageWidth;
  spec.labels = {
      Heading(kPage1Title, QStringLiteral("线性规划求解VB程序代码"), kMidLeft, 150, 5640, 480,
              {"黑体", 16, true, 0x800000}),
      Heading(kPage1Caution, QStringLiteral("仅供参考！！！"), kRightLeft, 210, 3600, 420,
              {"黑体", 12, true, platform::kReadableRedBgr}),
      Heading(kMainProgramHeading, QStringLiteral("主程序"), kMidLeft, kTop, 2400, 330),
      Heading(kSubroutineHeading, QStringLiteral("单纯形法子程序"), kRightLeft, kTop, 3000, 330),
  };
  spec.buttons = {
      shell::CustomButton(
          kRevealButton, QStringLiteral("阅读全部程序代码"),
          [](shell::ShellScreen& screen) {
            // Each picture covers the same rectangle as the listing behind it, so the swap shows
            // the full code in that place.
            SetControlShown(&screen, kLoopPicture, false);
            SetControlShown(&screen, kStepPicture, false);
            SetControlShown(&screen, kPivotLoopLabel, true);
            SetControlShown(&screen, kDcxfBodyLabel, true);
            return true;
          },
          kMidLeft, kButtonTop, 2880, 600),
      shell::ChangeButton(kPageButton, QStringLiteral("（见下页）"), kListingPage2, kMidLeft + 3240,
                          kButtonTop, 2160, 600),
      shell::ExitButton(kPageExitButton, kExitLeft, kButtonTop, 1800, 600),
  };
  spec.build = [](shell::ShellScreen& screen) {
    platform::AddPicture(&screen, kTableauLayoutPicture, kPicLeft, kTop, kPicWidth, 4440,
                         &teaching::TableauLayoutPicture);
    // The entry layout stands below the tableau layout, from 720 + 4560 = 5280 down to kBottom,
    // 4560 twips tall.
    platform::AddPicture(&screen, kEntryLayoutPicture, kPicLeft, kTop + 4560, kPicWidth,
                         kBottom - kTop - 4560, &teaching::EntryLayoutPicture);
    AddListing(&screen, kPage1HeadLabel, ListingText(Stretch::kPage1Head), kMidLeft, kHeadTop,
               kMidWidth, kHeadHeight);
    AddListing(
        &screen, kBuildRemarkLabel,
        ListingText(Stretch::kBuildRemark) + QStringLiteral("\n'  ……建立单纯形表的语句见下页……"),
        kMidLeft, kRemarkTop, kMidWidth, kRemarkHeight);
    AddListing(&screen, kPivotLoopLabel, ListingText(Stretch::kPage1PivotLoop), kMidLeft, kLoopTop,
               kMidWidth, kBottom - kLoopTop);
    platform::AddPicture(&screen, kLoopPicture, kMidLeft, kLoopTop, kMidWidth, kBottom - kLoopTop,
                         platform::FlowChartDrawing(&teaching::DisplayPivotLoopChart));
    AddListing(&screen, kDcxfHeadLabel, ListingText(Stretch::kPage1DcxfHead), kRightLeft, kHeadTop,
               kRightWidth, kDcxfHeadHeight);
    AddListing(&screen, kDcxfBodyLabel, ListingText(Stretch::kPage1DcxfBody), kRightLeft,
               kDcxfBodyTop, kRightWidth, kDcxfBodyHeight);
    platform::AddPicture(&screen, kStepPicture, kRightLeft, kDcxfBodyTop, kRightWidth,
                         kDcxfBodyHeight, platform::FlowChartDrawing(&teaching::DisplayStepChart));
    AddListing(&screen, kDataLayoutLabel, ListingText(Stretch::kPage1DataLayout), kRightLeft,
               kLayoutTop, kRightWidth, kBottom - kLayoutTop);
    // The page's Load: the long parts wait for "阅读全部程序代码".
    SetControlShown(&screen, kPivotLoopLabel, false);
    SetControlShown(&screen, kDcxfBodyLabel, false);
  };
  return spec;
}

shell::ScreenSpec ListingPage2Screen() {
  // Page 2's two columns: left from 240 to 8100, right from 8220 to 16080.
  constexpr double kLeft = 240, kWidth = 7860, kRight = 8220;
  constexpr double kRowTop = 1020;
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("线性规划求解VB程序代码（续）");
  spec.width = kPageWidth;
  spec.labels = {
      Heading(kPage2Note, teaching::Page2Note(), kLeft, 150, kPageWidth - 2 * kLeft, 780,
              {"宋体", 10.5}),
      Heading(kDcxbHeading, QStringLiteral("显示单纯形表子程序"), kRight, 7380, 3600, 330),
  };
  spec.buttons = {
      shell::CustomButton(
          kRevealButton, QStringLiteral("显示全部内容"),
          [](shell::ShellScreen& screen) {
            SetControlShown(&screen, kInequalityLabel, true);
            return true;
          },
          kRight, kButtonTop, 2160, 600),
      shell::ChangeButton(kPageButton, QStringLiteral("返前页"), kListingPage1, kRight + 2520,
                          kButtonTop, 1800, 600),
      shell::ExitButton(kPageExitButton, kExitLeft, kButtonTop, 1800, 600),
  };
  spec.build = [=](shell::ShellScreen& screen) {
    AddListing(&screen, kPage2Remark, ListingText(Stretch::kBuildRemark), kLeft, kRowTop, kWidth,
               1800);
    AddListing(&screen, kReadEchoLabel, ListingText(Stretch::kPage2ReadEcho), kLeft, kRowTop + 1860,
               kWidth, kBottom - kRowTop - 1860);
    AddListing(&screen, kBigMRowsLabel, ListingText(Stretch::kPage2BigMRows), kRight, kRowTop,
               kWidth, 3540);
    // The inequality rows sit under the big-M rows, from 4620 to 7320, above the DCXB heading at
    // 7380 and its listing from 7740.
    AddListing(&screen, kInequalityLabel, ListingText(Stretch::kPage2InequalityRows), kRight,
               kRowTop + 3600, kWidth, 2700);
    AddListing(&screen, kDcxbLabel, ListingText(Stretch::kPage2Dcxb), kRight, 7740, kWidth,
               kBottom - 7740);
    // The page's Load: the rest of the tableau build waits for "显示全部内容".
    SetControlShown(&screen, kInequalityLabel, false);
  };
  return spec;
}

}  // namespace lp::linprog0_ui
