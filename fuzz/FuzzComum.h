#pragma once
// Shared pieces of the fuzz targets: a core application for the Qt classes, the input split into a
// few selector bytes and a text, and a stop that the fuzzer reports as a finding.
#include "platform/Errors.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: printed and aborted, so the fuzzer keeps the input.
#define FUZZ_EXIGE(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "fuzz: falhou %s (%s:%d)\n", #cond, __FILE__, __LINE__);                    \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// Reads the input front to back: selector bytes first, then the rest as bytes or text.
class TEntradaFuzz {
public:
    TEntradaFuzz(const uint8_t *data, size_t size)
        : m_dados(reinterpret_cast<const char *>(data), qsizetype(size)) {}
    // The next byte, 0 once the input is used up.
    uint8_t Byte() { return m_pos < m_dados.size() ? uint8_t(m_dados[m_pos++]) : 0; }
    QByteArray Resto() const { return m_dados.mid(m_pos); }
    // The rest as UTF-8 (invalid sequences become replacement characters, as a reader would see them).
    QString TextoResto() const { return QString::fromUtf8(Resto()); }

private:
    QByteArray m_dados;
    qsizetype m_pos = 0;
};
