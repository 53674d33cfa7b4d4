#pragma once
// A small synthesiser for the game's own sounds: tones with pitch glides and envelopes, filtered
// noise, bells and plucked strings, mixed into a mono track and written as WAV or Ogg Vorbis.
// Everything random comes from a seeded generator, so a build always makes the same files.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t Next();
    float Uniform();                // [-1, 1)
    float Real(float lo, float hi); // [lo, hi)
    int Int(int lo, int hi);        // both included
    bool Chance(float p) { return Real(0, 1) < p; }

private:
    std::uint64_t state;
};

// A mono track. A looping one wraps what runs past its end back to its start, so a note's tail
// carries over the seam and the loop has none.
struct Track {
    std::vector<float> s;
    bool wrap = false;

    explicit Track(float seconds, bool looping = false);
    long Size() const { return long(s.size()); }
    void Put(long i, float v);
};

float Midi(float note); // Hz; 69 is A4

enum Wave { Sine, Saw, Square, Triangle };

struct Tone {
    float start = 0, dur = 0.2f; // seconds; the release follows dur
    float f0 = 440, f1 = 0;      // a glide from f0 to f1 (0: none) over glide seconds (0: dur)
    float glide = 0;
    float amp = 0.5f;
    Wave wave = Sine;
    float attack = 0.005f, decay = 0.2f, sustain = 0, release = 0.02f;
    float vibrato = 0, vibratoRate = 5; // semitones, Hz
    float cutoff = 0;                   // low-pass in Hz; 0 none
    float detune = 0;                   // semitones
};
void Add(Track& t, const Tone& tone);

enum NoiseMode { LowPass, BandPass, HighPass };
struct Noise {
    float start = 0, dur = 0.2f, amp = 0.5f;
    float attack = 0.001f, decay = 0.05f;
    float cut0 = 4000, cut1 = 0; // swept over dur; 0: fixed
    float q = 0.7f;
    NoiseMode mode = LowPass;
};
void Add(Track& t, const Noise& noise, Rng& rng);

// Inharmonic partials of a struck metal bar.
void Bell(Track& t, float start, float freq, float amp, float decay);
// A plucked string; decay is the time constant of its fundamental.
void Pluck(Track& t, float start, float freq, float amp, float dur, float decay);

void Normalize(Track& t, float peak);
void FadeOut(Track& t, float seconds);

// The bytes written whole; false when the file cannot be written.
bool WriteFile(const std::string& path, const std::string& bytes);
bool WriteWav(const std::string& path, const Track& t);
bool WriteOgg(const std::string& path, const Track& t, float quality, std::uint32_t serial);

} // namespace synth
