// The screens' cursor, set through cursor handles that stand for the
// window class's cursor, which every screen of a program shares.
//
// A handle is a small number; 0 (kNoCursor) is no cursor. kOrdinaryCursor is the screens'
// own cursor, the one they show before anything is set. An animated cursor read from an
// ".ani" file gets a handle of its own; made the class cursor, its frames are stepped by a
// timer on every screen of the program (as Qt's application override cursor), until the
// class cursor changes or the handle is destroyed.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <map>
#include <vector>

#include "platform/ani_cursor.h"

namespace platform {

using CursorHandle = quint32;
inline constexpr CursorHandle kNoCursor = 0;
inline constexpr CursorHandle kOrdinaryCursor = 1;

class CursorService {
 public:
  virtual ~CursorService() = default;
  // The class cursor now in force.
  virtual CursorHandle classCursor() const = 0;
  // Loads an animated cursor; kNoCursor when the file is missing or damaged.
  virtual CursorHandle loadCursorFromFile(const QString& path) = 0;
  // Makes `cursor` the class cursor; kNoCursor leaves the pointer its own shape.
  virtual void setClassCursor(CursorHandle cursor) = 0;
  // Frees a loaded cursor; a handle that was never loaded is ignored.
  virtual void destroyCursor(CursorHandle cursor) = 0;
};

// The real one: loaded cursors are read with ReadAniCursorFile and shown as the
// application's override cursor, one frame after another.
class AnimatedCursorService : public QObject, public CursorService {
  Q_OBJECT
 public:
  AnimatedCursorService();
  ~AnimatedCursorService() override;

  CursorHandle classCursor() const override { return current_; }
  CursorHandle loadCursorFromFile(const QString& path) override;
  void setClassCursor(CursorHandle cursor) override;
  void destroyCursor(CursorHandle cursor) override;

  // For tests: the step of the animation now shown (-1 when no animated cursor shows), and
  // how many cursors are loaded and not yet destroyed.
  int currentStep() const { return step_; }
  int loadedCount() const { return static_cast<int>(loaded_.size()); }

 private:
  void showStep(int step);
  void dropOverride();

  std::map<CursorHandle, AniCursor> loaded_;
  CursorHandle next_ = kOrdinaryCursor + 1;
  CursorHandle current_ = kOrdinaryCursor;
  int step_ = -1;
  bool overriding_ = false;
  QTimer timer_;
};

// For tests: records every call; loads succeed unless `failLoads` is set.
class RecordingCursorService : public CursorService {
 public:
  CursorHandle classCursor() const override { return current; }
  CursorHandle loadCursorFromFile(const QString& path) override {
    loadedPaths.push_back(path);
    if (failLoads) return kNoCursor;
    const CursorHandle handle = next++;
    live.push_back(handle);
    return handle;
  }
  void setClassCursor(CursorHandle cursor) override {
    setCalls.push_back(cursor);
    current = cursor;
  }
  void destroyCursor(CursorHandle cursor) override {
    destroyed.push_back(cursor);
    std::erase(live, cursor);
  }

  bool failLoads = false;
  CursorHandle current = kOrdinaryCursor;
  CursorHandle next = 100;
  std::vector<QString> loadedPaths;
  std::vector<CursorHandle> setCalls;
  std::vector<CursorHandle> destroyed;
  std::vector<CursorHandle> live;  // loaded and not destroyed
};

}  // namespace platform
