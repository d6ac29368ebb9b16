// make_sounds FOLDER: synthesises the game's music and effects as WAV files.

#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string_view>

namespace {

// Used for the length of a track, for the place of each sound and in the WAV header. There it is
// streamed as it stands, so it must remain a 32-bit integer.
constexpr int SampleRate = 22050;
constexpr double Turn = 2 * std::numbers::pi;

/// The frequency of a note, counted in semitones from middle C.
double Pitch(int semitones)
{
    // Twelve semitones double the frequency: note 12 is 523.26 Hz and note -12 about 130.8 Hz.
    return 261.63 * std::exp2(semitones / 12.0);
}

/// Sound of a fixed length. What is added beyond its end wraps around, so a loop has no seam.
class Track {
public:
    // The length must come to at least one sample, because Add divides by the number of samples to
    // wrap around.
    explicit Track(double seconds)
        : samples(static_cast<std::size_t>(seconds * SampleRate))
    {
    }

    /// A struck wooden bar.
    Track& Strike(double at, int note, double seconds, double volume)
    {
        return Add(at, seconds, [=, pitch = Pitch(note)](double t) {
            // The overtone, two octaves up, dies away much faster than the note itself, which
            // gives the knock at the start.
            const double tone = std::sin(Turn * pitch * t) + 0.25 * std::exp(-18 * t) * std::sin(4 * Turn * pitch * t);
            // The volume rises from zero over 4 ms, which avoids a click, and has fallen to
            // exp(-7), about a thousandth, when the sound is cut off.
            return volume * std::min(1.0, t / 0.004) * std::exp(-7 * t / seconds) * tone;
        });
    }

    /// A tone that swells and fades.
    Track& Swell(double at, int note, double seconds, double volume)
    {
        return Add(at, seconds, [=, pitch = Pitch(note)](double t) {
            // The overtone is slightly off the octave. At middle C it drifts by about 0.8 Hz
            // against the note, so the tone keeps moving.
            const double tone = std::sin(Turn * pitch * t) + 0.3 * std::sin(2.003 * Turn * pitch * t);
            return volume * Hump(t / seconds) * tone;
        });
    }

    /// Soft noise that peaks early or late: rubble, or a wave on the quay.
    Track& Wash(double at, double seconds, double volume, double skew)
    {
        return Add(at, seconds, [=, this, level = 0.0](double t) mutable {
            // Each sample goes 8% of the way to a new random value, which takes the hiss out of
            // the noise. The level carries over from one sample to the next, so the samples must
            // be computed in order.
            level += 0.08 * (static_cast<double>(noise()) / noise.max() * 2 - 1 - level);
            // A skew below 1 moves the peak forward: 0.35 puts it at about 14% of the length and
            // 0.7 at about 37%. Above 1 it comes late.
            return volume * Hump(std::pow(t / seconds, skew)) * level;
        });
    }

    bool Save(const QString& path) const
    {
        // The target is replaced only by the commit, which also reports earlier write errors, so a
        // failed run leaves an existing file as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QDataStream out(&file);
        // WAV numbers are little-endian, while QDataStream writes big-endian unless told
        // otherwise.
        out.setByteOrder(QDataStream::LittleEndian);
        const auto bytes = static_cast<quint32>(2 * samples.size());
        out.writeRawData("RIFF", 4);
        // The size counts what follows this field: 36 bytes of header, then the samples.
        out << 36 + bytes;
        out.writeRawData("WAVEfmt ", 8);
        // Sixteen bytes of format: PCM, mono, samples and bytes a second, bytes and bits a sample.
        out << 16u << quint16(1) << quint16(1) << SampleRate << 2 * SampleRate << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << bytes;
        // Sounds that overlap can add up beyond 1. Clamping keeps them from overflowing the
        // sixteen bits.
        for (const double sample : samples)
            out << static_cast<qint16>(std::clamp(sample, -1.0, 1.0) * 32767);
        return file.commit();
    }

private:
    // Rises from 0 to 1 halfway and falls back to 0, so a sound shaped by it starts and ends in
    // silence.
    static double Hump(double progress) { return 0.5 - 0.5 * std::cos(Turn * progress); }

    template <class Wave>
    Track& Add(double at, double seconds, Wave wave)
    {
        const auto first = static_cast<std::size_t>(at * SampleRate);
        // In the music the last phrase starts at 42 s and its chord lasts 9 s, so the final 3 s
        // are added to the start of the 48 s loop.
        for (std::size_t i = 0; i < seconds * SampleRate; ++i)
            samples[(first + i) % samples.size()] += wave(static_cast<double>(i) / SampleRate);
        return *this;
    }

    std::vector<double> samples;
    // Never seeded, so every run makes the same noise.
    std::minstd_rand noise;
};

Track Music()
{
    constexpr double Bar = 6;
    // Lies outside the range of the notes below, so it cannot be mistaken for one.
    constexpr int Rest = 99;
    struct Phrase {
        int chord[3];
        int tune[6];
    };
    constexpr Phrase Phrases[] = {
        {{-12, -5, 4}, {7, Rest, 12, 16, Rest, Rest}},
        {{-15, -8, 0}, {Rest, 14, 12, 9, Rest, Rest}},
        {{-19, -7, -3}, {9, Rest, 12, 7, Rest, 4}},
        {{-17, -5, 2}, {2, Rest, Rest, 7, Rest, Rest}},
        {{-12, -5, 4}, {16, Rest, 19, 16, 14, Rest}},
        {{-20, -8, -1}, {Rest, 7, 11, 16, Rest, Rest}},
        {{-19, -7, -3}, {12, Rest, 9, 12, Rest, 14}},
        {{-17, -5, -1}, {7, Rest, Rest, Rest, Rest, Rest}},
    };

    Track track(Bar * std::size(Phrases));
    double at = 0;
    for (const Phrase& phrase : Phrases) {
        track.Wash(at, 1.2 * Bar, 0.05, 0.7);
        for (const int note : phrase.chord)
            track.Swell(at, note, 1.5 * Bar, 0.022);
        // Beats are 0.75 s apart and start 2 s into the phrase. The last falls at 5.75 s and rings
        // on into the next phrase.
        for (int beat = 0; beat < 6; ++beat) {
            if (phrase.tune[beat] != Rest)
                track.Strike(at + 2 + beat * Bar / 8, phrase.tune[beat], 3, 0.05);
        }
        at += Bar;
    }
    return track;
}

Track Arpeggio(std::initializer_list<int> notes, double step)
{
    constexpr double Ring = 0.9;
    // One step longer than the last note needs, so nothing wraps around to the start: four notes
    // at 0.11 s take 1.34 s.
    Track track(step * notes.size() + Ring);
    double at = 0;
    for (const int note : notes)
        track.Strike(std::exchange(at, at + step), note, Ring, 0.2);
    return track;
}

} // namespace

int main(int argc, char** argv)
{
    const std::pair<QString, Track> sounds[] = {
        {"press", Track(0.1).Strike(0, 19, 0.08, 0.14)},
        {"place", Track(0.3).Strike(0, -5, 0.2, 0.35).Strike(0.04, 7, 0.25, 0.18)},
        {"demolish", Track(0.7).Wash(0, 0.7, 1.1, 0.35).Strike(0, -17, 0.5, 0.35)},
        {"round", Arpeggio({7, 12}, 0.14)},
        {"stars", Arpeggio({12, 16, 19, 24}, 0.11)},
        {"music", Music()},
    };
    constexpr const char* Usage = "usage: make_sounds FOLDER, which must be writable\n";
    const std::string_view word = argc == 2 ? argv[1] : "";
    if (word == "--help" || word == "-h") {
        std::fputs(Usage, stdout);
        return EXIT_SUCCESS;
    }
    // A word that starts with a dash is an option not known here, not a folder to fill.
    const bool named = argc == 2 && !word.starts_with('-');
    const QDir folder(named ? QFile::decodeName(argv[1]) : QString());
    const auto save = [&](const auto& sound) { return sound.second.Save(folder.filePath(sound.first + ".wav")); };
    // The order matters: no folder is made unless one was named, and saving stops at the first
    // file that fails.
    if (named && folder.mkpath(".") && std::ranges::all_of(sounds, save))
        return EXIT_SUCCESS;
    std::fputs(Usage, stderr);
    return EXIT_FAILURE;
}
