/*
 * Builds each sound effect as a mono clip from oscillators, filtered noise and envelopes. The
 * `Add...` helpers layer one element onto a buffer from a start time, the effect functions combine
 * such layers with loops of their own, and `Finish` fades and normalises the result. `Synthesise`
 * picks the function for an effect. Layers within an effect draw from one noise source in turn, so
 * adding or removing a draw changes what the later layers receive. Loops that assign samples
 * instead of adding to them have to come before the layers that add.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthTools.h"

namespace Platform {

using namespace SynthTools;

namespace {

/// A short tonal ping (a shard, a sparkle): a sine and a detuned partial above it.
void AddPing(Buffer& aOut, float aStart, float aHz, float aTau, float aLevel) {
    // The oscillators take a frequency, not a time, and are stepped once per sample; that lets the
    // callers below change the pitch without computing a phase.
    Oscillator low;
    Oscillator high;
    // The tail is cut after six time constants: a ping with `aTau` 0.045 takes 0.27 s. The loop
    // has no other bound, so it relies on `Index` for staying inside the buffer.
    const std::size_t end = aOut.Index(aStart + 6.0f * aTau);
    for (std::size_t i = aOut.Index(aStart); i < end; ++i) {
        const float t = aOut.Time(i) - aStart;
        const float env = Strike(t, 0.0015f, aTau) * aLevel;
        aOut.samples[i] += env * (low.Sine(aHz, static_cast<float>(aOut.rate)) +
                                  0.35f * high.Sine(aHz * 1.51f, static_cast<float>(aOut.rate)));
    }
}

/// A struck bell: inharmonic partials, the higher ones dying sooner.
void AddBell(Buffer& aOut, float aStart, float aHz, float aTau, float aLevel) {
    constexpr float RATIOS[] = {1.0f, 2.76f, 5.40f};
    constexpr float LEVELS[] = {1.0f, 0.45f, 0.18f};
    for (int p = 0; p < 3; ++p) {
        Oscillator osc;
        // The three partials get the full, half and a third of `aTau`: 0.38 s becomes 0.38, 0.19
        // and 0.127 s. Each has its own cut-off, so the short ones are not computed to the end of
        // the long one.
        const float tau = aTau / (1.0f + static_cast<float>(p));
        const std::size_t end = aOut.Index(aStart + 6.0f * tau);
        for (std::size_t i = aOut.Index(aStart); i < end; ++i) {
            const float t = aOut.Time(i) - aStart;
            aOut.samples[i] += aLevel * LEVELS[p] * Strike(t, 0.002f, tau) *
                               osc.Sine(aHz * RATIOS[p], static_cast<float>(aOut.rate));
        }
    }
}

/// A burst of filtered noise: `aHighPass` Hz and up, decaying with `aTau`.
void AddBurst(Buffer& aOut, Noise& aNoise, float aStart, float aHighPass, float aTau,
              float aLevel) {
    // The filter is local, so each burst starts with a fresh one and overlapping bursts do not
    // disturb each other.
    OnePole filter;
    filter.Cutoff(aHighPass, static_cast<float>(aOut.rate));
    const std::size_t end = aOut.Index(aStart + 6.0f * aTau);
    for (std::size_t i = aOut.Index(aStart); i < end; ++i) {
        const float t = aOut.Time(i) - aStart;
        aOut.samples[i] += aLevel * Strike(t, 0.0008f, aTau) * filter.HighPass(aNoise.Next());
    }
}

/// A whoosh: noise through a band-pass whose centre sweeps from `aFrom` to `aTo` Hz,
/// shaped by a hump over the length.
void AddWhoosh(Buffer& aOut, Noise& aNoise, float aStart, float aSeconds, float aFrom, float aTo,
               float aLevel) {
    Biquad band;
    const std::size_t end = aOut.Index(aStart + aSeconds);
    for (std::size_t i = aOut.Index(aStart); i < end; ++i) {
        const float t = aOut.Time(i) - aStart;
        // The centre moves all the time, so the band is retuned before each sample is processed.
        band.BandPass(Sweep(t, aFrom, aTo, aSeconds), 1.8f, static_cast<float>(aOut.rate));
        aOut.samples[i] += aLevel * Hump(t, aSeconds, 0.4f) * band.Process(aNoise.Next());
    }
}

/// A thump: a sine whose pitch drops from `aFrom` to `aTo` Hz.
void AddThump(Buffer& aOut, float aStart, float aFrom, float aTo, float aTau, float aLevel) {
    Oscillator osc;
    const std::size_t end = aOut.Index(aStart + 6.0f * aTau);
    for (std::size_t i = aOut.Index(aStart); i < end; ++i) {
        const float t = aOut.Time(i) - aStart;
        aOut.samples[i] +=
            aLevel * Strike(t, 0.002f, aTau) *
            osc.Sine(Sweep(t, aFrom, aTo, 2.0f * aTau), static_cast<float>(aOut.rate));
    }
}

/// A plucked, low-passed string: the twang of a rope or a band.
void AddTwang(Buffer& aOut, Noise& aNoise, float aStart, float aHz, float aTau, float aLevel) {
    // The string is handed the shared noise source, so a twang can affect the draws of layers
    // added after it.
    Pluck string(aHz, static_cast<float>(aOut.rate), aNoise, 0.996f);
    OnePole soft;
    soft.Cutoff(2500.0f, static_cast<float>(aOut.rate));
    const std::size_t end = aOut.Index(aStart + 6.0f * aTau);
    for (std::size_t i = aOut.Index(aStart); i < end; ++i) {
        const float t = aOut.Time(i) - aStart;
        aOut.samples[i] += aLevel * Decay(t, aTau) * soft.LowPass(string.Next());
    }
}

/// A brass-like note: a sawtooth whose brightness follows its envelope, with a late vibrato.
void AddHorn(Buffer& aOut, float aStart, float aSeconds, float aHz, float aLevel) {
    Oscillator osc;
    OnePole tone;
    const float rate = static_cast<float>(aOut.rate);
    const std::size_t end = aOut.Index(aStart + aSeconds);
    for (std::size_t i = aOut.Index(aStart); i < end; ++i) {
        const float t = aOut.Time(i) - aStart;
        // The note rises over 25 ms and falls over its last 80 ms. A 0.14 s note therefore starts
        // to fall at 0.06 s, and one shorter than 0.105 s would not reach its full attack before
        // the release begins.
        const float attack = std::min(1.0f, t / 0.025f);
        const float release = std::clamp((aSeconds - t) / 0.08f, 0.0f, 1.0f);
        const float env = attack * release * (0.65f + 0.35f * Decay(t, 0.15f));
        // The depth grows to 0.5% over the first 0.4 s, so a 0.14 s note stays almost steady while
        // a held chord wavers.
        const float vibrato = 1.0f + 0.005f * std::min(1.0f, t / 0.4f) * std::sin(TAU * 5.5f * t);
        // The cutoff runs from 1.5 times the note's pitch when silent to 6.5 times at full
        // envelope; for 392 Hz that is 588 to 2548 Hz.
        tone.Cutoff(aHz * (1.5f + 5.0f * env), rate);
        aOut.samples[i] += aLevel * env * tone.LowPass(osc.Saw(aHz * vibrato, rate, 10));
    }
}

/// Brings the clip's peak to `CLIP_PEAK`, with short fades so it starts and ends at silence.
std::vector<float> Finish(Buffer&& aClip, float aFadeIn, float aFadeOut) {
    std::vector<float>& s = aClip.samples;
    // The extra sample makes a fade cover at least one sample of a clip that has any, and the
    // minimum keeps a fade longer than the clip within its bounds.
    const std::size_t in = std::min(s.size(), aClip.Index(aFadeIn) + 1);
    const std::size_t out = std::min(s.size(), aClip.Index(aFadeOut) + 1);
    for (std::size_t i = 0; i < in; ++i) {
        s[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
    // Measured after the fades, so a loud edge that was faded away does not hold down the rest of
    // the clip.
    float peak = 0.0f;
    for (float sample : s) {
        peak = std::max(peak, std::abs(sample));
    }
    // A silent clip is left as it is; scaling it would divide by zero.
    if (peak > 0.0f) {
        for (float& sample : s) {
            sample *= CLIP_PEAK / peak;
        }
    }
    // `s` is a reference, so without the explicit move the samples would be copied.
    return std::move(s);
}

std::vector<float> Rolling(int aRate) {
    // A rumble of low noise with an irregular texture of bumps, made a little longer than
    // the loop and cross-faded onto its own start so it repeats without a seam.
    constexpr float LOOP = 1.6f;
    // The raw sound is 1.8 s long: 1.6 s for the loop and 0.2 s of continuation that is blended
    // into the loop's start.
    constexpr float FADE = 0.2f;
    Buffer raw(LOOP + FADE, aRate);
    Noise noise(0x51a7e11u);
    OnePole rumble;
    OnePole rumble2;
    rumble.Cutoff(180.0f, static_cast<float>(aRate));
    rumble2.Cutoff(260.0f, static_cast<float>(aRate));
    Biquad grit;
    grit.BandPass(900.0f, 0.9f, static_cast<float>(aRate));
    OnePole bumps;
    bumps.Cutoff(7.0f, static_cast<float>(aRate));
    Oscillator hum;
    for (std::size_t i = 0; i < raw.Size(); ++i) {
        // The same draw feeds both the rumble and the grit, while the bumps take a second draw and
        // so vary independently.
        const float white = noise.Next();
        const float low = rumble2.LowPass(rumble.LowPass(white)) * 6.0f;
        // A 7 Hz low-pass leaves very little of the noise, hence the large factor. The texture
        // never falls below 0.6, so the grit thins out but does not stop.
        const float texture = 0.6f + 8.0f * std::abs(bumps.LowPass(noise.Next()));
        // The texture scales the grit fully but only a fifth of it reaches the rumble's level. The
        // 55 Hz hum completes 88 whole cycles in the 1.6 s loop, so its two copies meet in step in
        // the cross-fade.
        raw.samples[i] = low * (0.8f + 0.2f * texture) + 0.18f * texture * grit.Process(white) +
                         0.12f * hum.Sine(55.0f, static_cast<float>(aRate));
    }
    Buffer loop(LOOP, aRate);
    const std::size_t fade = raw.Size() - loop.Size();
    for (std::size_t i = 0; i < loop.Size(); ++i) {
        float sample = raw.samples[i];
        if (i < fade) {
            const float u = static_cast<float>(i) / static_cast<float>(fade);
            // At i = 0 the output is the raw sample that follows the loop's last one, so the jump
            // back continues the sound. The weights' squares add up to 1 (0.707 each halfway),
            // which keeps the power of unrelated noise even.
            sample = std::sqrt(u) * sample + std::sqrt(1.0f - u) * raw.samples[loop.Size() + i];
        }
        loop.samples[i] = sample;
    }
    return Finish(std::move(loop), 0.0f, 0.0f);
}

std::vector<float> GlassBreak(int aRate) {
    Buffer out(0.9f, aRate);
    Noise noise(0x61a55u);
    AddBurst(out, noise, 0.0f, 1800.0f, 0.014f, 1.0f);
    AddBurst(out, noise, 0.012f, 3500.0f, 0.05f, 0.35f);
    // Shards: bright pings, dense at the impact and thinning out as the pieces settle.
    for (int k = 0; k < 42; ++k) {
        // The power pushes the starts toward the impact: a draw of 0.5 gives 0.114 s and a draw of
        // 1 gives 0.505 s. The last shard thus ends by 0.775 s, within the 0.9 s clip.
        const float start = 0.005f + 0.5f * std::pow(noise.Range(0.0f, 1.0f), 2.2f);
        AddPing(out, start, noise.Range(2600.0f, 7800.0f), noise.Range(0.012f, 0.045f),
                noise.Range(0.15f, 0.5f) * (1.0f - start));
    }
    Biquad ring;
    ring.BandPass(4200.0f, 2.5f, static_cast<float>(aRate));
    for (std::size_t i = 0; i < out.Size(); ++i) {
        // Noise in a band around 4200 Hz adds a short ringing body under the separate shards.
        out.samples[i] += 0.5f * Decay(out.Time(i), 0.12f) * ring.Process(noise.Next());
    }
    return Finish(std::move(out), 0.0005f, 0.05f);
}

std::vector<float> CrystalShatter(int aRate) {
    Buffer out(1.2f, aRate);
    Noise noise(0xc2157a1u);
    AddBurst(out, noise, 0.0f, 2500.0f, 0.012f, 0.6f);
    // A rising run of bell tones from a major pentatonic set, then sparkles above them.
    constexpr float NOTES[] = {1568.0f, 1760.0f, 2093.0f, 2349.0f, 2637.0f, 3136.0f};
    for (int k = 0; k < 6; ++k) {
        // The notes start 35 ms apart, the last at 0.179 s, so they overlap into a chord. Their
        // lowest partial asks for 2.28 s, more than the clip holds, which is why the clip closes
        // with a 0.1 s fade.
        AddBell(out, 0.004f + 0.035f * static_cast<float>(k), NOTES[k], 0.38f, 0.55f);
    }
    for (int k = 0; k < 26; ++k) {
        AddPing(out, noise.Range(0.01f, 0.75f), noise.Range(4200.0f, 9500.0f),
                noise.Range(0.01f, 0.035f), noise.Range(0.08f, 0.25f));
    }
    return Finish(std::move(out), 0.0005f, 0.1f);
}

std::vector<float> RopeThrow(int aRate) {
    Buffer out(0.42f, aRate);
    Noise noise(0x7a03u);
    AddWhoosh(out, noise, 0.0f, 0.42f, 320.0f, 2400.0f, 1.0f);
    // A quieter, higher whoosh lies inside the first one, from 0.03 to 0.39 s, and widens the
    // sweep.
    AddWhoosh(out, noise, 0.03f, 0.36f, 700.0f, 3800.0f, 0.45f);
    return Finish(std::move(out), 0.005f, 0.03f);
}

std::vector<float> RopeCatch(int aRate) {
    Buffer out(0.45f, aRate);
    Noise noise(0xca7c4u);
    // Three layers make the catch: a tick of 24 ms, a falling thump and the rope's twang. The
    // twang outlasts the 0.45 s clip and is ended by the closing fade.
    AddBurst(out, noise, 0.0f, 3000.0f, 0.004f, 0.8f);
    AddThump(out, 0.0f, 170.0f, 70.0f, 0.045f, 0.9f);
    AddTwang(out, noise, 0.002f, 98.0f, 0.12f, 0.8f);
    return Finish(std::move(out), 0.0005f, 0.04f);
}

std::vector<float> CatapultStretch(int aRate) {
    // Rubber creaking as it stretches: a low sawtooth rising in pitch, chopped into grains.
    Buffer out(0.7f, aRate);
    Noise noise(0x57e7u);
    Oscillator saw;
    OnePole tone;
    tone.Cutoff(1400.0f, static_cast<float>(aRate));
    OnePole friction;
    friction.Cutoff(700.0f, static_cast<float>(aRate));
    float grainPhase = 0.0f;
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const float t = out.Time(i);
        // The 0.7 s length appears in the buffer, in this sweep and in the release below; change
        // them together.
        const float hz = Sweep(t, 70.0f, 165.0f, 0.7f);
        // The rate is drawn anew for each sample, between 26 and 40 grains a second, and taking
        // off the whole part keeps the phase in 0 to 1.
        grainPhase += noise.Range(26.0f, 40.0f) / static_cast<float>(aRate);
        grainPhase -= std::floor(grainPhase);
        // Each grain starts at full level and drops fast: halfway through its phase it is at
        // 0.125.
        const float grain = std::pow(1.0f - grainPhase, 3.0f);
        const float env = std::min(1.0f, t / 0.08f) * std::clamp((0.7f - t) / 0.1f, 0.0f, 1.0f);
        out.samples[i] = env * (grain * tone.LowPass(saw.Saw(hz, static_cast<float>(aRate), 14)) +
                                0.25f * friction.LowPass(noise.Next()));
    }
    return Finish(std::move(out), 0.003f, 0.03f);
}

std::vector<float> CatapultLaunch(int aRate) {
    Buffer out(0.65f, aRate);
    Noise noise(0x1a0c4u);
    AddTwang(out, noise, 0.0f, 82.0f, 0.16f, 1.0f);
    AddThump(out, 0.0f, 140.0f, 55.0f, 0.06f, 0.8f);
    // This whoosh sweeps downward, from 2600 to 380 Hz, opposite to the rising one of the rope
    // throw.
    AddWhoosh(out, noise, 0.01f, 0.55f, 2600.0f, 380.0f, 0.9f);
    return Finish(std::move(out), 0.0005f, 0.05f);
}

std::vector<float> EnemyHammer(int aRate) {
    Buffer out(0.55f, aRate);
    Noise noise(0x4a33e7u);
    AddThump(out, 0.0f, 115.0f, 40.0f, 0.11f, 1.0f);
    OnePole dull;
    dull.Cutoff(600.0f, static_cast<float>(aRate));
    for (std::size_t i = 0; i < out.Size(); ++i) {
        // Adds a dull thud of low-passed noise to the thump already in the buffer, so this loop
        // must not assign.
        out.samples[i] += 1.4f * Strike(out.Time(i), 0.001f, 0.045f) * dull.LowPass(noise.Next());
    }
    // The clank of the hammer's head: inharmonic partials that die quickly.
    constexpr float CLANK[] = {523.0f, 1187.0f, 1960.0f, 2870.0f};
    for (int k = 0; k < 4; ++k) {
        // The time constants shrink with the partial's number: 0.16, 0.08, 0.053 and 0.04 s.
        AddPing(out, 0.001f, CLANK[k], 0.16f / (1.0f + static_cast<float>(k)), 0.22f);
    }
    AddBurst(out, noise, 0.0f, 2000.0f, 0.006f, 0.5f);
    return Finish(std::move(out), 0.0005f, 0.05f);
}

std::vector<float> Booster(int aRate) {
    // A rising zoom: two detuned sawtooths swept up through a following low-pass, with a
    // whoosh climbing beside them.
    Buffer out(0.8f, aRate);
    Noise noise(0xb0057u);
    Oscillator a;
    Oscillator b;
    Biquad tone;
    const float rate = static_cast<float>(aRate);
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const float t = out.Time(i);
        // The pitch climbs over 0.55 s with a wobble of 2% nine times a second.
        const float hz =
            Sweep(t, 170.0f, 1050.0f, 0.55f) * (1.0f + 0.02f * std::sin(TAU * 9.0f * t));
        // The cutoff stays at three times the current pitch, so the tone opens as it rises; the
        // limit of 9000 Hz takes over above 3000 Hz.
        tone.LowPass(std::min(hz * 3.0f, 9000.0f), 2.0f, rate);
        // Held until 0.45 s and then decaying; the maximum keeps the decay's time at 0 until then.
        const float env = std::min(1.0f, t / 0.02f) * Decay(std::max(0.0f, t - 0.45f), 0.1f);
        // The second sawtooth is 1.2% sharp, which makes the pair beat: about 6 times a second at
        // 500 Hz. The sample is assigned, so the whoosh has to be added afterwards.
        out.samples[i] = env * tone.Process(a.Saw(hz, rate, 12) + b.Saw(hz * 1.012f, rate, 12));
    }
    AddWhoosh(out, noise, 0.0f, 0.7f, 500.0f, 5000.0f, 0.7f);
    return Finish(std::move(out), 0.002f, 0.05f);
}

std::vector<float> GrillSizzle(int aRate) {
    // Hiss whose level wanders, with fat crackling pops scattered through it.
    Buffer out(1.6f, aRate);
    Noise noise(0x5122u);
    OnePole high;
    high.Cutoff(2600.0f, static_cast<float>(aRate));
    OnePole top;
    top.Cutoff(9000.0f, static_cast<float>(aRate));
    OnePole wander;
    wander.Cutoff(10.0f, static_cast<float>(aRate));
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const float t = out.Time(i);
        // The slow noise moves the level around 0.55, and the clamp keeps the hiss between 0.15
        // and 1, so it neither vanishes nor swells without limit.
        const float level = std::clamp(0.55f + 14.0f * wander.LowPass(noise.Next()), 0.15f, 1.0f);
        // The hiss fades over its last 0.45 s, from 1.15 s on. The 1.6 here and in the pops below
        // is the buffer's length.
        const float env = std::min(1.0f, t / 0.08f) * std::clamp((1.6f - t) / 0.45f, 0.0f, 1.0f);
        out.samples[i] = 0.5f * env * level * top.LowPass(high.HighPass(noise.Next()));
    }
    for (int k = 0; k < 70; ++k) {
        const float start = noise.Range(0.02f, 1.3f);
        // The pops follow the hiss's closing fade by their start time: one at 1.3 s is scaled to
        // 0.67. They last 18 ms at most, so the scale is not updated within a pop.
        AddBurst(out, noise, start, noise.Range(1200.0f, 4000.0f), noise.Range(0.0008f, 0.003f),
                 noise.Range(0.4f, 1.2f) * std::clamp((1.6f - start) / 0.45f, 0.0f, 1.0f));
    }
    return Finish(std::move(out), 0.02f, 0.1f);
}

// Makes the clip for `Sound::Finish`; the helper named `Finish` is the closing step shared by the
// effects.
std::vector<float> FinishFanfare(int aRate) {
    // A rising arpeggio (G4 C5 E5 G5), then the C major chord held with a vibrato and a
    // sparkle over its start.
    Buffer out(1.9f, aRate);
    Noise noise(0xf1f1u);
    constexpr float RUN[] = {392.0f, 523.25f, 659.25f, 783.99f};
    for (int k = 0; k < 4; ++k) {
        // Each note lasts 0.14 s but the next starts after 0.12 s, so they overlap by 20 ms. The
        // fourth ends at 0.5 s, just where the chord begins.
        AddHorn(out, 0.12f * static_cast<float>(k), 0.14f, RUN[k], 0.9f);
    }
    constexpr float CHORD[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (float hz : CHORD) {
        // The four chord notes sound together, so each gets half the level of a note in the run.
        // They end at 1.85 s, shortly before the clip does.
        AddHorn(out, 0.5f, 1.35f, hz, 0.45f);
    }
    for (int k = 0; k < 14; ++k) {
        AddPing(out, 0.5f + noise.Range(0.0f, 0.5f), noise.Range(3000.0f, 6500.0f),
                noise.Range(0.03f, 0.08f), noise.Range(0.05f, 0.15f));
    }
    return Finish(std::move(out), 0.003f, 0.05f);
}

std::vector<float> ButtonTap(int aRate) {
    Buffer out(0.09f, aRate);
    Noise noise(0x7a9u);
    Oscillator pop;
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const float t = out.Time(i);
        // The pitch falls from 1700 to 800 Hz within 20 ms, which gives the tap its pop. It fills
        // the buffer by assignment, so the click of noise follows it.
        out.samples[i] = Strike(t, 0.001f, 0.014f) *
                         pop.Sine(Sweep(t, 1700.0f, 800.0f, 0.02f), static_cast<float>(aRate));
    }
    AddBurst(out, noise, 0.0f, 4000.0f, 0.0015f, 0.4f);
    return Finish(std::move(out), 0.0005f, 0.02f);
}

std::vector<float> Coin(int aRate) {
    // The two-note chime: B5, then E6 ringing out.
    Buffer out(0.45f, aRate);
    // One oscillator plays both notes, so its phase carries over when the pitch changes.
    Oscillator osc;
    for (std::size_t i = 0; i < out.Size(); ++i) {
        const float t = out.Time(i);
        const bool first = t < 0.075f;
        // The envelope restarts at 0.075 s to strike the second note. The first note's time
        // constant of 0.2 s is much longer than its turn, so it is still sounding when the second
        // cuts in.
        const float env = first ? Strike(t, 0.002f, 0.2f) : Strike(t - 0.075f, 0.002f, 0.11f);
        out.samples[i] = env * osc.SoftSquare(first ? 987.77f : 1318.5f, static_cast<float>(aRate));
    }
    return Finish(std::move(out), 0.001f, 0.04f);
}

}  // namespace

// The views point at string literals and stay valid for the whole run. A new effect needs a case
// here and in `Synthesise`, and an entry in `ALL_SOUNDS`.
std::string_view SoundName(Sound aSound) {
    switch (aSound) {
        case Sound::Rolling:
            return "Rolling";
        case Sound::GlassBreak:
            return "GlassBreak";
        case Sound::CrystalShatter:
            return "CrystalShatter";
        case Sound::RopeThrow:
            return "RopeThrow";
        case Sound::RopeCatch:
            return "RopeCatch";
        case Sound::CatapultStretch:
            return "CatapultStretch";
        case Sound::CatapultLaunch:
            return "CatapultLaunch";
        case Sound::EnemyHammer:
            return "EnemyHammer";
        case Sound::Booster:
            return "Booster";
        case Sound::GrillSizzle:
            return "GrillSizzle";
        case Sound::Finish:
            return "Finish";
        case Sound::ButtonTap:
            return "ButtonTap";
        case Sound::Coin:
            return "Coin";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // about an effect that was left out.
    return "?";
}

// Runs on the main thread or on the background task. The effect functions keep their buffers,
// noise and filters in locals, so the two do not share working state.
std::vector<float> Synthesise(Sound aSound, int aSampleRate) {
    switch (aSound) {
        case Sound::Rolling:
            return Rolling(aSampleRate);
        case Sound::GlassBreak:
            return GlassBreak(aSampleRate);
        case Sound::CrystalShatter:
            return CrystalShatter(aSampleRate);
        case Sound::RopeThrow:
            return RopeThrow(aSampleRate);
        case Sound::RopeCatch:
            return RopeCatch(aSampleRate);
        case Sound::CatapultStretch:
            return CatapultStretch(aSampleRate);
        case Sound::CatapultLaunch:
            return CatapultLaunch(aSampleRate);
        case Sound::EnemyHammer:
            return EnemyHammer(aSampleRate);
        case Sound::Booster:
            return Booster(aSampleRate);
        case Sound::GrillSizzle:
            return GrillSizzle(aSampleRate);
        case Sound::Finish:
            return FinishFanfare(aSampleRate);
        case Sound::ButtonTap:
            return ButtonTap(aSampleRate);
        case Sound::Coin:
            return Coin(aSampleRate);
    }
    // A value without a case gives an empty clip, which the mixer does not play.
    return {};
}

}  // namespace Platform
