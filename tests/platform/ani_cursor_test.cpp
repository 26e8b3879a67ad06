// The ".ani" reader: sound files of every frame kind read as they were written; damaged,
// truncated and randomly mutated files read as empty cursors (or as sound ones), never past
// their bytes. The builder here writes the files independently of the reader.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/ani_cursor.h"
#include "support/bad_files.h"

namespace {

using platform::AniCursor;
using platform::ReadAniCursor;

// Writes the low 16 bits little-endian, low byte first: 0x1234 becomes the bytes 34 12.
void PutU16(QByteArray& out, uint32_t v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}
// A little-endian 32-bit value, written as two 16-bit halves with the low half first.
void PutU32(QByteArray& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
// Overwrites the four bytes at `at` in place; the damage cases use it to change one header field.
void SetU32(QByteArray& out, qsizetype at, uint32_t v) {
  QByteArray bytes;
  PutU32(bytes, v);
  out.replace(at, 4, bytes);
}

// A RIFF chunk holds a four-byte tag, the little-endian data size, the data, and a zero pad after
// odd-sized data. The size excludes the pad: 5 data bytes give a chunk of 4 + 4 + 5 + 1 = 14.
QByteArray Chunk(const char* tag, const QByteArray& data) {
  QByteArray out(tag, 4);
  PutU32(out, uint32_t(data.size()));
  out += data;
  if (data.size() % 2) out.append('\0');
  return out;
}

// A test picture: a diagonal of opaque colour on a see-through ground.
QImage Picture(int side, QRgb colour) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 0, 0));
  // Only the diagonal is opaque, so every other pixel must come back transparent.
  for (int i = 0; i < side; ++i) image.setPixel(i, i, colour);
  return image;
}

// The bitmap of one cursor image at `bpp` bits per pixel, with its AND mask. Paletted kinds
// use a palette of black and `colour`.
QByteArray Dib(const QImage& image, int bpp, int colorsUsed = 0) {
  const int w = image.width(), h = image.height();
  QByteArray out;
  // A 40-byte info header whose height is doubled to cover the colour bitmap and the AND mask
  // written after it.
  PutU32(out, 40);
  PutU32(out, uint32_t(w));
  PutU32(out, uint32_t(h * 2));
  // One plane, then the bit count.
  PutU16(out, 1);
  PutU16(out, uint32_t(bpp));
  for (int i = 0; i < 4; ++i) PutU32(out, 0);  // compression, image size, resolution
  // The count of colours used, where 0 means the full 2^bpp palette, then an important-colours
  // count of 0.
  PutU32(out, uint32_t(colorsUsed));
  PutU32(out, 0);
  // The ink is the last opaque pixel's colour with alpha forced to 255; for the one-colour test
  // pictures that is the diagonal's colour.
  QRgb ink = qRgb(0, 0, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (qAlpha(image.pixel(x, y))) ink = image.pixel(x, y) | 0xFF000000u;
  if (bpp <= 8) {
    // A short palette when colorsUsed is given, else 2^bpp entries: 2 for 1 bit, 16 for 4, 256 for
    // 8.
    const int count = colorsUsed ? colorsUsed : 1 << bpp;
    for (int i = 0; i < count; ++i) {
      // Entry 1 is the ink and every other entry black, each stored as blue, green, red, then a
      // zero byte.
      const QRgb c = i == 1 ? ink : qRgb(0, 0, 0);
      out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
  }
  // Rows are padded to whole 32-bit words: a 31-pixel row at 24 bits is 93 bytes, padded to ((744
  // + 31) / 32) · 4 = 96.
  const int colorStride = ((w * bpp + 31) / 32) * 4;
  // Rows are stored bottom row first.
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(colorStride, '\0');
    for (int x = 0; x < w; ++x) {
      const QRgb p = image.pixel(x, y);
      if (bpp == 32) {
        row[x * 4] = char(qBlue(p));
        row[x * 4 + 1] = char(qGreen(p));
        row[x * 4 + 2] = char(qRed(p));
        row[x * 4 + 3] = char(qAlpha(p));
      } else if (bpp == 24) {
        row[x * 3] = char(qBlue(p));
        row[x * 3 + 1] = char(qGreen(p));
        row[x * 3 + 2] = char(qRed(p));
      } else if (qAlpha(p)) {
        // Paletted kinds set index 1 for opaque pixels, most significant bits first. At 4 bits, x
        // = 0 shifts by 8 - 4 - 0 = 4 into the high nibble and x = 1 by 0 into the low nibble. At
        // 8 bits the byte is simply 1.
        const int bit = x * bpp;
        row[bit / 8] = char(row[bit / 8] | (1 << (8 - bpp - bit % 8)));
      }
    }
    out += row;
  }
  // The AND mask has one bit per pixel, set where the pixel is transparent. It is also padded to
  // 32-bit words and stored bottom row first.
  const int maskStride = ((w + 31) / 32) * 4;
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (!qAlpha(image.pixel(x, y))) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    out += row;
  }
  return out;
}

QByteArray Png(const QImage& image) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return out;
}

// A ".cur" file (type 2) holding one image with its hotspot.
QByteArray Cur(const QByteArray& imageData, int side, QPoint hotspot, int type = 2) {
  QByteArray out;
  // A reserved word 0, the type, then a count of one image.
  PutU16(out, 0);
  PutU16(out, uint32_t(type));
  PutU16(out, 1);
  // Width and height as single bytes, so a side of 256 would be written as 0, then a colour count
  // and a reserved byte.
  out.append(char(side & 0xFF)).append(char(side & 0xFF)).append('\0').append('\0');
  // The hotspot fills the two 16-bit fields that follow.
  PutU16(out, uint32_t(hotspot.x()));
  PutU16(out, uint32_t(hotspot.y()));
  // The image size, then its offset 22: a 6-byte header plus one 16-byte entry. So the offset
  // field sits at byte 18 and the image's first byte at 22, the positions the damage cases edit.
  PutU32(out, uint32_t(imageData.size()));
  PutU32(out, 22);
  return out + imageData;
}

struct AniParts {
  std::vector<QByteArray> icons;
  std::vector<uint32_t> rate;  // empty: no "rate" chunk
  std::vector<uint32_t> seq;   // empty: no "seq " chunk
  uint32_t frames = 0;         // 0: the number of icons
  uint32_t steps = 0;          // 0: the number of seq entries, or of icons
  // The header's display rate in jiffies, used for every step when there is no rate chunk.
  uint32_t jiffies = 6;
  // In the ANI format, bit 1 marks frames stored as icon or cursor files and bit 2 a sequence. The
  // reader refuses 0, as RawBitmapFrames shows.
  uint32_t flags = 1 | 2;
};

QByteArray Ani(const AniParts& parts) {
  QByteArray header;
  // The header counts default to what the parts actually hold; setting them lets a case claim more
  // than there is.
  const uint32_t frames = parts.frames ? parts.frames : uint32_t(parts.icons.size());
  const uint32_t steps = parts.steps         ? parts.steps
                         : parts.seq.empty() ? uint32_t(parts.icons.size())
                                             : uint32_t(parts.seq.size());
  // The 36-byte anih header is nine 32-bit words: its own size, frames, steps, four zero size and
  // depth fields, the rate and the flags.
  for (uint32_t v : {36u, frames, steps, 0u, 0u, 0u, 0u, parts.jiffies, parts.flags})
    PutU32(header, v);
  // The ACON form type comes first, then anih, the optional rate and seq chunks and a LIST of icon
  // chunks. This puts the RIFF size at byte 4, ACON at 8 and the anih size at 16.
  QByteArray body("ACON");
  body += Chunk("anih", header);
  if (!parts.rate.empty()) {
    QByteArray rate;
    for (uint32_t v : parts.rate) PutU32(rate, v);
    body += Chunk("rate", rate);
  }
  if (!parts.seq.empty()) {
    QByteArray seq;
    for (uint32_t v : parts.seq) PutU32(seq, v);
    body += Chunk("seq ", seq);
  }
  QByteArray list("fram");
  for (const QByteArray& icon : parts.icons) list += Chunk("icon", icon);
  body += Chunk("LIST", list);
  return Chunk("RIFF", body);
}

// Two 32-bit frames (red and blue diagonals), a sequence 0 1 1 and rates of 6, 12, 30 jiffies.
AniParts TwoFrames() {
  AniParts parts;
  // Both frames are 32-bit bitmaps; the hotspots (1, 2) and (3, 4) tell them apart.
  parts.icons = {Cur(Dib(Picture(32, qRgb(255, 0, 0)), 32), 32, {1, 2}),
                 Cur(Dib(Picture(32, qRgb(0, 0, 255)), 32), 32, {3, 4})};
  parts.seq = {0, 1, 1};
  parts.rate = {6, 12, 30};
  return parts;
}

TEST(AniCursor, ReadsFramesHotspotsSequenceAndRates) {
  const AniCursor cursor = ReadAniCursor(Ani(TwoFrames()));
  ASSERT_EQ(cursor.frames.size(), 2u);
  EXPECT_EQ(cursor.frames[0].hotspot, QPoint(1, 2));
  EXPECT_EQ(cursor.frames[1].hotspot, QPoint(3, 4));
  EXPECT_EQ(cursor.frames[0].image.size(), QSize(32, 32));
  EXPECT_EQ(cursor.frames[0].image.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(cursor.frames[1].image.pixel(7, 7), qRgb(0, 0, 255));
  // (5, 6) is off the diagonal, so it comes back transparent.
  EXPECT_EQ(qAlpha(cursor.frames[0].image.pixel(5, 6)), 0);
  EXPECT_EQ(cursor.sequence, (std::vector<int>{0, 1, 1}));
  // Rates are in jiffies of 1/60 s: 6 · 1000 / 60 = 100 ms, 12 gives 200 and 30 gives 500.
  EXPECT_EQ(cursor.stepMillis, (std::vector<int>{100, 200, 500}));
}

TEST(AniCursor, WithoutSeqOrRateStepsThroughTheFramesAtTheHeadersRate) {
  AniParts parts = TwoFrames();
  parts.seq.clear();
  parts.rate.clear();
  // With neither chunk, the sequence is frame order and each step lasts the header's 3 jiffies: 3
  // · 1000 / 60 = 50 ms.
  parts.jiffies = 3;
  const AniCursor cursor = ReadAniCursor(Ani(parts));
  ASSERT_EQ(cursor.frames.size(), 2u);
  EXPECT_EQ(cursor.sequence, (std::vector<int>{0, 1}));
  EXPECT_EQ(cursor.stepMillis, (std::vector<int>{50, 50}));
}

struct FrameKind {
  const char* name;
  int bpp;  // 0: PNG
  // The palette entries written, where 0 means the full 2^bpp.
  int colorsUsed;
};

class FrameKinds : public ::testing::TestWithParam<FrameKind> {};

TEST_P(FrameKinds, DecodeWithTheirMask) {
  const FrameKind& kind = GetParam();
  // A 31-pixel side leaves every bitmap row short of a word boundary, so the padding is exercised;
  // PNG frames use 48.
  const QImage picture = Picture(kind.bpp == 0 ? 48 : 31, qRgb(0, 200, 0));
  const QByteArray data = kind.bpp == 0 ? Png(picture) : Dib(picture, kind.bpp, kind.colorsUsed);
  AniParts parts;
  parts.icons = {Cur(data, picture.width(), {0, 0})};
  const AniCursor cursor = ReadAniCursor(Ani(parts));
  ASSERT_EQ(cursor.frames.size(), 1u);
  const QImage& image = cursor.frames[0].image;
  ASSERT_EQ(image.size(), picture.size());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool ink = x == y;
      // Only the diagonal may be opaque, whatever the frame kind.
      ASSERT_EQ(qAlpha(image.pixel(x, y)), ink ? 255 : 0) << x << "," << y;
      if (ink) {
        // Inked pixels keep their exact colour, through the palette for the paletted kinds.
        ASSERT_EQ(image.pixel(x, y), qRgb(0, 200, 0)) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FrameKinds,
                         ::testing::Values(FrameKind{"OneBit", 1, 0}, FrameKind{"FourBit", 4, 0},
                                           FrameKind{"EightBitShortPalette", 8, 2},
                                           FrameKind{"TwentyFourBit", 24, 0},
                                           FrameKind{"ThirtyTwoBit", 32, 0},
                                           FrameKind{"Png", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Damage {
  const char* name;
  // Builds the damaged bytes when the case runs.
  std::function<QByteArray()> make;
};

class DamagedFiles : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, ReadAsEmpty) { EXPECT_TRUE(ReadAniCursor(GetParam().make()).isEmpty()); }

// Starts from the readable two-frame file and applies one change, so each case differs from a
// sound file in one respect.
QByteArray WithParts(const std::function<void(AniParts&)>& change) {
  AniParts parts = TwoFrames();
  change(parts);
  return Ani(parts);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFiles,
    ::testing::Values(
        Damage{"Empty", [] { return QByteArray(); }},
        Damage{"NotRiff", [] { return QByteArray("RIFX") + Ani(TwoFrames()).mid(4); }},
        Damage{"NotAcon", [] { return Ani(TwoFrames()).replace(8, 4, "AVI "); }},
        Damage{"RiffSizeBeyondTheFile",
               [] {
                 QByteArray d = Ani(TwoFrames());
                 // The RIFF size counts the bytes after its 8-byte header, so giving it the whole
                 // file size claims 8 bytes more than there are.
                 SetU32(d, 4, uint32_t(d.size()));
                 return d;
               }},
        Damage{"ChunkSizeBeyondTheRiff",
               [] {
                 QByteArray d = Ani(TwoFrames());
                 SetU32(d, 16, 0xFFFFFFF0u);  // the anih chunk's size
                 return d;
               }},
        Damage{"NoFrames", [] { return WithParts([](AniParts& p) { p.icons.clear(); }); }},
        Damage{"MoreFramesClaimedThanThere",
               [] { return WithParts([](AniParts& p) { p.frames = 3; }); }},
        Damage{"HugeFrameCount", [] { return WithParts([](AniParts& p) { p.frames = 0xFFFFFFFFu; }); }},
        Damage{"HugeStepCount", [] { return WithParts([](AniParts& p) { p.steps = 0x7FFFFFFFu; }); }},
        Damage{"SeqShorterThanTheSteps", [] { return WithParts([](AniParts& p) { p.steps = 5; }); }},
        Damage{"SeqIndexPastTheFrames", [] { return WithParts([](AniParts& p) { p.seq[2] = 2; }); }},
        Damage{"RawBitmapFrames", [] { return WithParts([](AniParts& p) { p.flags = 0; }); }},
        Damage{"FrameNotACursorFile",
               [] { return WithParts([](AniParts& p) { p.icons[1] = QByteArray(40, 'x'); }); }},
        Damage{"ImageOffsetPastTheIcon",
               [] {
                 return WithParts([](AniParts& p) {
                   QByteArray& icon = p.icons[0];
                   // Points the image offset at the icon's end, so the image would start past its
                   // last byte.
                   SetU32(icon, 18, uint32_t(icon.size()));
                 });
               }},
        Damage{"HotspotOutsideTheImage",
               [] {
                 return WithParts([](AniParts& p) {
                   // x = 40 lies outside the 32-pixel image.
                   p.icons[0] = Cur(Dib(Picture(32, qRgb(1, 2, 3)), 32), 32, {40, 0});
                 });
               }},
        Damage{"ImageTooWide",
               [] {
                 return WithParts([](AniParts& p) {
                   QByteArray& icon = p.icons[0];
                   SetU32(icon, 22 + 4, 100000);  // the bitmap's width
                 });
               }},
        Damage{"NegativeHeight",
               [] {
                 // The bitmap's height field becomes -64.
                 return WithParts([](AniParts& p) { SetU32(p.icons[0], 22 + 8, uint32_t(-64)); });
               }},
        Damage{"PaletteLargerThanTheBitDepth",
               [] {
                 return WithParts([](AniParts& p) {
                   // A 1-bit image whose header claims 3 palette colours, one more than 1 bit can
                   // index.
                   p.icons[0] = Cur(Dib(Picture(16, qRgb(9, 9, 9)), 1, 3), 16, {0, 0});
                 });
               }},
        Damage{"PaletteIndexPastAShortPalette",
               [] {
                 return WithParts([](AniParts& p) {
                   // A two-entry palette, so only indices 0 and 1 are in range. Pixel data begins
                   // after the 40-byte header and two 4-byte entries, at 40 + 8.
                   QByteArray dib = Dib(Picture(16, qRgb(9, 9, 9)), 8, 2);
                   dib[40 + 8] = char(200);  // first pixel of the bottom row
                   p.icons[0] = Cur(dib, 16, {0, 0});
                 });
               }},
        Damage{"PngClaimingAHugeImage",
               [] {
                 return WithParts([](AniParts& p) {
                   // A PNG's IHDR width sits at byte 16, after the 8-byte signature, the chunk
                   // length and its type. SetU32 writes 0x00100000 little-endian as the bytes 00
                   // 00 10 00, which read big-endian as 0x1000.
                   QByteArray png = Png(Picture(8, qRgb(1, 1, 1)));
                   SetU32(png, 16, 0x00100000);  // width in the IHDR chunk, big-endian 4096
                   p.icons[0] = Cur(png, 8, {0, 0});
                 });
               }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Whatever the reader returns from damaged bytes must hold together.
void ExpectSound(const AniCursor& cursor) {
  // An empty result is always acceptable; anything else must be usable as it stands.
  if (cursor.isEmpty()) return;
  ASSERT_LE(cursor.frames.size(), size_t(platform::kAniMaxFrames));
  // Every step has both a frame index and a duration.
  ASSERT_EQ(cursor.sequence.size(), cursor.stepMillis.size());
  ASSERT_FALSE(cursor.sequence.empty());
  for (int index : cursor.sequence) {
    ASSERT_GE(index, 0);
    ASSERT_LT(index, int(cursor.frames.size()));
  }
  for (int ms : cursor.stepMillis) ASSERT_GT(ms, 0);
  for (const auto& frame : cursor.frames) {
    ASSERT_FALSE(frame.image.isNull());
    ASSERT_LE(frame.image.width(), platform::kAniMaxImageSide);
    // The hotspot must fall inside its frame's image.
    ASSERT_TRUE(frame.image.rect().contains(frame.hotspot));
  }
}

TEST(AniCursorFuzz, EveryTruncationReadsAsEmpty) {
  AniParts parts = TwoFrames();
  // A 4-bit bitmap frame and a PNG frame join the two 32-bit ones, so cuts land inside every kind
  // of image data.
  parts.icons.push_back(Cur(Dib(Picture(16, qRgb(1, 2, 3)), 4), 16, {2, 2}));
  parts.icons.push_back(Cur(Png(Picture(16, qRgb(3, 2, 1))), 16, {2, 2}));
  parts.seq = {0, 1, 2, 3};
  parts.rate = {1, 2, 3, 4};
  const QByteArray whole = Ani(parts);
  // The whole file reads, so the empty results below come from the cuts alone.
  ASSERT_EQ(ReadAniCursor(whole).frames.size(), 4u);
  // n runs from 0 to one short of the full size, so every proper prefix, the empty one included,
  // is tried.
  for (qsizetype n = 0; n < whole.size(); ++n) {
    // A copy of exactly n bytes, so the sanitizer sees any read past them.
    const QByteArray cut(whole.constData(), n);
    EXPECT_TRUE(ReadAniCursor(cut).isEmpty()) << "cut at " << n;
  }
}

TEST(AniCursorFuzz, MutatedFilesNeverReadPastTheirBytes) {
  AniParts parts = TwoFrames();
  // 1-bit, 8-bit and PNG frames join the two 32-bit ones, five in all, with matching seq and rate
  // entries.
  parts.icons.push_back(Cur(Dib(Picture(8, qRgb(1, 2, 3)), 1), 8, {0, 0}));
  parts.icons.push_back(Cur(Dib(Picture(8, qRgb(1, 2, 3)), 8), 8, {0, 0}));
  parts.icons.push_back(Cur(Png(Picture(8, qRgb(3, 2, 1))), 8, {1, 1}));
  parts.seq = {0, 1, 2, 3, 4};
  parts.rate = {1, 2, 3, 4, 5};
  const QByteArray whole = Ani(parts);
  // A fixed seed makes the 3000 rounds the same on every run.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<qsizetype> anywhere(0, whole.size() - 1);
  // Values at the byte and sign limits, plus 36 and 40, the header sizes this file writes.
  const uint32_t extremes[] = {0,           1,           2,           0x7F, 0x80, 0xFF, 0x7FFFFFFF,
                               0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu, 36,   40,   256,  257};
  int sound = 0;
  for (int round = 0; round < 3000; ++round) {
    QByteArray d = whole;
    // Each round makes one to four edits.
    const int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const qsizetype at = anywhere(random);
      switch (random() % 3) {
        case 0:
          // Replaces one byte with a random value.
          d[at] = char(random());
          break;
        case 1:
          // Sets a whole 32-bit field to an extreme, only where four bytes fit.
          if (at + 4 <= d.size()) SetU32(d, at, extremes[random() % std::size(extremes)]);
          break;
        default:
          // Flips one bit.
          d[at] = char(d[at] ^ (1 << (random() % 8)));
      }
    }
    // One round in four also cuts the file to a random length below its full size.
    if (random() % 4 == 0) d.truncate(anywhere(random));
    // A copy of exactly the edited bytes, as in the truncation test.
    const QByteArray exact(d.constData(), d.size());
    const AniCursor cursor = ReadAniCursor(exact);
    // Whatever comes back must hold together, or be empty.
    ExpectSound(cursor);
    if (!cursor.isEmpty()) ++sound;
  }
  // Many edits land in pixels, so some mutated files still read: the reader is not just
  // refusing everything.
  EXPECT_GT(sound, 0);
}

TEST(AniCursorFile, MissingAndOversizedFilesReadAsEmpty) {
  // A missing file reads as empty.
  EXPECT_TRUE(platform::ReadAniCursorFile(QStringLiteral("/nonexistent/箭头.ani")).isEmpty());
  QByteArray big = Ani(TwoFrames());
  // The sound file, padded with zeros to one byte past the limit, can be refused by its size
  // alone.
  big.resize(platform::kAniMaxFileBytes + 1);
  EXPECT_TRUE(ReadAniCursor(big).isEmpty());
}

// A cursor file that is no file (a folder, a named pipe, a link to a device) or far larger than
// any cursor reads as no cursor, at once: the pointer keeps its ordinary shape.
class BadCursorFile : public testing::TestWithParam<support::BadFile> {};

TEST_P(BadCursorFile, ReadsAsNoCursorAtOnce) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orc_bad_cursor_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "箭头.ani";
  // Turns the path into the parameter's kind of bad file.
  ASSERT_TRUE(support::MakeBadFile(file, GetParam().kind));
  // The read runs inside ReturnsInTime with a label for its message, which checks the "at once"
  // part.
  support::ReturnsInTime(
      [&] {
        EXPECT_TRUE(platform::ReadAniCursorFile(QString::fromStdString(file.string())).isEmpty());
      },
      "reading the cursor");
  // After the read, the path is still the same kind of bad file.
  EXPECT_TRUE(support::IsBadFile(file, GetParam().kind));
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BadCursorFile, testing::ValuesIn(support::kBadFiles),
                         support::BadFileName());

}  // namespace
