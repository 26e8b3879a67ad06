// Confining the pointer to a rectangle of the screen (COURSEMENU keeps it on its window):
// the pointer cannot leave the rectangle, also over other programs' windows, until it is
// released. Only some window systems allow a program this: on X11 it is done with XFixes
// pointer barriers around the rectangle (they bar the pointer's way without taking any
// program's clicks); elsewhere confine() does nothing and says it is not available.
// The X server removes the barriers itself when the program ends in any way.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace platform {

class PointerConfinement {
 public:
  virtual ~PointerConfinement() = default;
  // Whether this window system lets the program confine the pointer.
  virtual bool available() const = 0;
  // Confines the pointer to `rect` (screen pixels), replacing any earlier confinement;
  // false when it cannot be done.
  virtual bool confine(const QRect& rect) = 0;
  // Lets the pointer go anywhere again; harmless when it is free.
  virtual void release() = 0;
  virtual bool isConfined() const = 0;
};

// XFixes barriers on X11 ("xcb"); the no-op elsewhere.
std::unique_ptr<PointerConfinement> MakePointerConfinement();

// Where the window system does not allow it.
class NoPointerConfinement : public PointerConfinement {
 public:
  bool available() const override { return false; }
  bool confine(const QRect&) override { return false; }
  void release() override {}
  bool isConfined() const override { return false; }
};

// Keeps the pointer inside a top-level window wherever the window manager puts it: the
// rectangle is the window's frame in screen pixels as it is once the window is placed, and
// the barriers move with the window (a moved window the pointer could not follow would trap
// it). Until start() and after stop() nothing is confined.
class WindowConfinement : public QObject {
  Q_OBJECT
 public:
  WindowConfinement(PointerConfinement& confinement, QWidget* window);
  ~WindowConfinement() override;

  // Confines now (when the window is shown) and after every move or resize of it.
  void start();
  // Releases the pointer; nothing confines it again until start().
  void stop();
  bool isFollowing() const { return following_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();

  PointerConfinement& confinement_;
  QPointer<QWidget> window_;
  QPointer<QObject> watchedHandle_;
  bool following_ = false;
  QRect confinedTo_;
};

// For tests: records every confinement and release.
class RecordingPointerConfinement : public PointerConfinement {
 public:
  bool available() const override { return true; }
  bool confine(const QRect& rect) override {
    confinements.push_back(rect);
    confined = true;
    return true;
  }
  void release() override {
    ++releases;
    confined = false;
  }
  bool isConfined() const override { return confined; }

  std::vector<QRect> confinements;
  int releases = 0;
  bool confined = false;
};

}  // namespace platform
