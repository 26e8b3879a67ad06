// make-music PIECE OUTPUT: writes one of the launcher's two music pieces as a WAV file
// (PCM, 16 bits, mono, 22050 Hz). Both pieces are this project's own compositions on the
// pentatonic scale, in the manner of the two titles on the launcher's music buttons, and
// are synthesised here note by note; no recording or score of anyone else is used.
//
//   PIECE 1: slow, a plucked zither over a soft drone (古典音乐 button)
//   PIECE 2: lively, a bowed fiddle line over a plucked bass (广东音乐 button)
//
// Melodies are written in numbered notation: 1 2 3 5 6 are the scale's degrees, ' raises
// and , lowers an octave, 0 is a rest; ":beats" follows each note. Plain C++, no Qt.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
  double semitones = 0;  // from the key note; NAN for a rest
  double beats = 1;
};

std::vector<Note> Parse(const std::string& text) {
  static const int kDegree[] = {0, 0, 2, 4, 5, 7, 9, 11};  // 1..7 in a major scale
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    const size_t colon = token.find(':');
    Note note;
    note.beats = colon == std::string::npos ? 1 : std::atof(token.c_str() + colon + 1);
    const char digit = token[0];
    if (digit == '0') {
      note.semitones = NAN;
    } else {
      note.semitones = kDegree[digit - '0'];
      for (size_t i = 1; i < token.size() && i < colon; ++i) {
        if (token[i] == '\'') note.semitones += 12;
        if (token[i] == ',') note.semitones -= 12;
      }
    }
    notes.push_back(note);
  }
  return notes;
}

double Frequency(double keyHz, double semitones) { return keyHz * std::pow(2.0, semitones / 12); }

// A deterministic noise source, so every build writes the same file.
struct Noise {
  uint32_t state = 12345;
  double next() {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 24) * 2 - 1;
  }
};

// A plucked string (Karplus-Strong) mixed into `out` from `start`.
void Pluck(std::vector<double>& out, size_t start, double hz, double seconds, double gain,
           Noise& noise) {
  const size_t period = std::max<size_t>(2, size_t(kRate / hz));
  std::vector<double> line(period);
  for (double& v : line) v = noise.next();
  const size_t length = size_t(seconds * kRate);
  double previous = 0;
  for (size_t i = 0; i < length && start + i < out.size(); ++i) {
    const size_t k = i % period;
    const double v = line[k];
    line[k] = 0.996 * 0.5 * (v + previous);
    previous = v;
    out[start + i] += gain * v;
  }
}

// A bowed tone: a few harmonics with vibrato and a soft attack and release.
void Bow(std::vector<double>& out, size_t start, double hz, double seconds, double gain) {
  const size_t length = size_t(seconds * kRate);
  double phase = 0;
  for (size_t i = 0; i < length && start + i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double vibrato = 1 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3);
    phase += 2 * kPi * hz * vibrato / kRate;
    const double tone = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase) +
                        0.12 * std::sin(4 * phase);
    const double attack = std::min(1.0, t / 0.04);
    const double release = std::min(1.0, (seconds - t) / 0.06);
    out[start + i] += gain * tone * attack * std::max(0.0, release);
  }
}

// A soft sine with a slow swell, for the drone.
void Hum(std::vector<double>& out, size_t start, double hz, double seconds, double gain) {
  const size_t length = size_t(seconds * kRate);
  for (size_t i = 0; i < length && start + i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double envelope = std::sin(kPi * t / seconds);
    out[start + i] += gain * envelope * std::sin(2 * kPi * hz * t);
  }
}

struct Piece {
  double keyHz;
  double beatsPerMinute;
  std::string melody;
  std::string bass;  // one note per bar of four beats... or any rhythm
  bool bowed;
};

// Our own tunes. Each line is one phrase of eight beats.
Piece PieceOne() {
  const std::string a =
      "3:1 5:0.5 6:0.5 1':1.5 6:0.5 5:1 3:0.5 5:0.5 6:2 "
      "5:0.5 6:0.5 1':0.5 2':0.5 3':1 2':0.5 1':0.5 6:1 5:0.5 6:0.5 1':2 "
      "2':1 3':0.5 2':0.5 1':1 6:1 5:0.5 3:0.5 2:0.5 3:0.5 5:2 "
      "6:0.5 5:0.5 3:0.5 2:0.5 1:1 2:0.5 3:0.5 2:1 6,:0.5 1:0.5 1:2 ";
  const std::string b =
      "5:1 6:0.5 5:0.5 3:1 5:1 6:0.5 1':0.5 6:0.5 5:0.5 3:2 "
      "2:0.5 3:0.5 5:0.5 6:0.5 5:1 3:1 2:0.5 1:0.5 6,:0.5 1:0.5 2:2 "
      "3:1 5:0.5 6:0.5 1':1 2':0.5 3':0.5 2':0.5 1':0.5 6:0.5 5:0.5 6:2 "
      "5:0.5 3:0.5 2:0.5 3:0.5 5:1 6:0.5 5:0.5 3:0.5 2:0.5 1:0.5 2:0.5 1:2 ";
  const std::string bass = "1,:4 5,,:4 6,,:4 1,:4 ";
  std::string bassLine;
  for (int i = 0; i < 8; ++i) bassLine += bass;
  return {293.66, 66, "0:2 " + a + b + a + "1:4 0:2", bassLine, false};
}

Piece PieceTwo() {
  const std::string a =
      "5:0.5 6:0.5 1':0.5 6:0.5 5:1 3:1 2:0.5 3:0.5 5:0.5 6:0.5 5:2 "
      "6:0.5 1':0.5 2':0.5 1':0.5 6:1 5:1 3:0.5 5:0.5 6:0.5 5:0.5 3:2 "
      "2:0.5 3:0.5 5:1 3:0.5 2:0.5 1:1 6,:0.5 1:0.5 2:0.5 3:0.5 2:2 "
      "5:0.5 3:0.5 2:0.5 3:0.5 5:1 6:1 1':0.5 6:0.5 5:0.5 3:0.5 1:2 ";
  const std::string b =
      "1':0.5 2':0.5 3':0.5 2':0.5 1':1 6:1 5:0.5 6:0.5 1':0.5 2':0.5 1':2 "
      "3':0.5 2':0.5 1':0.5 6:0.5 5:1 6:1 1':0.5 6:0.5 5:0.5 3:0.5 5:2 "
      "6:0.5 5:0.5 3:0.5 5:0.5 6:1 1':1 2':0.5 1':0.5 6:0.5 1':0.5 2':2 "
      "3':0.5 2':0.5 1':0.5 6:0.5 5:0.5 3:0.5 2:0.5 3:0.5 5:1 3:0.5 2:0.5 1:2 ";
  const std::string bass = "1,:1 5,:1 1,:1 5,:1 6,,:1 3,:1 5,,:1 2,:1 ";
  std::string bassLine;
  for (int i = 0; i < 24; ++i) bassLine += bass;
  return {392.0, 100, a + b + a + b + a + "1:4", bassLine, true};
}

std::vector<double> Render(const Piece& piece) {
  const double secondsPerBeat = 60.0 / piece.beatsPerMinute;
  const std::vector<Note> melody = Parse(piece.melody);
  double beats = 0;
  for (const Note& n : melody) beats += n.beats;
  std::vector<double> out(size_t((beats * secondsPerBeat + 3) * kRate), 0.0);
  Noise noise;

  double at = 0;
  for (const Note& n : melody) {
    const double seconds = n.beats * secondsPerBeat;
    if (!std::isnan(n.semitones)) {
      const double hz = Frequency(piece.keyHz, n.semitones);
      const size_t start = size_t(at * secondsPerBeat * kRate);
      if (piece.bowed) {
        Bow(out, start, hz, seconds * 0.95, 0.22);
      } else {
        Pluck(out, start, hz, seconds + 1.2, 0.5, noise);
        // A soft grace pluck an octave up on long notes, as a zither player would add.
        if (n.beats >= 1.5) Pluck(out, start + size_t(0.08 * kRate), hz * 2, seconds, 0.12, noise);
      }
    }
    at += n.beats;
  }
  at = 0;
  for (const Note& n : Parse(piece.bass)) {
    if (at >= beats) break;
    const double seconds = n.beats * secondsPerBeat;
    const size_t start = size_t(at * secondsPerBeat * kRate);
    const double hz = Frequency(piece.keyHz, n.semitones);
    if (piece.bowed) {
      Pluck(out, start, hz, seconds + 0.3, 0.25, noise);
    } else {
      Hum(out, start, hz, seconds, 0.10);
    }
    at += n.beats;
  }
  // A little room: two feedback echoes.
  for (const double delay : {0.113, 0.171}) {
    const size_t d = size_t(delay * kRate);
    for (size_t i = d; i < out.size(); ++i) out[i] += 0.25 * out[i - d];
  }
  // Fade out and scale to 80 % of full range.
  const size_t fade = size_t(1.5 * kRate);
  for (size_t i = 0; i < fade && i < out.size(); ++i) out[out.size() - 1 - i] *= double(i) / fade;
  double peak = 1e-9;
  for (double v : out) peak = std::max(peak, std::fabs(v));
  for (double& v : out) v *= 0.8 / peak;
  return out;
}

void U16(std::string& out, uint32_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char((v >> 8) & 0xFF));
}
void U32(std::string& out, uint32_t v) {
  U16(out, v & 0xFFFF);
  U16(out, v >> 16);
}

std::string Wav(const std::vector<double>& samples) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::string out = "RIFF";
  U32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  U32(out, 16);
  U16(out, 1);  // PCM
  U16(out, 1);  // mono
  U32(out, kRate);
  U32(out, kRate * 2);
  U16(out, 2);
  U16(out, 16);
  out += "data";
  U32(out, dataBytes);
  for (double v : samples) U16(out, uint16_t(int16_t(std::lround(v * 32767))));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "1" && std::string(argv[1]) != "2")) {
    std::fprintf(stderr, "usage: make-music 1|2 OUTPUT\n");
    return 2;
  }
  const std::string wav = Wav(Render(std::string(argv[1]) == "1" ? PieceOne() : PieceTwo()));
  FILE* out = std::fopen(argv[2], "wb");
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  const bool ok = std::fwrite(wav.data(), 1, wav.size(), out) == wav.size();
  return std::fclose(out) == 0 && ok ? 0 : 1;
}
