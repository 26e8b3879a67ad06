// Object names of USERPROG's pages and controls, shared by the screens and their tests.
#pragma once

namespace userprog {

inline constexpr const char* kProgramName = "USERPROG";
inline constexpr int kPageCount = 6;
// Page n (1 to 6) is the form "Form<n>".
inline constexpr const char* kPageForms[kPageCount] = {"Form1", "Form2", "Form3",
                                                       "Form4", "Form5", "Form6"};

// On every page: Command1 goes forward ("下页"; "退出" on page 6), Command2 goes back
// ("退出" on page 1, "返回" on page 2, "上页" after it).
inline constexpr const char* kCommand1 = "Command1";
inline constexpr const char* kCommand2 = "Command2";
// Page 1's two pictures: the description document and the development environment.
inline constexpr const char* kDocumentPicture = "Picture1";
inline constexpr const char* kDevEnvPicture = "Picture2";

// Files of the program folder: the description document (this suite's own) and the
// optional settings file naming the development environment:
//   [USERPROG]
//   DevEnvironment=/usr/bin/qtcreator
inline constexpr const char* kDocumentFile = "SELFPROG.html";
inline constexpr const char* kSettingsFile = "USERPROG.ini";
inline constexpr const char* kDefaultDevEnvironment = "/usr/bin/qtcreator";

}  // namespace userprog
