#pragma once
// Shared texts of a fetched column, for both back ends.
#include <QString>

#include <cstring>
#include <vector>

// Hands out one shared QString for texts a column repeats (codes, flags, names of units), so a large
// result keeps one copy of each instead of one per row. Small results never build the table, and a
// column whose texts rarely repeat stops using it after a window of lookups. `C` is the code unit the
// back end hands the text in: UTF-8 bytes (char) or UTF-16 (char16_t).
template <class C> class TTextPool {
public:
    // The shared text equal to data[0..len), made by `make` when it is not in the table (or when the
    // table is not used).
    template <class Make> QString Get(const C *data, qsizetype len, Make &&make) {
        if (m_off || len > kMaxLen)
            return make();
        if (m_last && Same(*m_last, data, len)) {
            ++m_hits;
            return Counted(m_last->text);
        }
        if (m_entries.empty()) {
            if (++m_warmup <= kWarmupRows)
                return make();
            m_entries.resize(kEntries);
        }
        Entry &e = m_entries[Hash(data, len) & (kEntries - 1)];
        if (Same(e, data, len)) {
            ++m_hits;
        } else {
            e.len = quint8(len + 1);
            std::memcpy(e.raw, data, size_t(len) * sizeof(C));
            e.text = make();
        }
        m_last = &e;
        return Counted(e.text);
    }

    // UTF-8 bytes.
    QString Get(const char *data, qsizetype len) requires(sizeof(C) == 1) {
        return Get(data, len, [&] { return QString::fromUtf8(data, len); });
    }

    // A text the back end already made: the shared copy, or the text itself.
    QString Share(QString &&text) requires(sizeof(C) == 2) {
        return Get(reinterpret_cast<const C *>(text.utf16()), text.size(), [&] { return std::move(text); });
    }

private:
    static constexpr qsizetype kMaxLen = 22; // codes, flags, short names
    static constexpr int kWarmupRows = 256;
    static constexpr size_t kEntries = 4096; // a power of two
    static constexpr int kWindow = 4096;
    struct Entry {
        quint8 len = 0; // text length + 1; 0 while unused
        C raw[kMaxLen + 1];
        QString text;
    };

    static bool Same(const Entry &e, const C *data, qsizetype len) {
        return e.len == len + 1 && std::memcmp(e.raw, data, size_t(len) * sizeof(C)) == 0;
    }

    static quint32 Hash(const C *data, qsizetype len) {
        quint32 h = 2166136261u; // FNV-1a
        for (qsizetype i = 0; i < len; ++i)
            h = (h ^ quint32(data[i])) * 16777619u;
        return h ^ (h >> 15);
    }

    // Counts the lookup; a column whose texts rarely repeat gives the table up.
    QString Counted(const QString &text) {
        QString out = text;
        if (++m_lookups == kWindow) {
            if (m_hits * 4 < m_lookups) {
                m_off = true;
                m_last = nullptr;
                std::vector<Entry>().swap(m_entries);
            }
            m_lookups = m_hits = 0;
        }
        return out;
    }

    std::vector<Entry> m_entries;
    Entry *m_last = nullptr; // the entry of the previous row's text
    int m_warmup = 0;
    int m_lookups = 0;
    int m_hits = 0;
    bool m_off = false;
};
