// The game's effects, one small recipe each, made to fit its event.
#include "tools/SoundDesigns.h"

namespace synth {

namespace {

// Shorthand for the fields nearly every tone needs. The rest, such as attack, sustain, cutoff and
// vibrato, keep the defaults of Tone, and recipes that want them set them on the returned value
// before Add.
Tone T(float start, float dur, float f0, float f1, float amp, Wave wave, float decay) {
    Tone t;
    t.start = start;
    t.dur = dur;
    t.f0 = f0;
    t.f1 = f1;
    t.amp = amp;
    t.wave = wave;
    t.decay = decay;
    return t;
}

// The same shorthand for noise: cut0 and cut1 are the filter's start and end frequencies, and
// attack has to be set afterwards, as Whoosh does.
Noise N(float start, float dur, float amp, float decay, float cut0, float cut1, NoiseMode mode,
        float q = 0.7f) {
    Noise n;
    n.start = start;
    n.dur = dur;
    n.amp = amp;
    n.decay = decay;
    n.cut0 = cut0;
    n.cut1 = cut1;
    n.mode = mode;
    n.q = q;
    return n;
}

// A low thud of a falling pitch, for impacts.
void Thump(Track& t, float start, float f0, float f1, float amp, float decay) {
    // The length follows from the decay: 0.09 gives a tone of 0.36 s. Leave room for that when
    // choosing the track's length.
    Add(t, T(start, decay * 4, f0, f1, amp, Sine, decay));
}

// Short metallic ring: a bell with a noisy strike.
void Clink(Track& t, Rng& rng, float start, float freq, float amp) {
    // Only the bell follows freq. The strike stays around 6000 Hz for 0.03 s, at 0.6 of the bell's
    // level, so clinks of different pitch still sound like the same metal.
    Bell(t, start, freq, amp, 0.12f);
    Add(t, N(start, 0.03f, amp * 0.6f, 0.008f, 6000, 0, BandPass, 1.5f), rng);
}

// A rising or falling breath of air.
void Whoosh(Track& t, Rng& rng, float start, float dur, float cut0, float cut1, float amp) {
    // The decay equals the whole length and the attack takes 40% of it, so the sound swells
    // instead of striking: 0.5 s rises for 0.2 s.
    Noise n = N(start, dur, amp, dur, cut0, cut1, BandPass, 2.0f);
    n.attack = dur * 0.4f;
    Add(t, n, rng);
}

// Three layers that all begin at the start of the track: a darkening rumble, a falling thump and a
// bright crack. The first two stretch with dur while the crack keeps its 0.05 s. For the bomb, dur
// 1.2 gives a rumble decay of 0.36 s and a thump 0.864 s long.
void Explosion(Track& t, Rng& rng, float dur, float amp) {
    Add(t, N(0, dur, amp, dur * 0.3f, 3000, 200, LowPass), rng);
    Thump(t, 0, 110, 35, amp * 0.9f, dur * 0.18f);
    Add(t, N(0, 0.05f, amp * 0.5f, 0.015f, 5000, 0, HighPass), rng);
}

// notes are MIDI numbers and count must not exceed the array passed. amp applies to each note, so
// a fuller chord is louder: four notes at 0.16 can add up to 0.64.
void Chord(Track& t, float start, const float* notes, int count, float dur, float amp, Wave wave,
           float cutoff) {
    for (int i = 0; i < count; ++i) {
        Tone tone = T(start, dur, Midi(notes[i]), 0, amp, wave, dur);
        tone.attack = 0.02f;
        tone.sustain = 0.6f;
        tone.release = 0.25f;
        tone.cutoff = cutoff;
        tone.detune = 0.08f;
        Add(t, tone);
    }
}

} // namespace

// Names are tested from top to bottom; the branch that matches creates a track of the needed
// seconds, mixes its layers in and returns it. Randomness comes only from the local rng, so a name
// and a seed fix the result. Levels matter only relative to each other within a recipe, because
// the caller normalises the finished track.
Track MakeEffect(const std::string& name, std::uint64_t seed) {
    Rng rng(seed);
    if (name == "click") {
        Track t(0.06f);
        Add(t, T(0, 0.03f, 1800, 900, 0.6f, Sine, 0.008f));
        Add(t, N(0, 0.02f, 0.3f, 0.004f, 4000, 0, BandPass, 1.2f), rng);
        return t;
    }
    if (name == "chain_break") {
        Track t(0.6f);
        // Three links give way at uneven gaps of 0.06 and 0.07 s, each quieter than the one
        // before.
        Clink(t, rng, 0, 1250, 0.6f);
        Clink(t, rng, 0.06f, 1650, 0.45f);
        Clink(t, rng, 0.13f, 1420, 0.3f);
        return t;
    }
    if (name == "chest_break") {
        Track t(0.6f);
        Add(t, N(0, 0.25f, 0.9f, 0.05f, 1800, 500, BandPass, 1.0f), rng);
        Add(t, N(0.05f, 0.2f, 0.5f, 0.04f, 1200, 400, BandPass, 1.0f), rng);
        Thump(t, 0, 180, 70, 0.7f, 0.06f);
        return t;
    }
    // A prefix test: a new effect whose name begins with "land" would end up here unless it is
    // tested earlier. Names other than land1 and land2 get the lowest pitch, so land3 falls from
    // 450 to 270 Hz.
    if (name.rfind("land", 0) == 0) { // land1..land3: a soft tap at three pitches
        const float pitch = name == "land1" ? 520.0f : name == "land2" ? 600.0f : 450.0f;
        Track t(0.15f);
        Add(t, T(0, 0.05f, pitch, pitch * 0.6f, 0.7f, Triangle, 0.02f));
        Add(t, N(0, 0.03f, 0.25f, 0.01f, 2500, 0, LowPass), rng);
        return t;
    }
    // Also a prefix test, with pop3's pitch as the fallback. The tone rises to 2.2 times its
    // start, 700 to 1540 Hz for pop1.
    if (name.rfind("pop", 0) == 0) { // pop1..pop3: a chip bursts
        const float pitch = name == "pop1" ? 700.0f : name == "pop2" ? 820.0f : 940.0f;
        Track t(0.25f);
        Add(t, T(0, 0.08f, pitch, pitch * 2.2f, 0.6f, Sine, 0.04f));
        Add(t, N(0, 0.12f, 0.3f, 0.04f, 5000, 0, HighPass), rng);
        return t;
    }
    if (name == "powerup_made") {
        Track t(0.9f);
        // A C major chord climbing over more than an octave, the last bell at 0.24 s, while the
        // whoosh brightens beneath it.
        const float notes[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i)
            Bell(t, 0.06f * float(i), Midi(notes[i]), 0.35f, 0.25f);
        Whoosh(t, rng, 0, 0.5f, 1500, 7000, 0.2f);
        return t;
    }
    if (name == "boss_hit") {
        Track t(0.7f);
        Thump(t, 0, 140, 45, 1.0f, 0.09f);
        Add(t, N(0, 0.3f, 0.7f, 0.07f, 2500, 300, LowPass), rng);
        Clink(t, rng, 0, 420, 0.2f);
        return t;
    }
    if (name == "bomb") {
        Track t(1.3f);
        Explosion(t, rng, 1.2f, 1.0f);
        return t;
    }
    if (name == "lightning") {
        Track t(0.9f);
        // Crackles 0.03 s apart with a random delay of up to 0.02 s: the delay is shorter than the
        // spacing, so they stay in order yet sound irregular.
        for (int i = 0; i < 10; ++i)
            Add(t, N(0.03f * float(i) + rng.Real(0, 0.02f), 0.05f, 0.6f, 0.015f, 6000, 2000, BandPass, 2.5f),
                rng);
        Tone zap = T(0, 0.5f, 2400, 120, 0.35f, Saw, 0.2f);
        zap.cutoff = 5000;
        Add(t, zap);
        Add(t, N(0.1f, 0.7f, 0.5f, 0.25f, 1200, 150, LowPass), rng);
        return t;
    }
    if (name == "cross") {
        Track t(0.7f);
        // One whoosh sweeps up and the next sweeps down; they overlap from 0.2 to 0.35 s, so the
        // movement has no gap.
        Whoosh(t, rng, 0, 0.35f, 600, 6000, 0.8f);
        Whoosh(t, rng, 0.2f, 0.4f, 6000, 500, 0.7f);
        Add(t, T(0, 0.3f, 880, 1760, 0.15f, Triangle, 0.15f));
        return t;
    }
    if (name == "hammer") {
        Track t(0.9f);
        Thump(t, 0, 160, 60, 0.9f, 0.05f);
        Bell(t, 0, 310, 0.5f, 0.25f);
        Add(t, N(0, 0.06f, 0.6f, 0.015f, 3000, 0, BandPass, 1.0f), rng);
        return t;
    }
    if (name == "crystal") {
        Track t(1.4f);
        const float notes[] = {88, 91, 95, 100};
        for (int i = 0; i < 4; ++i)
            Bell(t, 0.05f * float(i), Midi(notes[i]), 0.3f, 0.35f);
        Tone shimmer = T(0, 1.0f, Midi(96), 0, 0.08f, Sine, 0.4f);
        shimmer.vibrato = 0.3f;
        shimmer.vibratoRate = 9;
        Add(t, shimmer);
        return t;
    }
    if (name == "book_magic") {
        Track t(1.0f);
        Whoosh(t, rng, 0, 0.6f, 800, 4000, 0.35f);
        // G major over two octaves, one note each 0.07 s, so the run ends while the 0.6 s whoosh
        // is still going.
        const float notes[] = {67, 71, 74, 79, 83, 86};
        for (int i = 0; i < 6; ++i)
            Bell(t, 0.07f * float(i), Midi(notes[i]), 0.25f, 0.2f);
        return t;
    }
    if (name == "charged") {
        Track t(0.8f);
        // The second bell is seven semitones higher, a fifth, and slightly louder and longer,
        // which makes the pair sound like a completed step.
        Bell(t, 0, Midi(81), 0.5f, 0.25f);
        Bell(t, 0.11f, Midi(88), 0.55f, 0.35f);
        return t;
    }
    if (name == "boss_attack") {
        Track t(1.1f);
        // A low saw made rough by fast vibrato and wide detuning, then dulled by the cutoff; the
        // breath noise below starts with it and lasts slightly longer.
        Tone roar = T(0, 0.8f, 95, 70, 0.6f, Saw, 0.5f);
        roar.attack = 0.08f;
        roar.vibrato = 0.6f;
        roar.vibratoRate = 11;
        roar.cutoff = 900;
        roar.detune = 0.3f;
        roar.release = 0.15f;
        Add(t, roar);
        Noise breath = N(0, 0.9f, 0.5f, 0.4f, 700, 300, BandPass, 1.2f);
        breath.attack = 0.1f;
        Add(t, breath, rng);
        return t;
    }
    if (name == "shield") {
        Track t(1.1f);
        Tone hum = T(0, 0.8f, Midi(60), Midi(72), 0.4f, Triangle, 0.6f);
        hum.attack = 0.1f;
        hum.sustain = 0.5f;
        hum.vibrato = 0.2f;
        hum.vibratoRate = 7;
        hum.release = 0.2f;
        Add(t, hum);
        // Copied after the hum's envelope and vibrato are set, so both swell together; later
        // changes to hum would not reach it. Both ends are seven semitones above the hum's, which
        // keeps the interval steady through the octave glide.
        Tone fifth = hum;
        fifth.f0 = Midi(67);
        fifth.f1 = Midi(79);
        fifth.amp = 0.25f;
        Add(t, fifth);
        Bell(t, 0.5f, Midi(84), 0.2f, 0.25f);
        return t;
    }
    if (name == "tile_land") {
        Track t(0.2f);
        Add(t, T(0, 0.06f, 900, 700, 0.6f, Sine, 0.03f));
        Add(t, N(0, 0.04f, 0.3f, 0.01f, 3500, 0, BandPass, 1.0f), rng);
        return t;
    }
    if (name == "go") {
        Track t(0.9f);
        // G major leading to C major, the usual closing step. The first chord lasts 0.12 s, so it
        // is over before the second enters with the hiss at 0.16 s.
        const float first[] = {67, 71, 74};
        const float second[] = {72, 76, 79, 84};
        Chord(t, 0, first, 3, 0.12f, 0.18f, Saw, 2500);
        Chord(t, 0.16f, second, 4, 0.4f, 0.18f, Saw, 3000);
        Add(t, N(0.16f, 0.4f, 0.2f, 0.15f, 7000, 0, HighPass), rng);
        return t;
    }
    if (name == "sparkle") {
        Track t(0.7f);
        for (int i = 0; i < 5; ++i)
            Bell(t, 0.04f * float(i), Midi(84 + 3 * float(i)), 0.2f, 0.15f);
        return t;
    }
    if (name == "boss_defeated") {
        Track t(2.0f);
        // The blast is kept at 0.7 so that the C major chord and bell entering at 0.35 s can be
        // heard over its tail.
        Explosion(t, rng, 1.2f, 0.7f);
        const float notes[] = {60, 64, 67, 72};
        Chord(t, 0.35f, notes, 4, 1.0f, 0.16f, Saw, 2200);
        Bell(t, 0.35f, Midi(84), 0.3f, 0.5f);
        return t;
    }
    if (name == "crumble") {
        Track t(0.7f);
        // Seven pieces fall, each quieter, from 0.6 down to 0.24. Start and filter frequency are
        // drawn anew for each one so that they don't sound like a drum roll.
        for (int i = 0; i < 7; ++i)
            Add(t,
                N(0.05f * float(i) + rng.Real(0, 0.03f), 0.1f, 0.6f - 0.06f * float(i), 0.03f,
                  rng.Real(800, 2200), 0, BandPass, 1.3f),
                rng);
        Thump(t, 0, 120, 60, 0.5f, 0.05f);
        return t;
    }
    if (name == "match") {
        Track t(0.8f);
        Bell(t, 0, Midi(76), 0.45f, 0.3f);
        Bell(t, 0.045f, Midi(83), 0.4f, 0.3f);
        return t;
    }
    if (name == "fireball_blow") {
        Track t(1.0f);
        Explosion(t, rng, 0.9f, 0.9f);
        Add(t, N(0.05f, 0.6f, 0.3f, 0.2f, 1500, 600, BandPass, 0.8f), rng); // the crackle of flames
        return t;
    }
    if (name == "horn") {
        Track t(1.4f);
        Tone horn = T(0, 0.9f, Midi(50), 0, 0.5f, Saw, 1.0f);
        horn.attack = 0.15f;
        horn.sustain = 0.8f;
        horn.release = 0.3f;
        horn.cutoff = 1100;
        horn.detune = 0.1f;
        horn.vibrato = 0.1f;
        Add(t, horn);
        // Shares the horn's envelope and vibrato but enters 0.05 s later, seven semitones higher
        // and softer, like a second player.
        Tone fifth = horn;
        fifth.f0 = Midi(57);
        fifth.start = 0.05f;
        fifth.amp = 0.3f;
        Add(t, fifth);
        return t;
    }
    if (name == "catapult") {
        Track t(0.8f);
        Tone creak = T(0, 0.15f, 180, 120, 0.4f, Square, 0.1f);
        creak.cutoff = 1200;
        creak.vibrato = 2.0f;
        creak.vibratoRate = 30;
        Add(t, creak);
        // The arm strikes at 0.12 s, just before the 0.15 s creak ends, and the shot's whoosh
        // leaves at the same moment.
        Thump(t, 0.12f, 140, 60, 0.6f, 0.05f);
        Whoosh(t, rng, 0.12f, 0.5f, 500, 2500, 0.6f);
        return t;
    }
    if (name == "fireball_launch") {
        Track t(0.8f);
        Whoosh(t, rng, 0, 0.6f, 400, 3500, 0.8f);
        Add(t, N(0, 0.6f, 0.3f, 0.3f, 1800, 900, BandPass, 0.8f), rng);
        Add(t, T(0, 0.5f, 200, 400, 0.15f, Saw, 0.3f));
        return t;
    }
    if (name == "golem_punch") {
        Track t(0.7f);
        Thump(t, 0, 90, 30, 1.0f, 0.1f);
        Add(t, N(0, 0.25f, 0.6f, 0.06f, 900, 200, LowPass), rng);
        return t;
    }
    if (name == "unit_fireball") {
        Track t(0.6f);
        Whoosh(t, rng, 0, 0.45f, 600, 3000, 0.7f);
        Add(t, T(0, 0.3f, 300, 500, 0.12f, Saw, 0.2f));
        return t;
    }
    if (name == "sword") {
        Track t(0.45f);
        Clink(t, rng, 0, 2100, 0.6f);
        Clink(t, rng, 0.01f, 2900, 0.4f);
        Whoosh(t, rng, 0, 0.12f, 2000, 6000, 0.3f);
        return t;
    }
    if (name == "arrow") {
        Track t(0.5f);
        Tone twang = T(0, 0.15f, 330, 300, 0.5f, Triangle, 0.06f);
        twang.vibrato = 0.5f;
        twang.vibratoRate = 25;
        Add(t, twang);
        Whoosh(t, rng, 0.03f, 0.3f, 3000, 1200, 0.5f);
        return t;
    }
    if (name == "cannon") {
        Track t(0.9f);
        Explosion(t, rng, 0.7f, 0.9f);
        Thump(t, 0, 80, 40, 0.6f, 0.12f);
        return t;
    }
    if (name == "bought") {
        Track t(1.1f);
        // Coins: the pitch alternates between 2200 and 2500 Hz. The last falls at 0.15 s, ahead of
        // the two chords, which step up a fourth from C to F.
        for (int i = 0; i < 4; ++i)
            Clink(t, rng, 0.05f * float(i), 2200 + 300 * float(i % 2), 0.25f);
        const float a[] = {72, 76, 79};
        const float b[] = {77, 81, 84};
        Chord(t, 0.2f, a, 3, 0.12f, 0.15f, Square, 3000);
        Chord(t, 0.35f, b, 3, 0.45f, 0.15f, Square, 3000);
        return t;
    }
    if (name == "no_moves") {
        Track t(1.2f);
        const float notes[] = {64, 61, 57};
        for (int i = 0; i < 3; ++i) {
            Tone tone = T(0.22f * float(i), 0.2f, Midi(notes[i]), 0, 0.4f, Square, 0.2f);
            tone.cutoff = 1500;
            tone.sustain = 0.5f;
            tone.release = 0.08f;
            // The last note is held for 0.5 s instead of 0.2 and sags a semitone, from 57 to 56,
            // to mark the end.
            if (i == 2) {
                tone.dur = 0.5f;
                tone.f1 = Midi(notes[i] - 1);
            }
            Add(t, tone);
        }
        return t;
    }
    if (name == "win") {
        Track t(1.8f);
        const float a[] = {67, 72, 76};
        const float b[] = {72, 76, 79, 84};
        // The same short chord twice, 0.13 s apart, then the full C major chord on the third beat
        // of that pulse. Bells and hiss start with it at 0.26 s.
        Chord(t, 0, a, 3, 0.1f, 0.15f, Saw, 3000);
        Chord(t, 0.13f, a, 3, 0.1f, 0.15f, Saw, 3000);
        Chord(t, 0.26f, b, 4, 0.9f, 0.16f, Saw, 3500);
        for (int i = 0; i < 6; ++i)
            Bell(t, 0.26f + 0.06f * float(i), Midi(84 + 2 * float(i)), 0.15f, 0.2f);
        Add(t, N(0.26f, 1.0f, 0.2f, 0.4f, 8000, 0, HighPass), rng);
        return t;
    }
    if (name == "lose") {
        Track t(1.9f);
        const float notes[] = {58, 57, 56};
        for (int i = 0; i < 3; ++i) {
            Tone tone = T(0.3f * float(i), 0.26f, Midi(notes[i]), 0, 0.45f, Saw, 0.4f);
            tone.attack = 0.03f;
            tone.sustain = 0.7f;
            tone.cutoff = 900;
            tone.release = 0.05f;
            Add(t, tone);
        }
        // Takes the fourth place in the 0.3 s rhythm of the loop above and carries its semitone
        // descent on, sliding from 55 to 54.
        Tone last = T(0.9f, 0.7f, Midi(55), Midi(54), 0.45f, Saw, 0.6f);
        last.attack = 0.03f;
        last.sustain = 0.6f;
        last.cutoff = 900;
        last.vibrato = 0.4f;
        last.vibratoRate = 6;
        last.release = 0.2f;
        Add(t, last);
        return t;
    }
    if (name.rfind("stage", 0) == 0) { // stage1..stage5: a gong, then one rising note a stage
        // The last character is the number of notes, so it must be 1 to 5, the size of scale.
        // stage3 plays 67, 69 and 71 at 0.35, 0.5 and 0.65 s, after the gong.
        const int stage = name.back() - '0';
        Track t(2.2f);
        Bell(t, 0, 110, 0.5f, 0.9f);
        Add(t, N(0, 0.4f, 0.2f, 0.2f, 1500, 400, LowPass), rng);
        const float scale[] = {67, 69, 71, 74, 76};
        for (int i = 0; i < stage; ++i)
            Bell(t, 0.35f + 0.15f * float(i), Midi(scale[i]), 0.3f, 0.35f);
        return t;
    }
    // The caller takes the empty track as a failure, so a misspelt recipe in the table is reported
    // instead of giving a silent file.
    return Track(0);
}

} // namespace synth
