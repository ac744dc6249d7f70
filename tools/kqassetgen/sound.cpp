// Synthesised sounds: stones and pieces on wood, clock ticks, chimes and alerts.
// (The spoken counts are made once by tools/sounds/speak.sh and kept in assets/sounds/.)
#include "gen.h"

#include <QtMath>
#include <algorithm>

namespace gen {

namespace {

// Samples per second. It turns seconds into buffer positions and is also passed to encodeWav, so
// both uses have to share this one value.
constexpr int kRate = 22050;

// A sound being built up as samples in double precision. knock() and tone() add to what is already
// there, so calls may overlap in time. wav() then scales the loudest sample to a fixed level, so a
// gain only weighs the parts of one track against each other.
class Track
{
public:
    // The length is fixed here: knock() and tone() stop at the end of the buffer instead of
    // growing it.
    explicit Track(double seconds) : m_s(size_t(seconds * kRate), 0.0) {}

    // A knock on wood: a noise burst through a few decaying resonances.
    void knock(double at, double pitch, double gain, double decay, uint32_t seed)
    {
        Rng r(seed);
        const double modes[3] = {1.0, 2.32, 4.1};
        const size_t start = size_t(at * kRate);
        for (size_t i = start; i < m_s.size(); ++i) {
            const double t = double(i - start) / kRate;
            double v = 0;
            // Mode m starts at 1 / (1 + m) of the strength and dies (1 + m) times as fast, so the
            // upper partials colour the impact and the base pitch rings on.
            for (int m = 0; m < 3; ++m)
                v += std::sin(2 * M_PI * pitch * modes[m] * t) * std::exp(-t * decay * (1 + m)) / (1 + m);
            if (t < 0.004)
                v += (r.unit() * 2 - 1) * (1 - t / 0.004) * 1.5;
            m_s[i] += gain * v;
            // After 8 / decay seconds even the slowest mode is down to e^-8, about 0.0003. With a
            // decay of 38 that is 0.21 s.
            if (t > 8.0 / decay)
                break;
        }
    }

    // A bell-like tone with a soft attack.
    void tone(double at, double freq, double length, double gain)
    {
        const size_t start = size_t(at * kRate), end = std::min(m_s.size(), size_t((at + length) * kRate));
        for (size_t i = start; i < end; ++i) {
            const double t = double(i - start) / kRate;
            // The gain climbs from 0 over 10 ms, which avoids a click at the start, and has fallen
            // to e^-4, about 2 %, where the tone is cut off.
            const double env = std::min(1.0, t / 0.01) * std::exp(-t * 4.0 / length);
            m_s[i] += gain * env *
                      (std::sin(2 * M_PI * freq * t) + 0.3 * std::sin(4 * M_PI * freq * t) +
                       0.12 * std::sin(6 * M_PI * freq * t));
        }
    }

    QByteArray wav() const
    {
        // The tiny starting value keeps the division below defined for a silent track.
        double peak = 1e-9;
        for (double v : m_s)
            peak = std::max(peak, std::abs(v));
        const double scale = 0.85 * 32767 / peak;
        std::vector<int16_t> out(m_s.size());
        for (size_t i = 0; i < m_s.size(); ++i) {
            double v = m_s[i] * scale;
            const double fade = std::min(1.0, double(m_s.size() - i) / (0.01 * kRate)); // no click at the end
            out[i] = int16_t(std::clamp(v * fade, -32767.0, 32767.0));
        }
        return encodeWav(out, kRate);
    }

private:
    std::vector<double> m_s;
};

} // namespace

void makeSounds(Out& out)
{
    auto save = [&](const char* name, const Track& t) {
        out.bytes(QString::fromLatin1(name) + QStringLiteral(".wav"), t.wav());
    };
    {
        Track t(0.35);
        t.knock(0, 720, 1.0, 38, 1);
        save("go", t);
    }
    {
        Track t(0.6);
        t.tone(0, 660, 0.25, 0.6);
        t.tone(0.18, 523, 0.35, 0.6);
        save("pass", t);
    }
    {
        Track t(0.6);
        t.knock(0, 720, 1.0, 38, 2);
        t.knock(0.16, 1500, 0.45, 60, 3);
        t.knock(0.24, 1350, 0.35, 60, 4);
        save("eatone", t);
    }
    {
        Track t(0.9);
        t.knock(0, 720, 1.0, 38, 5);
        Rng r(6);
        // The random gap is multiplied by i, so the knocks scatter: the last one starts between
        // 0.46 and 0.70 s and may come before its predecessor. At decay 60 it is over 0.13 s
        // later, within the 0.9 s track.
        for (int i = 0; i < 9; ++i)
            t.knock(0.14 + i * r.range(0.04, 0.07), r.range(1200, 1800), r.range(0.25, 0.45), 60, 7 + i);
        save("eatmore", t);
    }
    {
        Track t(0.9);
        t.tone(0, 880, 0.4, 0.6);
        t.tone(0.22, 660, 0.6, 0.6);
        save("req", t);
    }
    {
        Track t(0.9);
        t.tone(0, 784, 0.4, 0.6);
        t.tone(0.22, 587, 0.6, 0.6);
        save("ccreq", t);
    }
    {
        Track t(0.9);
        t.tone(0, 988, 0.4, 0.6);
        t.tone(0.22, 740, 0.6, 0.6);
        save("icreq", t);
    }
    {
        Track t(1.1);
        t.tone(0, 523, 0.5, 0.5);
        t.tone(0.15, 659, 0.5, 0.5);
        t.tone(0.3, 784, 0.7, 0.6);
        save("gmbegin", t);
    }
    {
        Track t(1.0);
        // Starts at 0, 0.22 and 0.44 s with 0.2 s tones leave 20 ms of silence between the beeps.
        for (int i = 0; i < 3; ++i)
            t.tone(i * 0.22, 1046, 0.2, 0.6);
        save("qzy", t);
    }
    {
        Track t(0.25);
        t.knock(0, 2400, 0.8, 120, 31);
        save("cspf", t);
    }
    {
        Track t(0.3);
        t.knock(0, 520, 0.9, 45, 41);
        save("cc_sel", t);
    }
    {
        Track t(0.4);
        t.knock(0, 430, 1.0, 34, 42);
        save("cc_go", t);
    }
    {
        Track t(0.55);
        t.knock(0, 430, 1.0, 34, 43);
        t.knock(0.09, 470, 0.9, 34, 44);
        save("cc_eat", t);
    }
    {
        Track t(0.3);
        t.knock(0, 900, 0.8, 60, 51);
        save("ic_sel", t);
    }
    {
        Track t(0.35);
        t.knock(0, 640, 1.0, 48, 52);
        save("ic_go", t);
    }
    {
        Track t(0.5);
        t.knock(0, 640, 1.0, 48, 53);
        t.knock(0.08, 700, 0.8, 48, 54);
        save("ic_eat", t);
    }
    {
        Track t(0.8);
        t.tone(0, 1175, 0.3, 0.5);
        t.tone(0.16, 1568, 0.5, 0.5);
        save("attention", t);
    }
}

} // namespace gen
