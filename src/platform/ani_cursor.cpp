/*
 * Parses animated cursor files, RIFF files of form "ACON". ReadAniCursor checks the RIFF header,
 * splits the top-level chunks and picks out anih, rate, seq and the LIST of type fram. It reads
 * every icon chunk in that list with ReadCursorImage, which takes the first entry of an ICO/CUR
 * directory and decodes it either as PNG through QImageReader or as a bitmap through DecodeDib.
 * Multi-byte reads go through Bytes, which checks bounds. Any malformed or over-limit input yields
 * an empty result rather than partial data, and the kAni* limits cap file size, chunk and frame
 * counts, steps, image sides and frame times.
 */
#include "platform/ani_cursor.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <optional>
#include <string>

#include "core/file_io.h"

namespace platform {
namespace {

// Little-endian reads that say when the bytes are not there instead of reading past them.
class Bytes {
 public:
  explicit Bytes(QByteArrayView data) : data_(data) {}

  qsizetype size() const { return data_.size(); }
  bool has(qint64 offset, qint64 count) const {
    // Written so nothing can overflow: offset is checked against size first, then count is
    // compared with size - offset.
    return offset >= 0 && count >= 0 && offset <= data_.size() && count <= data_.size() - offset;
  }
  std::optional<uint32_t> u32(qint64 offset) const {
    if (!has(offset, 4)) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data()) + offset;
    // Little-endian: the bytes 01 02 00 00 give 0x0201 = 513.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  }
  std::optional<uint16_t> u16(qint64 offset) const {
    if (!has(offset, 2)) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data()) + offset;
    return uint16_t(p[0] | p[1] << 8);
  }
  std::optional<int32_t> i32(qint64 offset) const {
    const auto v = u32(offset);
    if (!v) return std::nullopt;
    return static_cast<int32_t>(*v);
  }
  uint8_t u8(qint64 offset) const {  // callers check has() first
    return static_cast<uint8_t>(data_[offset]);
  }
  bool tagAt(qint64 offset, const char (&tag)[5]) const {
    // Only the four tag characters are compared; the literal's terminating NUL is left out.
    return has(offset, 4) && data_.sliced(offset, 4) == QByteArrayView(tag, 4);
  }
  // There is no bounds check here; each caller takes ranges from has() checks or from Chunks,
  // which keeps every chunk inside its end.
  QByteArrayView slice(qint64 offset, qint64 count) const { return data_.sliced(offset, count); }

 private:
  QByteArrayView data_;
};

constexpr uint32_t kIconFlag = 0x1;  // anih: frames are ".ico"/".cur" files

// A RIFF chunk: its tag, where its data starts and how long it is.
struct Chunk {
  QByteArrayView tag;
  qint64 data = 0;
  qint64 size = 0;
};

// The chunks between `begin` and `end`; nullopt when one runs past `end`.
std::optional<std::vector<Chunk>> Chunks(const Bytes& bytes, qint64 begin, qint64 end) {
  std::vector<Chunk> chunks;
  qint64 at = begin;
  while (at < end) {
    // Fewer than 8 bytes left cannot hold a tag and a size.
    if (end - at < 8) return std::nullopt;
    const auto size = bytes.u32(at + 4);
    // The comparison is made in qint64, so a size near 2^32 cannot wrap past the check.
    if (!size || *size > end - at - 8) return std::nullopt;
    chunks.push_back({bytes.slice(at, 4), at + 8, *size});
    // A 5-byte chunk at offset 12 puts the next one at 12 + 8 + 5 + 1 = 26. A padding byte after
    // the last chunk may step past end, and the loop then stops.
    at += 8 + qint64(*size) + (*size & 1);  // chunks are padded to an even length
    // Caps the chunk count, so many tiny chunks cannot grow the vector without limit.
    if (chunks.size() > size_t(kAniMaxFrames) + 16) return std::nullopt;
  }
  return chunks;
}

// The bitmap of one ".ico"/".cur" image: header, palette, colour rows, AND mask rows.
QImage DecodeDib(const Bytes& bytes) {
  const auto headerSize = bytes.u32(0);
  const auto width = bytes.i32(4);
  const auto doubleHeight = bytes.i32(8);
  const auto planes = bytes.u16(12);
  const auto bitCount = bytes.u16(14);
  const auto compression = bytes.u32(16);
  const auto colorsUsed = bytes.u32(32);
  if (!headerSize || !width || !doubleHeight || !planes || !bitCount || !compression ||
      !colorsUsed) {
    return {};
  }
  // Only uncompressed bitmaps with a 40..256-byte header are taken; the palette or pixels start
  // right after the header.
  if (*headerSize < 40 || *headerSize > 256 || *compression != 0 || *planes > 1) return {};
  const int w = *width;
  // The stored height counts colour rows plus mask rows, so it must be even and at least 2: a
  // 32×32 image stores 64.
  if (w < 1 || w > kAniMaxImageSide || *doubleHeight < 2 || *doubleHeight % 2 != 0 ||
      *doubleHeight / 2 > kAniMaxImageSide) {
    return {};
  }
  const int h = *doubleHeight / 2;
  const int bpp = *bitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return {};

  qint64 at = *headerSize;
  std::vector<QRgb> palette;
  if (bpp <= 8) {
    // A colorsUsed of 0 means the full 2^bpp entries; each entry is 4 bytes in blue, green, red
    // order.
    const uint32_t most = 1u << bpp;
    const uint32_t count = *colorsUsed == 0 ? most : *colorsUsed;
    if (count > most || !bytes.has(at, qint64(count) * 4)) return {};
    for (uint32_t i = 0; i < count; ++i) {
      const qint64 p = at + qint64(i) * 4;
      palette.push_back(qRgb(bytes.u8(p + 2), bytes.u8(p + 1), bytes.u8(p)));
    }
    at += qint64(count) * 4;
  }
  // Rows are padded to 4 bytes. For w = 20 and bpp = 4, (80 + 31)/32 = 3 words, i.e. 12 bytes; the
  // 1-bit mask row is (20 + 31)/32 = 1 word, 4 bytes.
  const qint64 colorStride = ((qint64(w) * bpp + 31) / 32) * 4;
  const qint64 maskStride = ((qint64(w) + 31) / 32) * 4;
  // After this check every colour-row read below lies in range; the mask is checked separately
  // because it may be absent.
  if (!bytes.has(at, colorStride * h)) return {};
  const qint64 colorRows = at;
  const qint64 maskRows = at + colorStride * h;
  // A 32-bit image carries its own alpha; its AND mask may be left out.
  const bool hasMask = bytes.has(maskRows, maskStride * h);
  if (!hasMask && bpp != 32) return {};

  QImage image(w, h, QImage::Format_ARGB32);
  bool anyAlpha = false;
  for (int y = 0; y < h; ++y) {
    // Image row 0 comes from the last stored row.
    const qint64 row = colorRows + qint64(h - 1 - y) * colorStride;  // rows run bottom-up
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      QRgb pixel = 0;
      if (bpp == 32) {
        const qint64 p = row + qint64(x) * 4;
        pixel = qRgba(bytes.u8(p + 2), bytes.u8(p + 1), bytes.u8(p), bytes.u8(p + 3));
        anyAlpha = anyAlpha || bytes.u8(p + 3) != 0;
      } else if (bpp == 24) {
        const qint64 p = row + qint64(x) * 3;
        pixel = qRgb(bytes.u8(p + 2), bytes.u8(p + 1), bytes.u8(p));
      } else {
        const qint64 bit = qint64(x) * bpp;
        const uint8_t byte = bytes.u8(row + bit / 8);
        // Pixels are packed from the high bit down: for bpp = 4 and x = 1, bit = 4, so shift = 8 -
        // 4 - 4 = 0, the low nibble.
        const int shift = 8 - bpp - int(bit % 8);
        const uint32_t index = (byte >> shift) & ((1u << bpp) - 1);
        // One index past the palette rejects the whole image.
        if (index >= palette.size()) return {};
        pixel = palette[index];
      }
      out[x] = pixel;
    }
  }
  // Where the colour data gives no alpha, the AND mask says which pixels are see-through.
  if (!anyAlpha) {
    // The mask is used only when no 32-bit pixel had a non-zero alpha. Then each pixel is made
    // either fully transparent or fully opaque, so a 32-bit image with all-zero alpha and no mask
    // comes out opaque.
    for (int y = 0; y < h; ++y) {
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < w; ++x) {
        bool transparent = false;
        if (hasMask) {
          const qint64 row = maskRows + qint64(h - 1 - y) * maskStride;
          // A set mask bit means transparent; bits run from the high bit of each byte.
          transparent = (bytes.u8(row + x / 8) >> (7 - x % 8)) & 1;
        }
        out[x] = transparent ? qRgba(0, 0, 0, 0) : (out[x] | 0xFF000000u);
      }
    }
  }
  return image;
}

int StepMillis(uint32_t jiffies) {
  // Frame times come in jiffies of 1/60 s. A value of 0 becomes 1 and larger values are capped,
  // then rounded to the nearest millisecond: 1 gives 1030/60 = 17, and 6 gives 100.
  const uint32_t clamped = jiffies == 0 ? 1 : (jiffies > kAniMaxJiffies ? kAniMaxJiffies : jiffies);
  return int((clamped * 1000 + 30) / 60);
}

}  // namespace

CursorFrame ReadCursorImage(QByteArrayView data) {
  const Bytes bytes(data);
  const auto reserved = bytes.u16(0);
  const auto type = bytes.u16(2);
  const auto count = bytes.u16(4);
  // The directory header holds a zero word, a type (1 icon, 2 cursor) and 1..64 entries of 16
  // bytes each, and all the entries must lie in the data.
  if (!reserved || !type || !count || *reserved != 0 || (*type != 1 && *type != 2) || *count == 0 ||
      *count > 64 || !bytes.has(6, qint64(*count) * 16)) {
    return {};
  }
  // The first entry is the frame's image.
  const qint64 entry = 6;
  // In a cursor directory the entry's words at 4 and 6 hold the hotspot.
  const auto hotX = bytes.u16(entry + 4);
  const auto hotY = bytes.u16(entry + 6);
  const auto size = bytes.u32(entry + 8);
  const auto offset = bytes.u32(entry + 12);
  // Offset and size are widened to qint64 in has(), so their sum cannot wrap.
  if (!hotX || !hotY || !size || !offset || !bytes.has(*offset, *size)) return {};
  const QByteArrayView image = bytes.slice(*offset, *size);

  CursorFrame frame;
  static const QByteArrayView kPng("\x89PNG\r\n\x1a\n", 8);
  if (image.size() >= kPng.size() && image.first(kPng.size()) == kPng) {
    // The size is read first, so a damaged header cannot ask for a huge image.
    QByteArray copy(image.data(), image.size());
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kAniMaxImageSide || size.height() > kAniMaxImageSide) {
      return {};
    }
    frame.image = reader.read().convertToFormat(QImage::Format_ARGB32);
  } else {
    frame.image = DecodeDib(Bytes(image));
  }
  if (frame.image.isNull()) return {};
  // Only cursors carry a hotspot, which must lie inside the image; for icons frame.hotspot keeps
  // its default.
  if (*type == 2) {
    const QPoint hot(*hotX, *hotY);
    if (!frame.image.rect().contains(hot)) return {};
    frame.hotspot = hot;
  }
  return frame;
}

AniCursor ReadAniCursor(QByteArrayView data) {
  // The size limit is checked before any parsing.
  if (data.size() > kAniMaxFileBytes) return {};
  const Bytes bytes(data);
  const auto riffSize = bytes.u32(4);
  if (!bytes.tagAt(0, "RIFF") || !riffSize || !bytes.tagAt(8, "ACON")) return {};
  // The RIFF size counts from byte 8; the file may be longer, never shorter.
  if (*riffSize < 4 || *riffSize > bytes.size() - 8) return {};
  const auto chunks = Chunks(bytes, 12, 8 + qint64(*riffSize));
  if (!chunks) return {};

  std::optional<Chunk> header, rate, seq, frames;
  // When a tag repeats, the later chunk wins; a LIST counts only when its data starts with "fram".
  for (const Chunk& c : *chunks) {
    if (c.tag == QByteArrayView("anih")) {
      header = c;
    } else if (c.tag == QByteArrayView("rate")) {
      rate = c;
    } else if (c.tag == QByteArrayView("seq ")) {
      seq = c;
    } else if (c.tag == QByteArrayView("LIST") && bytes.tagAt(c.data, "fram") && c.size >= 4) {
      frames = c;
    }
  }
  // The anih fields read below lie at offsets 4..35 of its data, hence the 36-byte minimum.
  if (!header || !frames || header->size < 36) return {};
  const auto frameCount = bytes.u32(header->data + 4);
  const auto stepCount = bytes.u32(header->data + 8);
  const auto defaultJiffies = bytes.u32(header->data + 28);
  const auto flags = bytes.u32(header->data + 32);
  if (!frameCount || !stepCount || !defaultJiffies || !flags) return {};
  if (!(*flags & kIconFlag)) return {};  // raw bitmaps without an icon wrapper: not supported
  if (*frameCount == 0 || *frameCount > kAniMaxFrames) return {};
  // A step count of 0 means one step per frame.
  const uint32_t steps = *stepCount == 0 ? *frameCount : *stepCount;
  if (steps > kAniMaxSteps) return {};

  AniCursor cursor;
  // The first 4 bytes of the list data are the "fram" type, so the sub-chunks start after them.
  const auto icons = Chunks(bytes, frames->data + 4, frames->data + frames->size);
  if (!icons) return {};
  for (const Chunk& c : *icons) {
    // Chunks other than "icon" inside the list are skipped, and any icon that fails to decode
    // fails the whole file.
    if (c.tag != QByteArrayView("icon")) continue;
    CursorFrame frame = ReadCursorImage(bytes.slice(c.data, c.size));
    if (frame.image.isNull()) return {};
    cursor.frames.push_back(std::move(frame));
  }
  // The number of decoded frames must equal the header's count exactly.
  if (cursor.frames.size() != *frameCount) return {};

  if (seq) {
    // Each seq entry is a frame index; the length check makes every u32 read here succeed, and any
    // index past the frames rejects the file.
    if (seq->size < qint64(steps) * 4) return {};
    for (uint32_t i = 0; i < steps; ++i) {
      const uint32_t index = *bytes.u32(seq->data + qint64(i) * 4);
      if (index >= *frameCount) return {};
      cursor.sequence.push_back(int(index));
    }
  } else {
    // Without seq, the steps must match the frames one to one and are played in order.
    if (steps != *frameCount) return {};
    for (uint32_t i = 0; i < steps; ++i) cursor.sequence.push_back(int(i));
  }
  if (rate) {
    // With a rate chunk each step has its own time; otherwise every step gets the header's
    // default, e.g. 10 jiffies gives (10000 + 30)/60 = 167 ms.
    if (rate->size < qint64(steps) * 4) return {};
    for (uint32_t i = 0; i < steps; ++i) {
      cursor.stepMillis.push_back(StepMillis(*bytes.u32(rate->data + qint64(i) * 4)));
    }
  } else {
    cursor.stepMillis.assign(steps, StepMillis(*defaultJiffies));
  }
  return cursor;
}

AniCursor ReadAniCursorFile(const QString& path) {
  // Only a regular file is read: opened for reading, a named pipe would wait for a writer.
  const std::optional<std::string> data =
      core::ReadSmallFile(QFile::encodeName(path).toStdString(), kAniMaxFileBytes);
  // An empty optional from ReadSmallFile gives an empty AniCursor.
  if (!data) return {};
  return ReadAniCursor(QByteArrayView(data->data(), qsizetype(data->size())));
}

}  // namespace platform
