// make-ani OUTPUT: writes the launcher's animated cursor, an arrow whose fill runs through
// warm colours with a white glint travelling down it, as an ".ani" file: a RIFF "ACON" with
// an "anih" header, a "rate" chunk and a "LIST fram" of ".cur" images (32x32, 32 bits per
// pixel with alpha and an AND mask, hotspot at the arrow's tip). Plain C++, no Qt, so the
// build can run it anywhere.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void U16(Bytes& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void U32(Bytes& out, uint32_t v) {
  U16(out, v & 0xFFFF);
  U16(out, v >> 16);
}
void Tag(Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }
Bytes Chunk(const char* tag, const Bytes& data) {
  Bytes out;
  Tag(out, tag);
  U32(out, uint32_t(data.size()));
  Append(out, data);
  if (data.size() % 2) out.push_back(0);
  return out;
}

constexpr int kSide = 32;
constexpr int kFrames = 8;

struct Rgba {
  uint8_t r, g, b, a;
};

// The classic pointer as a polygon, tip at (1, 1): the left edge, the notch, the tail.
bool InArrow(int x, int y) {
  // clang-format off
  static const double kPoints[][2] = {{1, 1},   {1, 23},  {6.5, 18}, {10, 26.5},
                                      {13.5, 25}, {10, 17.5}, {17, 17.5}};
  // clang-format on
  const double px = x + 0.5, py = y + 0.5;
  bool inside = false;
  const int n = sizeof kPoints / sizeof kPoints[0];
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double xi = kPoints[i][0], yi = kPoints[i][1];
    const double xj = kPoints[j][0], yj = kPoints[j][1];
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

bool OnEdge(int x, int y) {
  if (!InArrow(x, y)) return false;
  return !InArrow(x - 1, y) || !InArrow(x + 1, y) || !InArrow(x, y - 1) || !InArrow(x, y + 1);
}

std::vector<Rgba> Frame(int frame) {
  // Fill colours from gold to red and back.
  // clang-format off
  static const Rgba kFill[kFrames] = {{255, 215, 0, 255},  {255, 180, 0, 255},
                                      {255, 140, 0, 255},  {255, 100, 20, 255},
                                      {240, 60, 40, 255},  {255, 100, 20, 255},
                                      {255, 140, 0, 255},  {255, 180, 0, 255}};
  // clang-format on
  std::vector<Rgba> pixels(kSide * kSide, Rgba{0, 0, 0, 0});
  const int glintRow = 1 + frame * 25 / kFrames;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (!InArrow(x, y)) continue;
      Rgba c = OnEdge(x, y) ? Rgba{0, 0, 0, 255} : kFill[frame];
      if (!OnEdge(x, y) && (y == glintRow || y == glintRow + 1)) c = Rgba{255, 255, 255, 255};
      pixels[y * kSide + x] = c;
    }
  }
  return pixels;
}

Bytes Cur(const std::vector<Rgba>& pixels) {
  Bytes dib;
  U32(dib, 40);
  U32(dib, kSide);
  U32(dib, kSide * 2);
  U16(dib, 1);
  U16(dib, 32);
  for (int i = 0; i < 6; ++i) U32(dib, 0);
  for (int y = kSide - 1; y >= 0; --y) {  // bottom-up rows
    for (int x = 0; x < kSide; ++x) {
      const Rgba& p = pixels[y * kSide + x];
      dib.insert(dib.end(), {p.b, p.g, p.r, p.a});
    }
  }
  for (int y = kSide - 1; y >= 0; --y) {  // AND mask: 1 where see-through
    for (int byte = 0; byte < kSide / 8; ++byte) {
      uint8_t bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        if (pixels[y * kSide + byte * 8 + bit].a == 0) bits |= uint8_t(0x80 >> bit);
      }
      dib.push_back(bits);
    }
  }
  Bytes cur;
  U16(cur, 0);
  U16(cur, 2);  // a cursor
  U16(cur, 1);
  cur.insert(cur.end(), {uint8_t(kSide), uint8_t(kSide), 0, 0});
  U16(cur, 1);  // hotspot x: the tip
  U16(cur, 2);  // hotspot y
  U32(cur, uint32_t(dib.size()));
  U32(cur, 22);
  Append(cur, dib);
  return cur;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-ani OUTPUT\n");
    return 2;
  }
  Bytes header;
  for (uint32_t v : {36u, uint32_t(kFrames), uint32_t(kFrames), 0u, 0u, 0u, 0u, 6u, 1u})
    U32(header, v);
  Bytes rate;
  for (int i = 0; i < kFrames; ++i) U32(rate, i == 0 ? 30 : 6);  // a pause on the gold frame
  Bytes frames;
  Tag(frames, "fram");
  for (int i = 0; i < kFrames; ++i) Append(frames, Chunk("icon", Cur(Frame(i))));
  Bytes body;
  Tag(body, "ACON");
  Append(body, Chunk("anih", header));
  Append(body, Chunk("rate", rate));
  Append(body, Chunk("LIST", frames));
  const Bytes file = Chunk("RIFF", body);

  FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && ok ? 0 : 1;
}
