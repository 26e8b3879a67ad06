// The Chinese face names the screens use, mapped to installed faces: 宋体 and 楷体_GB2312 to a
// Song face (AR PL UMing CN), 黑体 to a sans face (WenQuanYi Micro Hei). When none of the
// candidates is installed the first installed CJK face is used, and failing that Qt's
// default, so a screen always shows something; without any CJK face the characters are
// boxes, which FindCjkFamily lets a test detect.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace platform {

inline constexpr const char* kSong = "宋体";
inline constexpr const char* kHei = "黑体";
inline constexpr const char* kKai = "楷体_GB2312";

// The installed family that stands for `faceName` ("宋体", "黑体", "楷体_GB2312", or any
// other family name, which is used as it is when installed). Empty name: the Song face.
QString FontFamilyFor(std::string_view faceName);

// Any installed family that can draw Chinese text; empty when there is none.
QString FindCjkFamily();

// A font by its face name (as in TextStyle), size in points and weight.
QFont FontFor(std::string_view faceName, double points, bool bold = false);

}  // namespace platform
