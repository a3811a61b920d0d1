#pragma once
// Measures the benchmark programs share: each side's own peak memory and the median of a run's rounds.
#include <QFile>

#include <algorithm>
#include <vector>

namespace bench {

// A field of /proc/self/status, in KiB.
inline long StatusKb(const char *field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLong();
    return 0;
}

inline long &InicioKb() {
    static long kb = 0;
    return kb;
}

// The process's peak resident memory (KiB) since the last ZeraPico.
inline long PicoKb() {
    return StatusKb("VmHWM:");
}

// What a side itself added at its peak: the peak since the last ZeraPico less the memory in use then
// (the engine's cache and whatever earlier sides left to the allocator).
inline long PicoProprioKb() {
    return std::max(0L, PicoKb() - InicioKb());
}

// Starts a new peak from the memory in use now, so each side of a comparison reports its own.
inline void ZeraPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    f.close();
    InicioKb() = StatusKb("VmRSS:");
}

inline double Mediana(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench
