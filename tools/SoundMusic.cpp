// The game's music: short looping pieces written by a seeded composer (chords, bass, arpeggios, a
// melody that follows the chords, drums), and two jingles for a level's end.
#include "tools/SoundDesigns.h"

#include <array>
#include <cmath>
#include <vector>

namespace synth {

namespace {

using Scale = std::array<int, 7>;
// Semitones of the seven degrees above the root. Composer::Note picks from these and adds 12 for
// each octave, so the same chord degrees turn major or minor with the scale chosen.
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};
constexpr Scale kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};

enum Drums { NoDrums, SoftDrums, Groove, Driving };
enum Lead { BellLead, SquareLead, PluckLead, FluteLead };
enum Arp { NoArp, PluckArp, BellArp };

// Everything that sets one looping piece apart. The melody moves in blocks of two bars from
// leadFrom on, so the number of bars after it should be even, or the last one stays without a
// melody.
struct Song {
    std::uint64_t seed;
    float bpm;
    int root; // midi note of the scale's first degree, around the third octave
    Scale scale;
    std::vector<int> chords; // a scale degree a bar, repeated to fill the bars
    int bars;
    Drums drums;
    Lead lead;
    Arp arp;
    int leadFrom; // the bars before it are the arpeggio's alone
    float padCutoff;
};

constexpr int kStepsPerBar = 8; // eighth notes

// Renders one Song into one looping track: the constructor fixes the tempo and length, then
// Compose() mixes each part into the shared buffer. Use an object once, since Compose() moves the
// track out.
class Composer {
public:
    explicit Composer(const Song& song) : song(song), rng(song.seed), track(0, true) {
        // An eighth note lasts 30 / bpm seconds, 0.25 s at 120 bpm. It is rounded to whole
        // samples, and step is worked out again from the rounded value, so that note times and
        // buffer length agree and the loop closes exactly on a bar line.
        const long stepSamples = std::lround(kRate * 30.0f / song.bpm);
        track.s.assign(std::size_t(stepSamples * kStepsPerBar * song.bars), 0.0f);
        step = float(stepSamples) / kRate;
    }

    Track Compose() {
        for (int bar = 0; bar < song.bars; ++bar) {
            Pad(bar);
            Bass(bar);
            Arpeggio(bar);
            DrumBar(bar);
        }
        // Runs after the bars and draws from the same rng that the snare and hat noise are given.
        // Keep this order if existing pieces are to stay as they are.
        Melody();
        // Comes last because the parts simply add up and their sum has no fixed peak.
        Normalize(track, 0.8f);
        return std::move(track);
    }

private:
    int Chord(int bar) const { return song.chords[std::size_t(bar) % song.chords.size()]; }
    // Turns a scale degree into a MIDI note; degrees may lie outside 0 to 6. Degree 8 is an octave
    // up plus degree 1. The negative branch rounds down, since plain division would round towards
    // zero: degree -1 gives o = -1 and d = 6, the seventh degree an octave lower, so d is always a
    // valid index.
    float Note(int degree, int octave) const {
        const int o = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        const int d = degree - 7 * o;
        return float(song.root + song.scale[std::size_t(d)] + 12 * (o + octave));
    }
    // Seconds from the start of the piece. Bar 2, step 3 is step 19, about 4.75 s at 120 bpm.
    float At(int bar, int s) const { return float(bar * kStepsPerBar + s) * step; }

    void Pad(int bar) {
        // Stacking every second degree builds the triad from the scale itself: in kMajor, chord 0
        // is major (0, 4, 7) and chord 5 is minor (9, 12, 16).
        for (const int third : {0, 2, 4}) {
            Tone tone;
            tone.start = At(bar, 0);
            tone.dur = step * kStepsPerBar;
            tone.f0 = Midi(Note(Chord(bar) + third, 0));
            tone.amp = 0.07f;
            tone.wave = Saw;
            tone.attack = 0.25f;
            tone.decay = 1.0f;
            tone.sustain = 0.75f;
            tone.release = 0.4f;
            tone.cutoff = song.padCutoff;
            tone.detune = 0.12f;
            Add(track, tone);
        }
    }

    void BassNote(int bar, int s, int degree, int octave, float len) {
        Tone tone;
        tone.start = At(bar, s);
        // A tenth of the length is left off so that repeated notes of the same pitch stay
        // separate.
        tone.dur = len * step * 0.9f;
        tone.f0 = Midi(Note(degree, octave));
        tone.amp = 0.28f;
        tone.wave = Saw;
        tone.attack = 0.008f;
        tone.decay = 0.25f;
        tone.sustain = 0.45f;
        tone.release = 0.05f;
        tone.cutoff = 520;
        Add(track, tone);
        // A sine at the same pitch and with the same envelope gives the weight beneath the dull
        // saw. It is copied last, so changes to the envelope above reach both.
        Tone body = tone;
        body.wave = Sine;
        body.cutoff = 0;
        body.amp = 0.2f;
        Add(track, body);
    }

    // The bass pattern goes with the drum style. c + 4 an octave lower lies a fourth or so under
    // the root, not above it, and c + 7 at octave -2 is the root at octave -1 again. In Driving, c
    // + 7 stays at octave -1, so the last step jumps up an octave.
    void Bass(int bar) {
        const int c = Chord(bar);
        switch (song.drums) {
        case NoDrums:
            BassNote(bar, 0, c, -1, 8);
            break;
        case SoftDrums:
            BassNote(bar, 0, c, -1, 4);
            BassNote(bar, 4, c + 4, -2, 4);
            break;
        case Groove:
            BassNote(bar, 0, c, -1, 2);
            BassNote(bar, 3, c, -1, 1);
            BassNote(bar, 4, c + 4, -2, 2);
            BassNote(bar, 6, c + 7, -2, 2);
            break;
        case Driving:
            for (int s = 0; s < kStepsPerBar; ++s)
                BassNote(bar, s, s == 7 ? c + 7 : c, -1, 1);
            break;
        }
    }

    void Arpeggio(int bar) {
        const int c = Chord(bar);
        // Degrees above the chord's root, up to the octave and back. The bells take every second
        // step and so play 0, 4, 4, 0.
        const int tones[] = {0, 2, 4, 7, 4, 2, 0, 2};
        const bool quiet = bar >= song.leadFrom; // under the melody
        if (song.arp == PluckArp) {
            for (int s = 0; s < kStepsPerBar; ++s)
                Pluck(track, At(bar, s), Midi(Note(c + tones[s], 1)), quiet ? 0.09f : 0.15f, 0.45f, 0.2f);
        } else if (song.arp == BellArp) {
            for (int s = 0; s < kStepsPerBar; s += 2)
                Bell(track, At(bar, s), Midi(Note(c + tones[s], 1)), quiet ? 0.07f : 0.1f, 0.35f);
        }
    }

    void Kick(float t) {
        Tone tone;
        tone.start = t;
        tone.dur = 0.25f;
        tone.f0 = 140;
        tone.f1 = 45;
        tone.glide = 0.08f;
        tone.amp = 0.55f;
        tone.decay = 0.09f;
        Add(track, tone);
    }
    void Snare(float t, float amp) {
        Noise n;
        n.start = t;
        n.dur = 0.2f;
        n.amp = amp;
        n.decay = 0.06f;
        n.cut0 = 1900;
        n.q = 0.8f;
        n.mode = BandPass;
        Add(track, n, rng);
        Tone body;
        body.start = t;
        body.dur = 0.12f;
        body.f0 = 190;
        body.amp = amp * 0.4f;
        body.decay = 0.04f;
        Add(track, body);
    }
    void Hat(float t, float amp) {
        Noise n;
        n.start = t;
        n.dur = 0.06f;
        n.amp = amp;
        n.decay = 0.015f;
        n.cut0 = 7000;
        n.mode = HighPass;
        Add(track, n, rng);
    }
    void Tom(float t, float pitch, float amp) {
        Tone tone;
        tone.start = t;
        tone.dur = 0.3f;
        tone.f0 = pitch;
        tone.f1 = pitch * 0.65f;
        tone.amp = amp;
        tone.decay = 0.09f;
        Add(track, tone);
    }

    void DrumBar(int bar) {
        // Every fourth bar ends in a tom fill that leads into the next group of four.
        const bool fill = bar % 4 == 3;
        for (int s = 0; s < kStepsPerBar; ++s) {
            const float t = At(bar, s);
            switch (song.drums) {
            case NoDrums:
                break;
            case SoftDrums:
                if (s == 0) Kick(t);
                if (s == 4) Tom(t, 200, 0.22f);
                if (s % 2 == 1) Hat(t, 0.07f);
                if (fill && s >= 6) Tom(t, s == 6 ? 240.0f : 180.0f, 0.2f);
                break;
            case Groove:
                if (s == 0 || s == 5) Kick(t);
                // In a fill bar the second snare makes way for the first tom, which falls on the
                // same step.
                if ((s == 2 || s == 6) && !(fill && s == 6)) Snare(t, 0.3f);
                Hat(t, s % 2 ? 0.1f : 0.06f);
                if (fill && s >= 6) Tom(t, s == 6 ? 220.0f : 160.0f, 0.3f);
                break;
            case Driving:
                if (s % 2 == 0) Kick(t);
                if (s == 2 || s == 6) Snare(t, 0.34f);
                Hat(t, s % 2 ? 0.12f : 0.07f);
                // Four falling toms, 260, 230, 200 and 170 Hz, over the second half of the bar;
                // here the snare stays.
                if (fill && s >= 4) Tom(t, 260.0f - 30.0f * float(s - 4), 0.3f);
                break;
            }
        }
    }

    // A two-bar motif of degrees over the chord's root; every other repeat varies it, and the
    // last note of the piece leads back to its start.
    void Melody() {
        struct Step {
            int offset; // degrees above the bar's chord root
            int length; // steps; 0 rest
        };
        // One entry a step, indexed by where the note starts; steps a longer note covers keep
        // length 0 and are skipped as rests.
        std::vector<Step> motif(kStepsPerBar * 2, {0, 0});
        int offset = 4;
        for (int s = 0; s < kStepsPerBar * 2;) {
            const bool strong = s % 4 == 0;
            // Step 0 always gets a note, so the motif can't be empty. Notes on a half bar are
            // likelier than those between, which keeps the rhythm clear.
            if (s != 0 && !rng.Chance(strong ? 0.75f : 0.35f)) {
                ++s;
                continue;
            }
            const int moves[] = {-2, -1, -1, 0, 1, 1, 2, 3};
            offset += moves[rng.Int(0, 7)];
            // Reflects the line back inside 0 to 9 instead of letting it stick to the edge.
            if (offset < 0) offset = 1;
            if (offset > 9) offset = 8;
            // Odd offsets go up to the next even one: 3 becomes 4, and 9 becomes 10. Since offset
            // carries over, the rounding also shifts where the next move starts from.
            if (strong) offset = (offset + 1) / 2 * 2; // chord tones land on the beats
            int length = rng.Int(1, 2) * (rng.Chance(0.3f) ? 2 : 1);
            // Ends every note by step 15, leaving the motif's last step free as a breath before
            // the repeat. At step 15 itself nothing is left and the loop ends.
            length = std::min(length, kStepsPerBar * 2 - 1 - s);
            if (length <= 0) break;
            motif[std::size_t(s)] = {offset, length};
            s += length;
        }
        // Each block plays the motif once over two bars. The condition needs both bars to exist,
        // so no note is placed beyond the last one.
        for (int block = song.leadFrom; block + 1 < song.bars; block += 2) {
            const bool varied = (block / 2) % 2 == 1;
            // True for the final block only: with 12 bars and leadFrom 4 the blocks are 4, 6, 8
            // and 10, and 10 is the first to reach 12 when 3 is added.
            const bool last = block + 3 >= song.bars;
            for (int s = 0; s < kStepsPerBar * 2; ++s) {
                // A copy, so a varied degree lasts for this repeat and the motif itself stays
                // unchanged.
                Step note = motif[std::size_t(s)];
                if (note.length == 0) continue;
                if (varied && rng.Chance(0.3f)) note.offset += rng.Chance(0.5f) ? 1 : -1;
                const int bar = block + s / kStepsPerBar;
                // The first note reaching step 14 or beyond is replaced by the fifth of its bar's
                // chord, held for 3 steps, and ends the melody. The open fifth leans on towards
                // the start of the loop.
                if (last && s + note.length >= kStepsPerBar * 2 - 2) {
                    LeadNote(bar, s % kStepsPerBar, Chord(bar) + 4, 3);
                    break;
                }
                LeadNote(bar, s % kStepsPerBar, Chord(bar) + note.offset, note.length);
            }
        }
    }

    // Plays one melody note an octave above the pad. The bell rings for its own fixed time
    // whatever the length, the pluck rings 0.3 s past it, and the square and flute voices stop
    // shortly before the next step.
    void LeadNote(int bar, int s, int degree, int length) {
        const float t = At(bar, s);
        const float f = Midi(Note(degree, 1));
        const float dur = float(length) * step;
        if (song.lead == BellLead) {
            Bell(track, t, f, 0.22f, 0.35f);
            return;
        }
        if (song.lead == PluckLead) {
            Pluck(track, t, f, 0.3f, dur + 0.3f, 0.5f);
            return;
        }
        Tone tone;
        tone.start = t;
        tone.dur = dur * 0.92f;
        tone.f0 = f;
        tone.release = 0.06f;
        if (song.lead == SquareLead) {
            tone.wave = Square;
            tone.amp = 0.1f;
            tone.cutoff = 2400;
            tone.decay = 0.3f;
            tone.sustain = 0.5f;
        } else {
            tone.wave = Triangle;
            tone.amp = 0.22f;
            tone.attack = 0.03f;
            tone.decay = 0.5f;
            tone.sustain = 0.7f;
            tone.vibrato = 0.12f;
            tone.vibratoRate = 5.5f;
        }
        Add(track, tone);
    }

    // Held by reference: the Song has to outlive the Composer, as the table in MakeMusic does.
    const Song& song;
    Rng rng;
    float step = 0;
    Track track;
};

struct Note {
    float midi;
    float start, len; // steps
};

// A brass-like voice over a held chord, for the jingles.
Track Jingle(float bpm, const std::vector<Note>& melody, const std::vector<Note>& chords, Wave wave,
             float cutoff, bool timpani) {
    const float step = 30.0f / bpm;
    // The length comes from the melody alone, plus 1.2 s for the tails, so chords should not go on
    // much longer than it does. The win jingle ends at step 22, 4.71 s at 140 bpm, and its track
    // lasts 5.91 s.
    float end = 0;
    for (const Note& n : melody)
        end = std::max(end, (n.start + n.len) * step);
    Track t(end + 1.2f);
    for (const Note& n : melody) {
        Tone tone;
        tone.start = n.start * step;
        tone.dur = n.len * step * 0.9f;
        tone.f0 = Midi(n.midi);
        tone.amp = 0.22f;
        tone.wave = wave;
        tone.attack = 0.02f;
        tone.decay = 0.4f;
        tone.sustain = 0.7f;
        tone.release = 0.25f;
        tone.cutoff = cutoff;
        tone.detune = 0.1f;
        // Only held notes waver; on short ones there is no time to hear it.
        tone.vibrato = n.len >= 4 ? 0.1f : 0.0f;
        Add(t, tone);
        // Longer melody notes get a drum stroke two octaves below, so the accents follow the
        // melody without a part of their own.
        if (timpani && n.len >= 3) {
            Tone drum;
            drum.start = tone.start;
            drum.dur = 0.6f;
            drum.f0 = Midi(n.midi - 24);
            drum.f1 = drum.f0 * 0.9f;
            drum.amp = 0.35f;
            drum.decay = 0.25f;
            Add(t, drum);
        }
    }
    for (const Note& n : chords) {
        Tone tone;
        tone.start = n.start * step;
        tone.dur = n.len * step;
        tone.f0 = Midi(n.midi);
        tone.amp = 0.08f;
        tone.wave = Saw;
        tone.attack = 0.1f;
        tone.decay = 1;
        tone.sustain = 0.8f;
        tone.release = 0.6f;
        tone.cutoff = 1400;
        tone.detune = 0.12f;
        Add(t, tone);
    }
    FadeOut(t, 0.4f);
    Normalize(t, 0.8f);
    return t;
}

// Three notes sounding together: root, a third of 3 or 4 semitones, and a fifth of 7. Triad(57,
// true, ...) gives 57, 60 and 64.
std::vector<Note> Triad(float root, bool minor, float start, float len) {
    return {{root, start, len}, {root + (minor ? 3.0f : 4.0f), start, len}, {root + 7, start, len}};
}

std::vector<Note> Join(std::initializer_list<std::vector<Note>> parts) {
    std::vector<Note> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

Track MakeMusic(const std::string& name) {
    if (name == "win") {
        const std::vector<Note> melody = {{67, 0, 1}, {67, 1, 1}, {67, 2, 1},  {72, 3, 3},  {71, 6, 1},
                                          {72, 7, 1}, {76, 8, 4}, {74, 12, 1}, {76, 13, 1}, {79, 14, 8}};
        const auto chords = Join({Triad(60, false, 0, 6), Triad(55, false, 6, 2), Triad(60, false, 8, 6),
                                  Triad(55, false, 12, 2), Triad(60, false, 14, 8)});
        Track t = Jingle(140, melody, chords, Saw, 2600, true);
        // Two runs of 84, 87 and 90 over the last long note. It starts at step 14, and 14 * 30 /
        // 140 is 3 s, so the 140 has to follow the tempo given to Jingle.
        for (int i = 0; i < 6; ++i)
            Bell(t, 14 * 30.0f / 140 + 0.07f * float(i), Midi(84 + 3 * float(i % 3)), 0.12f, 0.4f);
        // The bells were added after Jingle set the peak, so it is set once more.
        Normalize(t, 0.8f);
        return t;
    }
    if (name == "lose") {
        const std::vector<Note> melody = {{76, 0, 2}, {74, 2, 2}, {72, 4, 2}, {71, 6, 2}, {69, 8, 4}};
        const auto chords = Join({Triad(57, true, 0, 2), Triad(53, false, 2, 2), Triad(50, true, 4, 2),
                                  Triad(52, false, 6, 2), Triad(57, true, 8, 4)});
        return Jingle(80, melody, chords, Triangle, 0, false);
    }
    // Each row's position ties it to names below, so add, remove or move entries in both together.
    // The seeds equal the numbers these pieces have in the catalogue; changing one composes a
    // different melody.
    const Song songs[] = {
        {108, 96, 55, kMajor, {0, 4, 5, 3}, 12, SoftDrums, FluteLead, PluckArp, 4, 1300},
        {106, 72, 50, kDorian, {0, 6, 3, 0, 0, 6, 3, 4}, 8, NoDrums, BellLead, BellArp, 2, 900},
        {107,
         112,
         53,
         kMajor,
         {0, 3, 4, 0, 0, 3, 4, 4, 5, 3, 4, 0},
         12,
         SoftDrums,
         PluckLead,
         NoArp,
         4,
         1500},
        {105,
         140,
         52,
         kHarmonicMinor,
         {0, 0, 5, 4, 0, 0, 5, 4, 3, 3, 0, 0, 5, 4, 0, 4},
         16,
         Driving,
         SquareLead,
         PluckArp,
         4,
         1100},
        {301, 120, 57, kMinor, {0, 5, 2, 6}, 16, Groove, FluteLead, PluckArp, 4, 1200},
        {302, 126, 53, kMajor, {0, 3, 4, 0, 5, 3, 1, 4}, 16, Groove, PluckLead, BellArp, 4, 1400},
        {303,
         116,
         50,
         kDorian,
         {0, 3, 0, 6, 0, 3, 4, 4, 5, 6, 0, 0},
         12,
         Groove,
         BellLead,
         PluckArp,
         4,
         1000},
        {304, 132, 55, kMixolydian, {0, 6, 3, 0}, 16, Driving, SquareLead, PluckArp, 4, 1300},
        {305,
         108,
         52,
         kMinor,
         {0, 3, 4, 0, 5, 2, 3, 4, 0, 5, 3, 4},
         12,
         SoftDrums,
         FluteLead,
         BellArp,
         4,
         1200},
    };
    const char* const names[] = {"menu",   "story",  "town",   "boss",  "level1",
                                 "level2", "level3", "level4", "level5"};
    for (std::size_t i = 0; i < std::size(songs); ++i) {
        if (name == names[i]) return Composer(songs[i]).Compose();
    }
    return Track(0);
}

} // namespace synth
