// Reading animated cursors (".ani" files), which Qt cannot read itself.
//
// An ".ani" file is a RIFF container of form "ACON": an "anih" header (frame and step counts,
// the default step time in jiffies of 1/60 s, flags), optional "rate" (one step time per
// step) and "seq " (one frame index per step) chunks, and a "LIST" of type "fram" whose
// "icon" chunks each hold one frame as a whole ".cur" or ".ico" file. A frame image is a
// device-independent bitmap (1, 4, 8, 24 or 32 bits per pixel, with its AND mask) or a PNG.
//
// Every count, size and offset is checked against the bytes that are there and against the
// limits below before it is used; a file that breaks any of them reads as an empty cursor,
// so a damaged file leaves the ordinary cursor in place. Frame and step indexes are 0-based.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace platform {

// Limits of what the reader accepts; larger files are taken as damaged.
inline constexpr qsizetype kAniMaxFileBytes = 4 * 1024 * 1024;
inline constexpr int kAniMaxFrames = 256;
inline constexpr int kAniMaxSteps = 1024;
inline constexpr int kAniMaxImageSide = 256;
inline constexpr int kAniMaxJiffies = 60 * 60;  // one minute per step

struct CursorFrame {
  QImage image;    // ARGB32, premultiplied or not as Qt likes; never null in a read cursor
  QPoint hotspot;  // inside the image; (0, 0) for an ".ico" frame
};

struct AniCursor {
  std::vector<CursorFrame> frames;
  std::vector<int> sequence;    // frame index of each step
  std::vector<int> stepMillis;  // how long each step shows, at least one jiffy
  bool isEmpty() const { return frames.empty(); }
};

// The cursor in `data`; empty when the data is not a sound ".ani" file.
AniCursor ReadAniCursor(QByteArrayView data);
// The cursor in the file at `path`; empty when it is missing, too large, damaged or no regular
// file (a folder, a pipe, a device).
AniCursor ReadAniCursorFile(const QString& path);

// The first image of a ".cur" or ".ico" file; a null image when it is damaged.
CursorFrame ReadCursorImage(QByteArrayView data);

}  // namespace platform
