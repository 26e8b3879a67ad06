#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QStringList CandidatesFor(std::string_view name) {
  const QString original = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (original.isEmpty() || original == QString::fromUtf8(kSong) ||
      original == QString::fromUtf8(kKai) || original.contains(QStringLiteral("宋")) ||
      original.contains(QStringLiteral("楷"))) {
    return {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UKai CN"),
            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
  }
  if (original == QString::fromUtf8(kHei) || original.contains(QStringLiteral("黑"))) {
    return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("AR PL UMing CN")};
  }
  return {original};
}

}  // namespace

QString FindCjkFamily() {
  for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
    return family;
  }
  return {};
}

QString FontFamilyFor(std::string_view originalName) {
  for (const QString& family : CandidatesFor(originalName)) {
    if (Installed(family)) return family;
  }
  const QString cjk = FindCjkFamily();
  if (!cjk.isEmpty()) return cjk;
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont OriginalFont(std::string_view originalName, double points, bool bold) {
  QFont font(FontFamilyFor(originalName));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace platform
