// Seeded mutation of the program's data files: damaged copies made from a
// good file, the same from run to run for a seed, so that a case that
// fails can be made again by its number.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

namespace uvo::test {

// The cases of a reader, scaled by UVO_MUTATION_SCALE (a factor, for longer
// runs by hand); the seed is the reader's own plus UVO_MUTATION_SEED.
inline int MutationCases(int base)
{
    const double scale = qEnvironmentVariableIsSet("UVO_MUTATION_SCALE")
                             ? qEnvironmentVariable("UVO_MUTATION_SCALE").toDouble()
                             : 1.0;
    return std::max(1, int(base * (scale > 0 ? scale : 1.0)));
}
inline std::uint32_t MutationSeed(std::uint32_t base)
{
    return base + std::uint32_t(qEnvironmentVariableIntValue("UVO_MUTATION_SEED"));
}

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }

    // Values at the edges of the conversions and of the formats.
    QByteArray edgeValue()
    {
        static const char* const values[] = {
            "0", "-1", "1", "3", "12", "13", "33", "34", "37", "38", "40", "41", "99", "255", "256",
            "32767", "32768", "-32768", "-32769", "65536", "2147483647", "2147483648", "-2147483649",
            "9223372036854775807", "9223372036854775808", "-9223372036854775809", "1e38", "3.4e39",
            "-3.4e39", "1e308", "1e400", "-1e400", "inf", "-inf", "nan", "NaN", "Infinity", "0.5", "2.5",
            "-0.5", "1,5", "1.5e", "&HFFFF", "&H7FFFFFFFFFFFFFFFFFFFF", "", " ", "abc", "True", "False",
            "polyend", "EOF", "<end>", "end", "move files", "[cube]", "<data>", "<textures>", "%1", "\t",
        };
        const int n = int(sizeof values / sizeof values[0]);
        QByteArray v = values[below(n)];
        if (chance(10)) v = QByteArray(1 + below(3000), "x9 .-"[below(5)]);
        return v;
    }

    QByteArray randomBytes(int n)
    {
        QByteArray b(n, '\0');
        for (char& c : b) c = char(below(256));
        return b;
    }

    // A few damages to a text of lines: lines dropped, repeated, swapped,
    // replaced by edge values or by very long ones, characters changed,
    // the end cut, line ends mixed.
    // `longest` bounds the very long lines put in.
    QByteArray lines(const QByteArray& text, int maxSteps = 3, int longest = 5000)
    {
        QList<QByteArray> l = text.split('\n');
        const int steps = 1 + below(maxSteps);
        for (int s = 0; s < steps; ++s) {
            const int at = below(int(l.size()) + 1);
            switch (below(10)) {
            case 0: if (!l.isEmpty()) l.removeAt(std::min<int>(at, int(l.size()) - 1)); break;
            case 1: if (!l.isEmpty()) { const auto x = l.value(at); for (int k = below(50); k >= 0; --k) l.insert(at, x); } break;
            case 2: if (l.size() > 1) l.swapItemsAt(below(int(l.size())), below(int(l.size()))); break;
            case 3: l.insert(at, edgeValue() + "\r"); break;
            case 4: if (!l.isEmpty()) l[std::min<int>(at, int(l.size()) - 1)] = edgeValue() + "\r"; break;
            case 5: l.insert(at, QByteArray(100 + below(longest), "ab :"[below(4)])); break;
            case 6: if (!l.isEmpty()) { auto& x = l[std::min<int>(at, int(l.size()) - 1)]; if (!x.isEmpty()) x[below(int(x.size()))] = char(below(256)); } break;
            case 7: if (l.size() > 1) l = l.mid(0, std::max(1, at)); break;
            case 8: if (!l.isEmpty()) { auto& x = l[std::min<int>(at, int(l.size()) - 1)]; x = x.left(below(int(x.size()) + 1)); } break;
            default: l.insert(at, randomBytes(below(40))); break;
            }
        }
        QByteArray out = l.join('\n');
        if (chance(5)) out.replace("\r\n", "\n");
        if (chance(5)) out.replace('\n', '\r');
        return out;
    }

    // A few damages to a file of fixed records: values and keys replaced,
    // records repeated, dropped or swapped, bytes changed, the end cut.
    QByteArray records(const QByteArray& data, int size, int keyLength, const QList<QByteArray>& keys,
                       int maxSteps = 3)
    {
        QByteArray d = data;
        const int steps = 1 + below(maxSteps);
        for (int s = 0; s < steps; ++s) {
            const int count = int(d.size()) / size;
            if (count == 0) break;
            const int r = below(count);
            const qsizetype at = qsizetype(r) * size;
            switch (below(9)) {
            case 0:
            case 1: d.replace(at + keyLength, size - keyLength, edgeValue().leftJustified(size - keyLength, ' ', true)); break;
            case 2: d.replace(at, keyLength, keys[below(int(keys.size()))].leftJustified(keyLength, ' ', true)); break;
            case 3: { const QByteArray rec = d.mid(at, size); for (int k = below(200); k >= 0; --k) d.insert(at, rec); } break;
            case 4: d.remove(at, qsizetype(size) * (1 + below(5))); break;
            case 5: { const qsizetype b = qsizetype(below(count)) * size; const QByteArray x = d.mid(at, size), y = d.mid(b, size); d.replace(at, size, y); d.replace(b, size, x); } break;
            case 6: d[at + below(size)] = char(below(256)); break;
            case 7: d.truncate(at + below(size)); break;
            default: d.insert(at, randomBytes(size)); break;
            }
        }
        return d;
    }

private:
    std::mt19937 rng_;
};

// Stops the test program with the case's number when a case runs longer
// than the limit: a hang is a failure too.
class HangWatch {
public:
    HangWatch(const char* reader, std::chrono::seconds limit) : reader_(reader), limit_(limit)
    {
        thread_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_);
            int seen = -1;
            auto since = std::chrono::steady_clock::now();
            while (!done_) {
                cv_.wait_for(lock, std::chrono::milliseconds(200));
                const int now = case_.load();
                if (now != seen) {
                    seen = now;
                    since = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - since > limit_) {
                    std::fprintf(stderr, "%s: case %d hangs\n", reader_, now);
                    std::abort();
                }
            }
        });
    }
    ~HangWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    void at(int c) { case_.store(c); }

private:
    const char* reader_;
    std::chrono::seconds limit_;
    std::atomic<int> case_{0};
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace uvo::test
