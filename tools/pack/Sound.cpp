/*
 * Turns scores written as text into mono MP3 files. Lines are read in order into a score, where
 * notes always go to the voice named last. The performance then mixes all voices into one buffer,
 * adds the echo, folds the end back for a loop and lowers the volume if needed. Adding the sounds
 * to the output only registers this work; the output runs it when it needs the file.
 */
#include "tools/pack/Sound.h"

#include "tools/pack/Expression.h"

#include <algorithm>
#include <cmath>
#include <lame/lame.h>
#include <mutex>

namespace vaq::pack {
namespace {

constexpr double kLongestSeconds = 600;
constexpr float kPeak = 0.7f;

// Starts at `beat` and lasts `beats`, both in beats; the pitch is in Hz.
struct Note {
    double beat;
    double beats;
    double pitch;
};

// `end` is where the next note will start. `noteLength` holds for the following words until one
// gives another length.
struct Voice {
    Instrument instrument;
    double loudness;
    std::vector<Note> notes = {};
    double end = 0; // in beats
    double noteLength = 1;
};

// A loop or echo of 0 means none.
struct Score {
    double tempo = 120;
    double loopBeats = 0;
    double echo = 0;
    std::vector<Voice> voices;
};

double positive(const std::string& text)
{
    if (number(text) <= 0)
        throw PackError(text + " must be above 0");
    return number(text);
}

// "A4", "F#5" or "Bb3", in Hz.
double pitchOf(const std::string& name)
{
    // The place in the string is the number of semitones above C: D is at 2, F at 5, B at 11.
    const size_t step = std::string_view("C D EF G A B").find(name[0]);
    const std::string sign = name.size() == 3 ? name.substr(1, 1) : "";
    if (step == std::string_view::npos || name.size() > 3 || !std::isdigit(static_cast<unsigned char>(name.back()))
        || (!sign.empty() && sign != "#" && sign != "b"))
        throw PackError("\"" + name + "\" is not a note");
    // Counts semitones from A4, which is 9 above C4. "Bb3" gives 11 - 1 - 12 - 9 = -11, about 233
    // Hz.
    const int semitones = static_cast<int>(step) + (sign == "#") - (sign == "b") + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(semitones / 12.);
}

// Adds one word: notes joined by "+" sound together, and "-" is a rest that only moves the end.
// From beat 0, "A4:0.5 B4 -:2 C5" puts A4 at 0, B4 at 0.5 and C5 at 3, where it lasts 2 beats like
// the rest before it.
void play(Voice& voice, const std::string& word)
{
    const auto parts = fields(word, ':');
    if (parts.size() > 1)
        voice.noteLength = positive(parts[1]);
    if (parts[0] != "-") {
        for (const std::string& name : fields(parts[0], '+'))
            voice.notes.push_back({voice.end, voice.noteLength, pitchOf(name)});
    }
    voice.end += voice.noteLength;
}

void repeat(Voice& voice, double times)
{
    // A copy, because the voice's notes and end both change below. `times` includes the first
    // playing: 8 beats repeated 3 times get copies at 8 and 16 and end at 24.
    const Voice once = voice;
    for (int i = 1; i < times; ++i, voice.end += once.end) {
        for (const Note& note : once.notes)
            voice.notes.push_back({voice.end + note.beat, note.beats, note.pitch});
    }
}

void readLine(Score& score, const std::string& text)
{
    // A comment needs a space before its "#", which leaves the sharp in "F#5" alone.
    const auto line = words(text.substr(0, text.find(" #")));
    if (line.empty())
        return;
    const std::string argument = line.size() > 1 ? line[1] : "";
    if (line[0] == "tempo") {
        score.tempo = positive(argument);
    } else if (line[0] == "loop") {
        score.loopBeats = positive(argument);
    } else if (line[0] == "echo") {
        score.echo = number(argument);
    } else if (line[0] == "voice") {
        score.voices.push_back({instrumentNamed(argument), line.size() > 2 ? number(line[2]) : 1});
    } else if (score.voices.empty()) {
        throw PackError("notes need a voice line before them");
    } else if (line[0] == "repeat") {
        repeat(score.voices.back(), positive(argument));
    } else {
        // Bar lines are there for the reader and take no time.
        for (const std::string& word : line) {
            if (word != "|")
                play(score.voices.back(), word);
        }
    }
}

// A hall made of a few damped delay lines of unrelated lengths.
void addEcho(Samples& samples, double amount)
{
    // One more second of silence gives the echo room to die away.
    samples.resize(samples.size() + kSampleRate);
    // Each delay line is fed from this copy, so that it does not pick up the echo which the others
    // have already added to the samples.
    const Samples dry = samples;
    for (const size_t delay : {1687, 2053, 2539, 3121, 3767}) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written `delay` samples ago, so it must be read before
            // the next line overwrites it. Moving only half-way to it dulls the high tones a
            // little more on each round, and the factor 0.62 makes each round weaker, so the echo
            // fades.
            damped += 0.5f * (line[i % delay] - damped);
            line[i % delay] = dry[i] + 0.62f * damped;
            samples[i] += static_cast<float>(amount * 0.35 * damped);
        }
    }
}

std::string encodeMp3(const Samples& samples)
{
    // LAME fills global tables as it starts.
    static std::mutex encoder;
    const std::lock_guard lock(encoder);
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_brate(lame, 64);
    lame_set_quality(lame, 5);
    lame_init_params(lame);

    std::string bytes(samples.size() * 5 / 4 + 14400, '\0'); // LAME's worst case, and as much again for the flush
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const int capacity = static_cast<int>(bytes.size());
    int size = lame_encode_buffer_ieee_float(
        lame, samples.data(), samples.data(), static_cast<int>(samples.size()), data, capacity);
    // The tag frame overwrites the start of the data, so the size does not grow. It comes after
    // the flush because only then are the totals it records known.
    if (size >= 0) {
        size += lame_encode_flush(lame, data + size, capacity - size);
        // The first frame tells a player how much padding to skip, so that music loops without a gap.
        lame_get_lametag_frame(lame, data, bytes.size());
    }
    // Closed before the check, so that the encoder is freed on failure too.
    lame_close(lame);
    if (size <= 0)
        throw PackError("cannot be encoded as MP3");
    bytes.resize(size);
    return bytes;
}

} // namespace

Samples performNotes(const fs::path& notes)
{
    Score score;
    for (const SourceLine& line : readLines(notes))
        at(line.where, [&] { readLine(score, line.text); });
    // Beats to samples: at tempo 120, beat 4 is 2 seconds in. All lines have been read by now, so
    // the last tempo line holds for the whole score. The limit is tested before the conversion,
    // which keeps huge numbers out of the cast.
    const auto sampleAt = [&](double beat) {
        if (beat * 60 / score.tempo > kLongestSeconds)
            throw PackError(notes.string(), "is longer than ten minutes");
        return static_cast<size_t>(beat * 60 / score.tempo * kSampleRate);
    };

    Samples mix;
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            const size_t start = sampleAt(note.beat);
            const Samples sound = voice.instrument(note.pitch, static_cast<double>(sampleAt(note.beats)) / kSampleRate);
            // An instrument may return more samples than the note's length, so the mix grows by
            // what really came back.
            mix.resize(std::max(mix.size(), start + sound.size()));
            for (size_t i = 0; i < sound.size(); ++i)
                mix[start + i] += static_cast<float>(voice.loudness * sound[i]);
        }
    }
    if (mix.empty())
        throw PackError(notes.string(), "has no notes");
    if (score.echo > 0)
        addEcho(mix, score.echo);
    // What rings on past the loop's end is added to its start, where it would be heard on the next
    // round; the remainder handles tails longer than a whole loop. This follows the echo so that
    // its tail wraps too. A mix shorter than the loop is filled up with silence.
    if (const size_t length = sampleAt(score.loopBeats)) {
        for (size_t i = length; i < mix.size(); ++i)
            mix[i % length] += mix[i];
        mix.resize(length);
    }
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // Only ever lowers the volume: a peak of 1.4 gives a gain of 0.5, while a mix that stays
    // within 0.7 keeps a gain of 1. It comes last because echo and loop both add to the samples.
    const float gain = kPeak / std::max({kPeak, highest, -lowest});
    for (float& value : mix)
        value *= gain;
    return mix;
}

void addSounds(const fs::path& folder, Output& output)
{
    for (const fs::path& path : filesBelow(folder, ".notes")) {
        const fs::path target = "assets/music" / path.lexically_relative(folder).replace_extension(".mp3");
        // The score's text is the recipe, so an edit makes the sound anew. The path is captured by
        // value, as the maker runs after this loop has ended, and the file is read again then.
        output.add(target.string(), "notes " + readFile(path), [path] { return encodeMp3(performNotes(path)); });
    }
}

} // namespace vaq::pack
