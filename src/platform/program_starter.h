// Starting a program file as a process of its own: the launcher's buttons and the guide
// screens that start an outside program. Launch buttons name program files "NAME.EXE";
// here the executable of the same name without the extension sits in the program folder.
// A program is started with an argument list, never through a shell, with no working
// folder of its own; nothing waits for it and nothing ends it.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// "LINPROG0.EXE", "SITESEL.exe" (any case of ".exe") -> "LINPROG0", "SITESEL"; a name
// without that extension stays as it is.
QString ExecutableName(const QString& fileName);

// `folder` + "/" + ExecutableName(`fileName`). Empty when `fileName` is not a plain file
// name (empty, ".", "..", or holding "/" or "\"), so no name can reach outside `folder`.
QString ExecutablePath(const QString& folder, const QString& fileName);

enum class StartStatus {
  kStarted,
  kMissing,       // no file at the path
  kNotStartable,  // a folder, a file that is not executable, or the start itself failed
};

struct StartResult {
  StartStatus status = StartStatus::kStarted;
  QString detail;  // what the platform said, for the message; empty when started
  bool started() const { return status == StartStatus::kStarted; }
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `program` (a path) with `arguments` as a detached process and returns at once.
  virtual StartResult start(const QString& program, const QStringList& arguments) = 0;
};

// The real one: QProcess::startDetached(program, arguments).
class ProcessStarter : public ProgramStarter {
 public:
  StartResult start(const QString& program, const QStringList& arguments) override;
};

// For tests: records every start and answers with `result` (started unless set).
class RecordingStarter : public ProgramStarter {
 public:
  struct Start {
    QString program;
    QStringList arguments;
  };

  StartResult start(const QString& program, const QStringList& arguments) override {
    starts.push_back({program, arguments});
    return result;
  }

  std::vector<Start> starts;
  StartResult result;
};

}  // namespace platform
