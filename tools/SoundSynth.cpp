/*
 * Sounds are built by adding samples into a float track and then saving it as 16-bit WAV or Ogg. A
 * tone runs an oscillator, an optional low-pass and an envelope sample by sample; noise takes
 * random samples through the same filter, and bells and plucks are sets of sine tones. Everything
 * ends in Track::Put, which sums, so notes can overlap and be added in any order. Levels can
 * therefore pass 1, and normalising belongs after the last note and before writing.
 */
#include "tools/SoundSynth.h"

#include "tools/VorbisEncode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace synth {

namespace {

constexpr float kPi = 3.14159265358979f;

// Zavalishin's state-variable filter: stable at every cutoff below Nyquist.
struct Svf {
    // ic1 and ic2 are the filter's memory. Set leaves them alone, so the cutoff can move in
    // mid-sound without a jump. Until Set has run, the zero coefficients make the low pass silent.
    float a1 = 0, a2 = 0, a3 = 0, k = 1.4f, ic1 = 0, ic2 = 0;
    void Set(float cutoff, float q) {
        // tan() runs to infinity at half the sample rate, so the cutoff is held to 0.45 of kRate,
        // 19845 Hz.
        const float g = std::tan(kPi * std::min(cutoff, kRate * 0.45f) / kRate);
        k = 1.0f / q;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Low, band and high pass of one sample.
    void Run(float in, float& low, float& band, float& high) {
        const float v3 = in - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        high = in - k * v1 - v2;
    }
    float Low(float in) {
        float l, b, h;
        Run(in, l, b, h);
        return l;
    }
};

// Smooths a waveform's jump over one sample on either side, which cuts aliasing. t is the phase in
// [0, 1) and dt its step per sample. The correction is -1 right after the wrap, nears 1 right
// before it, and is 0 at a distance of dt or more.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float Osc(Wave wave, float phase, float dt) {
    switch (wave) {
    case Sine:
        return std::sin(2 * kPi * phase);
    case Saw:
        // At the wrap the plain saw drops from 1 to -1; less the correction, both sides meet at 0.
        return 2 * phase - 1 - PolyBlep(phase, dt);
    case Square: {
        // The square also jumps at mid-cycle, so a phase shifted by half puts that edge at 0 for
        // the second correction, which has the opposite sign because the edge falls.
        const float half = std::fmod(phase + 0.5f, 1.0f);
        return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(half, dt);
    }
    case Triangle:
        return 4 * std::fabs(phase - 0.5f) - 1;
    }
    return 0;
}

// The level at the end of the held part, where the release starts.
float HeldLevel(const Tone& t) {
    if (t.dur < t.attack) return t.dur / t.attack;
    // The closed form of the decay that Add steps through. With the default tone this is
    // exp(-0.195 / 0.2), about 0.38.
    return t.sustain + (1 - t.sustain) * std::exp(-(t.dur - t.attack) / t.decay);
}

// Low byte first, as WAV wants; masking also gives the two's complement bytes of negative samples,
// so -2 becomes fe ff.
void Put16(std::string& out, int v) {
    out.push_back(char(v & 0xff));
    out.push_back(char((v >> 8) & 0xff));
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, int(v & 0xffff));
    Put16(out, int(v >> 16));
}

} // namespace

std::uint32_t Rng::Next() {
    // Xorshift with a multiplied output. A zero state would stay zero, which is why the
    // constructor adds 1: seed 0 starts from state 1.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return std::uint32_t((state * 0x2545F4914F6CDD1Dull) >> 32);
}

float Rng::Uniform() {
    // Only 24 bits are kept because a float holds that many exactly; the largest draw stays just
    // below 1.
    return float(Next() >> 8) / float(1 << 23) - 1.0f;
}

float Rng::Real(float lo, float hi) {
    return lo + (hi - lo) * float(Next() >> 8) / float(1 << 24);
}

int Rng::Int(int lo, int hi) {
    // hi must not be below lo: hi = lo - 1 would make the divisor zero.
    return lo + int(Next() % std::uint32_t(hi - lo + 1));
}

Track::Track(float seconds, bool looping)
    : s(std::size_t(std::lround(seconds * kRate)), 0.0f), wrap(looping) {}

void Track::Put(long i, float v) {
    if (i < 0) return;
    if (i >= Size()) {
        if (!wrap || s.empty()) return;
        // The modulo handles tails longer than the loop itself: in a track of 100 samples, index
        // 250 lands on 50.
        i %= Size();
    }
    s[std::size_t(i)] += v;
}

float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

void Add(Track& t, const Tone& tone) {
    const long first = std::lround(tone.start * kRate);
    const long n = std::lround((tone.dur + tone.release) * kRate);
    const float glide = tone.glide > 0 ? tone.glide : tone.dur;
    // The glide is even in pitch, not in Hz: halfway from 440 to 880 it stands at about 622 Hz. It
    // needs f0 above zero.
    const float ratio = tone.f1 > 0 ? std::log(tone.f1 / tone.f0) : 0.0f;
    const float detune = std::pow(2.0f, tone.detune / 12.0f);
    Svf filter;
    if (tone.cutoff > 0) filter.Set(tone.cutoff, 0.7f);
    // The second oscillator starts elsewhere in its cycle, so the detuned pair does not begin in
    // step.
    float phase = 0, phase2 = 0.37f;
    // The decay advances by one factor a sample instead of an exp() each.
    const float fall = std::exp(-1.0f / (tone.decay * kRate));
    const float released = HeldLevel(tone);
    // Keeps the division in the release finite when a tone asks for no release.
    const float release = std::max(tone.release, 1e-4f);
    float decaying = 1;
    for (long i = 0; i < n; ++i) {
        const float time = float(i) / kRate;
        float env = 0;
        if (time < tone.attack) {
            env = time / tone.attack;
        } else if (time < tone.dur) {
            env = tone.sustain + (1 - tone.sustain) * decaying;
            decaying *= fall;
            // Leaves the whole loop, release included. With a nonzero sustain the tone must go on,
            // since its level settles there.
            if (tone.sustain == 0 && env < 1e-3f) break; // inaudible from here on
        } else {
            env = released * std::max(0.0f, 1 - (time - tone.dur) / release);
        }
        float f = tone.f0;
        if (ratio != 0) f *= std::exp(ratio * std::min(time / glide, 1.0f));
        if (tone.vibrato != 0)
            f *= std::pow(2.0f, tone.vibrato * std::sin(2 * kPi * tone.vibratoRate * time) / 12.0f);
        const float dt = f / kRate;
        float v = Osc(tone.wave, phase, dt);
        phase += dt;
        // Osc and PolyBlep expect a phase in [0, 1), so whole turns are dropped after each step.
        phase -= std::floor(phase);
        if (tone.detune != 0) {
            v = 0.5f * (v + Osc(tone.wave, phase2, dt * detune));
            phase2 += dt * detune;
            phase2 -= std::floor(phase2);
        }
        if (tone.cutoff > 0) v = filter.Low(v);
        t.Put(first + i, v * tone.amp * env);
    }
}

// One random number is drawn per sample, so changing a noise's length shifts what later users of
// the same rng get.
void Add(Track& t, const Noise& noise, Rng& rng) {
    const long first = std::lround(noise.start * kRate);
    const long n = std::lround(noise.dur * kRate);
    const long tail = std::min(n, long(kRate / 200)); // a 5 ms end, no click
    Svf filter;
    filter.Set(noise.cut0, noise.q);
    for (long i = 0; i < n; ++i) {
        const float time = float(i) / kRate;
        // A sweep moves by equal ratios, 4000 to 1000 Hz passing 2000 halfway. The filter is set
        // only every 16 samples, sparing a tan() and a pow() on the rest.
        if (noise.cut1 > 0 && i % 16 == 0) {
            const float p = float(i) / float(n);
            filter.Set(noise.cut0 * std::pow(noise.cut1 / noise.cut0, p), noise.q);
        }
        float low, band, high;
        filter.Run(rng.Uniform(), low, band, high);
        const float v = noise.mode == LowPass ? low : noise.mode == BandPass ? band : high;
        float env =
            time < noise.attack ? time / noise.attack : std::exp(-(time - noise.attack) / noise.decay);
        if (i > n - tail) env *= float(n - i) / float(tail);
        t.Put(first + i, v * noise.amp * env);
    }
}

void Bell(Track& t, float start, float freq, float amp, float decay) {
    const float ratios[] = {1.0f, 2.0f, 2.76f, 4.07f, 5.4f};
    const float amps[] = {1.0f, 0.3f, 0.45f, 0.2f, 0.12f};
    for (int p = 0; p < 5; ++p) {
        // Partials too near half the sample rate are left out: at 4000 Hz the fifth would be 21600
        // Hz and is skipped, while the fourth, 16280 Hz, stays.
        if (freq * ratios[p] > kRate * 0.45f) continue;
        Tone tone;
        tone.start = start;
        tone.f0 = freq * ratios[p];
        tone.amp = amp * amps[p];
        tone.attack = 0.002f;
        // Higher partials die sooner; the top one lasts about 1 / 3.3 as long as the lowest.
        tone.decay = decay / std::pow(ratios[p], 0.7f);
        tone.dur = tone.decay * 4; // -35 dB, then a short release
        tone.release = 0.03f;
        Add(t, tone);
    }
}

void Pluck(Track& t, float start, float freq, float amp, float dur, float decay) {
    // Decaying harmonics, the upper ones dying first, as on a plucked string; exactly in tune.
    for (int k = 1; k <= 3; ++k) {
        if (freq * float(k) > kRate * 0.45f) break;
        Tone tone;
        tone.start = start;
        tone.dur = dur;
        tone.f0 = freq * float(k);
        tone.amp = amp / float(k);
        tone.attack = 0.002f;
        // The third harmonic decays 2.4 times as fast as the first.
        tone.decay = decay / (1.0f + 0.7f * float(k - 1));
        tone.release = 0.02f;
        Add(t, tone);
    }
}

void Normalize(Track& t, float peak) {
    float top = 0;
    for (const float v : t.s)
        top = std::max(top, std::fabs(v));
    // A silent track has no peak to scale by, and dividing by it would fail.
    if (top <= 0) return;
    for (float& v : t.s)
        v *= peak / top;
}

void FadeOut(Track& t, float seconds) {
    // A fade longer than the track is cut to its length. The loop counts back from the end, so the
    // last sample becomes 0.
    const long n = std::min(t.Size(), std::lround(seconds * kRate));
    for (long i = 0; i < n; ++i)
        t.s[std::size_t(t.Size() - 1 - i)] *= float(i) / float(n);
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* const f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it also reports
    // errors from the final flush.
    return std::fclose(f) == 0 && ok;
}

bool WriteWav(const std::string& path, const Track& t) {
    std::string out = "RIFF";
    const std::uint32_t data = std::uint32_t(t.s.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8, plus the samples.
    Put32(out, 36 + data);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, data);
    // Clamped before scaling, since a sample beyond 1 would wrap round in 16 bits and crackle.
    for (const float v : t.s)
        Put16(out, int(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    return WriteFile(path, out);
}

bool WriteOgg(const std::string& path, const Track& t, float quality, std::uint32_t serial) {
    const std::string out = vorbisenc::Encode(
        kRate, 1, quality, int(serial), t.Size(), 4096, [&t](float** buffer, long first, long n) {
            std::copy(t.s.begin() + first, t.s.begin() + first + n, buffer[0]);
        });
    // An empty result means the encoder refused the settings; no file is opened then.
    return !out.empty() && WriteFile(path, out);
}

} // namespace synth
