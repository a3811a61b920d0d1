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

// Where the resident memory is, by /proc/self/smaps: the C library's main heap, the anonymous maps of
// 64 MiB its other arenas reserve (one per thread that allocated), the other anonymous maps (the engine's
// page cache and pools among them) and the mapped files (the code).
struct TResidente {
    long HeapKb = 0, ArenasKb = 0, AnonimoKb = 0, ArquivosKb = 0;
};
inline TResidente Residente() {
    TResidente r;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    long *atual = nullptr;
    for (const QByteArray &linha : f.readAll().split('\n')) {
        const QList<QByteArray> c = linha.simplified().split(' ');
        if (c.size() >= 5 && c[0].contains('-') && !c[0].endsWith(':')) {
            const QList<QByteArray> ends = c[0].split('-');
            // an arena's heap starts at a multiple of its 64 MiB (its unused rest a map of no access)
            const bool alinhado = ends[0].toULongLong(nullptr, 16) % (64ull << 20) == 0;
            const QByteArray nome = c.size() >= 6 ? c[5] : QByteArray();
            if (nome == "[heap]")
                atual = &r.HeapKb;
            else if (nome.isEmpty())
                atual = alinhado ? &r.ArenasKb : &r.AnonimoKb;
            else
                atual = &r.ArquivosKb;
        } else if (atual && c.size() >= 2 && c[0] == "Rss:") {
            *atual += c[1].toLong();
        }
    }
    return r;
}

inline double Mediana(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench
