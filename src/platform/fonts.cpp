/*
 * Resolves a screen's face name to an installed font family and builds fonts from it.
 * CandidatesFor turns the name into an ordered list of families, FontFamilyFor takes the first one
 * that is installed, then any Simplified Chinese family, then the system's general font.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QStringList CandidatesFor(std::string_view name) {
  const QString face = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // An empty name, the Song or Kai names, or any name containing 宋 or 楷 gets the Song-style list.
  if (face.isEmpty() || face == QString::fromUtf8(kSong) || face == QString::fromUtf8(kKai) ||
      face.contains(QStringLiteral("宋")) || face.contains(QStringLiteral("楷"))) {
    return {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UKai CN"),
            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
  }
  if (face == QString::fromUtf8(kHei) || face.contains(QStringLiteral("黑"))) {
    return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("AR PL UMing CN")};
  }
  // Any other name is its own only candidate.
  return {face};
}

}  // namespace

QString FindCjkFamily() {
  // Returns at the first listed family; with an empty list the loop falls through to the empty
  // result.
  for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
    return family;
  }
  return {};
}

QString FontFamilyFor(std::string_view faceName) {
  for (const QString& family : CandidatesFor(faceName)) {
    if (Installed(family)) return family;
  }
  const QString cjk = FindCjkFamily();
  if (!cjk.isEmpty()) return cjk;
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont FontFor(std::string_view faceName, double points, bool bold) {
  QFont font(FontFamilyFor(faceName));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace platform
