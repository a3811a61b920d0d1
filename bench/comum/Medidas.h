#pragma once
// Measures the benchmark programs share: each side's own peak memory and the median of a run's rounds.
#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>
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

// The process's resident memory now (KiB), from /proc/self/statm (cheap enough to read often).
inline long ResidenteKb() {
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    long total = 0, residente = 0;
    const int lidos = std::fscanf(f, "%ld %ld", &total, &residente);
    std::fclose(f);
    return lidos == 2 ? residente * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Where the resident memory was at the process's highest while this object lived: a thread reads the
// resident size every 20 ms and, each time it passes the highest seen by 1 MiB or more, where it is by
// /proc/self/smaps (so a peak that stacks on memory left by earlier work shows which kind grew).
class TResidenteNoPico {
public:
    TResidenteNoPico()
        : m_thread([this] {
              long maior = 0;
              std::unique_lock<std::mutex> l(m_lock);
              while (!m_parar) {
                  l.unlock();
                  const long kb = ResidenteKb();
                  if (kb >= maior + 1024) {
                      const TResidente r = Residente();
                      maior = kb;
                      l.lock();
                      m_pico = r;
                  } else {
                      l.lock();
                  }
                  m_cv.wait_for(l, std::chrono::milliseconds(20), [this] { return m_parar; });
              }
          }) {}
    ~TResidenteNoPico() { Para(); }
    // Stops the sampling; what it saw stays.
    TResidente Para() {
        {
            std::lock_guard<std::mutex> l(m_lock);
            m_parar = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_pico;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_parar = false;
    TResidente m_pico;
    std::thread m_thread;
};

inline double Mediana(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench
