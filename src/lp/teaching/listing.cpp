/*
 * Maps each Stretch to a text file among the Qt resources built into this library, reads it as
 * UTF-8 and strips carriage returns and trailing line breaks. DisplayProgramListing joins nine
 * such stretches in a fixed order into one text. The resources are registered once, on the first
 * call of ListingText, before any file is opened.
 */
#include "lp/teaching/listing.h"

#include <QFile>
#include <QStringList>

// The resources live in this static library; a program that links it has to register them.
static void InitListingResources() { Q_INIT_RESOURCE(lp_teaching_listing); }

namespace lp::teaching {
namespace {

// The switch has no default, so the final return is reached only by a value outside the listed
// enumerators.
const char* FileName(Stretch stretch) {
  switch (stretch) {
    // clang-format off
    case Stretch::kMainStart: return "main_start.txt";
    case Stretch::kPage1Head: return "page1_head.txt";
    case Stretch::kBuildRemark: return "build_remark.txt";
    case Stretch::kPage1PivotLoop: return "page1_pivot_loop.txt";
    case Stretch::kPage1DcxfHead: return "page1_dcxf_head.txt";
    case Stretch::kPage1DcxfBody: return "page1_dcxf_body.txt";
    case Stretch::kPage1DataLayout: return "page1_data_layout.txt";
    case Stretch::kPage2ReadEcho: return "page2_read_echo.txt";
    case Stretch::kPage2BigMRows: return "page2_bigm_rows.txt";
    case Stretch::kPage2InequalityRows: return "page2_inequality_rows.txt";
    case Stretch::kPage2Dcxb: return "page2_dcxb.txt";
      // clang-format on
  }
  return "";
}

}  // namespace

QString ListingText(Stretch stretch) {
  // A function-local static is initialised once, on first use; the comma expression runs the
  // registration and yields true.
  static const bool registered = (InitListingResources(), true);
  (void)registered;
  QFile file(QStringLiteral(":/lp/teaching/listing/") + QString::fromLatin1(FileName(stretch)));
  // A missing or unreadable resource gives an empty string, not an error.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  // Dropping '\r' makes CRLF and LF files read alike, and chopping every trailing '\n' lets the
  // join below put exactly one line break between stretches.
  text.remove(QLatin1Char('\r'));
  while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

// The order differs from the enum: page 2's reading and building stretches come between the remark
// and the pivot loop, and kMainStart and kPage1DataLayout are left out.
QString DisplayProgramListing() {
  // clang-format off
  const Stretch order[] = {Stretch::kPage1Head,      Stretch::kBuildRemark,
                           Stretch::kPage2ReadEcho,  Stretch::kPage2BigMRows,
                           Stretch::kPage2InequalityRows, Stretch::kPage1PivotLoop,
                           Stretch::kPage1DcxfHead,  Stretch::kPage1DcxfBody,
                           Stretch::kPage2Dcxb};
  // clang-format on
  QStringList parts;
  // A stretch that fails to load adds an empty part, which shows as a blank line.
  for (Stretch s : order) parts << ListingText(s);
  return parts.join(QLatin1Char('\n'));
}

QString Page2Note() {
  return QStringLiteral(
      "（接上页）说明：这里采用数据文件方式。先把文本框的数据存入文件，然后再读出，放在变量sb(j)中。"
      "  当然，也可以采用表格形式，程序先形成一组表格，操作人员可新建或打开表格，然后填写或修改数据。");
}

}  // namespace lp::teaching
