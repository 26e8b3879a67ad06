/*
 * Holds the data of the six tutorial pages, with every place in twips, and hands it out. MakePages
 * builds the specs once, and TutorialPages keeps them in a function-local static, so PageSpec
 * references held by pages and factories stay valid for the program's life. Pages 2 to 6 share one
 * size and one button row, while page 1 has its own larger size, a top band and four pictures.
 * Each picture's recipe is derived from its shot and the size of its place. TutorialPictureRecipes
 * gathers the recipes of all pages.
 */
#include "launcher/userprog/tutorial_page.h"

#include "platform/fonts.h"
#include "platform/twips.h"

namespace userprog {
namespace {

// Colours as &HBBGGRR.
constexpr uint32_t kLightOrange = 0x80C0FF;  // RGB FFC080
constexpr uint32_t kLightGreen = 0xC0FFC0;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kPeach = 0xC0E0FF;    // RGB FFE0C0
constexpr uint32_t kDarkRed = 0x000080;  // RGB 800000
constexpr uint32_t kGreen = 0x008000;    // RGB 008000
constexpr uint32_t kNavy = 0x800000;     // RGB 000080

// The style fields run font, points, bold, then a colour, as kSummary's kNavy shows; kStep and
// kNote give no colour.
const platform::TextStyle kStep{platform::kSong, 14.25, true};
const platform::TextStyle kNote{platform::kSong, 12, false};
const platform::TextStyle kSummary{platform::kSong, 12, false, kNavy};

// Pages 2 to 6: the step text along the top, the upper picture under it, the lower one
// below that, the paging buttons at the bottom right.
constexpr double kPageWidth = 17800, kPageHeight = 10500;
// The two buttons start 1800 twips apart (13920 and 15720); at width 1455 this leaves 345 twips
// between them, and the forward button ends at 17175, inside the 17800-wide page.
constexpr double kButtonTop = 9720, kButtonWidth = 1455, kButtonHeight = 495;
constexpr double kBackLeft = 13920, kNextLeft = 15720;

// Command2 is the backward button and Command1 the forward one; AddUserprogForms finds them by
// these names, so captions may differ per page but the names must not.
std::vector<PageButton> Buttons(const char* back, const char* next) {
  return {{"Command2", back, kBackLeft, kButtonTop, kButtonWidth, kButtonHeight},
          {"Command1", next, kNextLeft, kButtonTop, kButtonWidth, kButtonHeight}};
}

// Builds the pages in order, so index i holds page i + 1. The callout marks keep counting from one
// page to the next. Page 1's Band, 2160 twips tall, spans the strip holding Picture1 and Picture2,
// which ends at 1320 + 735 = 2055. Page 6's white Panel1 runs from 6720 to 9600 and encloses the
// summary labels; the last of them ends at 8340 + 1200 = 9540.
std::vector<PageSpec> MakePages() {
  // Only page 1 is 18105 by 11010, and it places its buttons at 14160 and 15960, lower than the
  // shared row. Its Command2 caption and page 6's Command1 caption both say exit, matching the two
  // ends where the paging code quits.
  std::vector<PageSpec> pages;
  // Page 1's hint line stands on the page; its window carries the program's subject, as the
  // other pages' do.
  pages.push_back(PageSpec{
      1,
      "Form1",
      18105,
      11010,
      kLightOrange,
      {{"Band", kLightGreen, 0, 0, 18105, 2160}},
      {{"Picture1", Shot::kDocumentIcon, 8640, 120, 1095, 855},
       {"Picture2", Shot::kDevEnvIcon, 8640, 1320, 855, 735},
       {"Image1", Shot::kProjectFolder, 240, 2400, 9600, 3840},
       {"Image2", Shot::kProjectTree, 240, 6480, 12600, 3330}},
      {{"Label1",
        " VB编程简易平台使用说明",
        240,
        120,
        7800,
        600,
        {platform::kKai, 21.75, true, 0x0000C0}},
       {"Label2", "一、启动编程语音工具软件VB6.0。", 240, 900, 8160, 420, kStep},
       {"Label3", "如果你电脑已安装VB精简版，可试点击右边图标启动。", 600, 1500, 7920, 420, kNote},
       {"Label4",
        "二、打开编程平台的模板工程：在本软件的文件夹中打开“编程平台”文件夹，"
        "用开发环境打开其中的“模板工程”。",
        10080, 2520, 7800, 1260, kStep},
       {"Label5", "这时已进入源程序中，双击工程窗体，就能看到源程序。", 13080, 6600, 4800, 1260,
        kStep},
       {"Label6", "点击左图查看编程平台的详细说明。", 9840, 360, 5400, 420, kNote},
       {"Label11", "   四、点击“存盘计算”，进入计算窗体，显示计算结果。", 240, 10200, 13200, 420,
        kStep}},
      {{"Label7", "①", 9780, 1380},
       {"Label8", "②", 3600, 3120},
       {"Label9", "③", 9960, 6720},
       {"Label10", "④", 12960, 7920}},
      {{"Command2", "退出", 14160, 10200, kButtonWidth, kButtonHeight},
       {"Command1", "下页", 15960, 10200, kButtonWidth, kButtonHeight}},
  });
  // clang-format off
  pages.push_back(PageSpec{
      2, "Form2", kPageWidth, kPageHeight, kWhite, {},
      {{"Image1", Shot::kMainScreen, 480, 840, 8400, 4200},
       {"Image2", Shot::kProperties, 480, 5280, 12000, 3840}},
      {{"Label1", "三、修改Form1的界面，填入程序名称。 选窗体Form1，视图--对象窗口", 480, 240,
        16800, 420, kStep}},
      {{"Label2", "⑤", 9120, 1080}, {"Label3", "⑥", 12720, 5520}},
      Buttons("返回", "下页"),
  });
  // clang-format on
  pages.push_back(PageSpec{
      3,
      "Form3",
      kPageWidth,
      kPageHeight,
      kWhite,
      {},
      {{"Image1", Shot::kDataScreen, 480, 840, 8400, 4200},
       {"Image2", Shot::kDataScreenEdited, 480, 5280, 12000, 3840}},
      {{"Label1", "四、修改Form3数据管理窗口。 选窗体Form3，视图--对象窗口", 480, 240, 16800, 420,
        kStep},
       {"Label2", "标签可以增加、修改和删除;文本框可以移动位置，但不能删除。可以另外增添文本框。",
        9600, 1920, 7680, 1260, kStep}},
      {{"Label3", "⑦", 9120, 1080}, {"Label4", "⑧", 12720, 5520}},
      Buttons("上页", "下页"),
  });
  // clang-format off
  pages.push_back(PageSpec{
      4, "Form4", kPageWidth, kPageHeight, kWhite, {},
      {{"Image1", Shot::kCodeWindow, 480, 840, 9960, 4560},
       {"Image2", Shot::kCodeAdded, 480, 5640, 12000, 3480}},
      {{"Label1", "五、到Form4编写程序代码。 选窗体Form4，视图--代码窗口", 480, 240, 16800, 420,
        kStep}},
      {{"Label2", "⑨", 10680, 1080}, {"Label3", "⑩", 12720, 5880}},
      Buttons("上页", "下页"),
  });
  // clang-format on
  // clang-format off
  pages.push_back(PageSpec{
      5, "Form5", kPageWidth, kPageHeight, kWhite, {},
      {{"Image1", Shot::kRunMenu, 480, 840, 9960, 4200},
       {"Image2", Shot::kRunResult, 480, 5280, 9000, 3840}},
      {{"Label1", "六、调试程序。 选运行--启动 （或选调试）", 480, 240, 16800, 420, kStep},
       {"Label2", "运行--启动程序", 11160, 1920, 5400, 420, {platform::kSong, 14.25, true, kDarkRed}},
       {"Label3", "在Form4中可增添命令按钮，编写相应的程序代码。", 10200, 6600, 6960, 900,
        {platform::kSong, 14.25, true, kGreen}}},
      {{"Label4", "⑾", 10680, 1080}, {"Label5", "⑿", 9720, 5520}},
      Buttons("上页", "下页"),
  });
  // clang-format on
  pages.push_back(PageSpec{
      6,
      "Form6",
      kPageWidth,
      kPageHeight,
      kPeach,
      {{"Panel1", kWhite, 480, 6720, 16800, 2880}},
      {{"Image1", Shot::kBanner, 480, 120, 16800, 840},
       {"Image2", Shot::kBuildOutput, 480, 1680, 11400, 4800}},
      {{"Label1", "七、调试通过后，进行编译，生成可执行的EXE文件。选文件--生成EXE文件。", 480, 1080,
        16800, 420, kStep},
       {"Label2",
        "一、在主窗体（Form1)直接点击“确定”（即选择默认值），进入数据管理窗体Form3，"
        "在文本框中有几个试验数据。点击“存盘计算”，进入计算窗体。",
        600, 6840, 16560, 600, kSummary},
       {"Label3",
        "二、程序功能是求N个数据的平方和。在计算窗体屏幕显示原始数据和计算结果。按退出按钮退出。",
        600, 7500, 16560, 360, kSummary},
       {"Label4", "三、在Form3修改数据管理窗体结构：选择Form3后，选择“视图”--“对象窗口”。", 600,
        7920, 16560, 360, kSummary},
       {"Label5",
        "四、在Form4编写程序代码。选择Form4后，选择“视图”--“代码窗口”。                             "
        "在Private Sub Form_Load()下，有绿色字体的注释，请查看。",
        600, 8340, 16560, 1200, kSummary}},
      {{"Label6", "⒀", 12120, 2160}},
      Buttons("上页", "退出"),
  });
  return pages;
}

}  // namespace

const std::vector<PageSpec>& TutorialPages() {
  // Built on the first call and never changed afterwards; C++ initialises a local static only
  // once, even when first calls race, and references into it stay valid until exit.
  static const std::vector<PageSpec> pages = MakePages();
  return pages;
}

platform::PictureRecipe PagePictureRecipe(const PagePicture& picture) {
  // The size comes from the place's own twip width and height, so the picture is drawn for the
  // place it fills on the page.
  return TutorialRecipe(picture.shot, platform::TwipsSize(picture.width, picture.height));
}

std::vector<platform::PictureRecipe> TutorialPictureRecipes() {
  std::vector<platform::PictureRecipe> recipes;
  // Goes in page order, then picture order within a page. Four pictures on page 1 and two on each
  // later page give 14 recipes, one per Shot, so no recipe name repeats.
  for (const PageSpec& page : TutorialPages()) {
    for (const PagePicture& p : page.pictures) recipes.push_back(PagePictureRecipe(p));
  }
  return recipes;
}

}  // namespace userprog
