/*
 * Computes the notes of seven synthesised instruments as samples at kSampleRate. An instrument is
 * a function of pitch and duration, and instrumentNamed finds it by name. Struck and plucked ones
 * mostly hand a table of partials to ring, while flute, drum and swish give sample a wave that
 * keeps a phase or filtered noise between calls. sample calls the wave once per sample in order of
 * time, and those running states depend on that.
 */
#include "tools/pack/Instruments.h"

#include "tools/pack/Files.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace vaq::pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Partials above half the sample rate would fold back as other notes; after eight decay times one is silent.
constexpr double kHighestPitch = kSampleRate / 2.0;
constexpr double kAudibleDecays = 8;

// Samples `wave(time)`, with edges just soft enough not to click.
template <typename Wave>
Samples sample(double seconds, Wave wave)
{
    Samples samples(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Fades in over 2 ms and out over the last 20 ms; at time 0 the factor is 0.
        samples[i] = static_cast<float>(wave(time) * std::min({1., time / 0.002, (seconds - time) / 0.02}));
    }
    return samples;
}

struct Partial {
    double ratio;
    double level;
    double decay; // per second
};

Samples ring(double pitch, double seconds, const std::vector<Partial>& partials)
{
    return sample(seconds, [&](double time) {
        double sum = 0;
        for (const auto& [ratio, level, decay] : partials) {
            // A partial with decay 14 is skipped from 8 / 14 = 0.57 seconds on, where it is down
            // to about 0.03 percent.
            if (pitch * ratio < kHighestPitch && decay * time < kAudibleDecays)
                sum += level * std::exp(-decay * time) * std::sin(kTurn * pitch * ratio * time);
        }
        return sum;
    });
}

// Noise in a band around a pitch; the same on every run.
class Breath {
public:
    double next(double pitch)
    {
        // A state variable filter: step sets the centre of the band and 0.6 damps it. The cap at 1
        // is reached near 5093 Hz.
        const double step = std::min(1., kTurn * pitch / kSampleRate);
        const double noise = 2. * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        low_ += step * band_;
        band_ += step * (noise - low_ - 0.6 * band_);
        return band_;
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

// A zither string plucked near its end: the upper partials die first.
Samples pluck(double pitch, double seconds)
{
    std::vector<Partial> partials;
    // The overtones are slightly sharp, as on a stiff string: the ninth lies at 9.15 times the
    // pitch. At 300 Hz the first decays at 2.6 per second and the ninth at 10.6.
    for (double n = 1; n <= 9; ++n)
        partials.push_back(
            {n * (1 + 0.0002 * n * n), std::sin(n * 0.42) / std::pow(n, 1.5), 1.6 + n * (0.5 + pitch / 600)});
    return ring(pitch, std::min(3., seconds + 1.6), partials);
}

Samples flute(double pitch, double seconds)
{
    Breath breath;
    double phase = 0;
    const double length = seconds + 0.06;
    return sample(length, [&](double time) {
        // Vibrato sets in after 0.2 seconds and is full at 0.7.
        const double vibrato = 0.006 * std::clamp(time * 2 - 0.4, 0., 1.) * std::sin(kTurn * 5 * time);
        const double scoop = -0.02 * std::exp(-40 * time);
        // The phase is summed up because the pitch moves; computing it from time and the current
        // pitch would make it jump.
        phase += kTurn * pitch * (1 + vibrato + scoop) / kSampleRate;
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        const double swell = std::min({1., time / 0.06, (length - time) / 0.14}) * (1 - 0.25 * time / length);
        return 0.4 * swell * (tone + 0.12 * breath.next(2 * pitch));
    });
}

Samples bell(double pitch, double)
{
    return ring(pitch, 1.6, {{1, 0.6, 3}, {2, 0.2, 5}, {3.01, 0.12, 8}, {5.4, 0.06, 14}});
}

Samples gong(double pitch, double)
{
    return ring(pitch, 3,
        {{1, 0.45, 1.4}, {1.49, 0.25, 1.7}, {2.02, 0.2, 2}, {2.74, 0.15, 2.4}, {4.1, 0.1, 3}, {5.93, 0.06, 4}});
}

Samples block(double pitch, double)
{
    return ring(pitch, 0.12, {{1, 0.7, 48}, {2.6, 0.25, 90}});
}

Samples drum(double pitch, double)
{
    Breath skin;
    double phase = 0;
    return sample(0.5, [&](double time) {
        // Starts at 2.2 times the pitch and drops quickly towards it; after 0.1 seconds it is
        // within 4 percent.
        phase += kTurn * pitch * (1 + 1.2 * std::exp(-35 * time)) / kSampleRate;
        return 0.9 * std::exp(-10 * time) * std::sin(phase) + std::exp(-45 * time) * skin.next(8 * pitch);
    });
}

Samples swish(double pitch, double seconds)
{
    Breath air;
    return sample(seconds, [&](double time) {
        // The square root moves the peak forward to a quarter of the duration.
        const double swell = std::sin(std::numbers::pi * std::sqrt(time / seconds));
        return 1.5 * swell * swell * air.next(pitch * (0.5 + swell));
    });
}

} // namespace

Instrument instrumentNamed(const std::string& name)
{
    static const std::map<std::string, Instrument> kInstruments = {{"pluck", pluck}, {"flute", flute}, {"bell", bell},
        {"gong", gong}, {"block", block}, {"drum", drum}, {"swish", swish}};
    // Tested first, because at() would throw an error that is not a PackError.
    if (!kInstruments.contains(name))
        throw PackError("there is no instrument " + name);
    return kInstruments.at(name);
}

} // namespace vaq::pack
