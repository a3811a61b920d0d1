#pragma once
// One archive entry deflated on several threads. The bytes are cut into blocks of 1 MiB; each block is
// deflated at level 9 with the 32 KiB before it as its dictionary and ends on a byte boundary (an empty
// stored block), so the blocks joined in order are one deflate stream that every reader takes, closed by
// an empty final block. What comes out depends only on the bytes, never on how the threads ran, so a
// file packed during the run and one packed at the end give the same entry. It is written as an archive
// of one entry, named "a", that the run's archive copies compressed as it is.
#include <QString>

#include <functional>

// Inputs of this size and more are left to the archive library: their entries may need the 64-bit
// records this writer does not write.
constexpr qint64 kLimiteEntradaParalela = 0xF0000000LL;

// Reads the entry's bytes with `le` (the number of bytes it put in the buffer, at most the size asked;
// 0 at the end; -1 on a failure) and writes the one-entry archive `arquivo`, with the count of bytes
// read in `bytes`. False, with no file left, when reading fails, the input reaches
// kLimiteEntradaParalela, or the archive cannot be written. `tarefas` threads deflate (0: one per
// processor the process may run on, at most 8); a file of one block is deflated on the calling thread.
bool GravaEntradaDeflacionada(const QString &arquivo, const std::function<qint64(char *, qint64)> &le,
                              qint64 *bytes = nullptr, int tarefas = 0);

// The threads a deflate takes when it is given none: one per processor the process may run on (its
// affinity, not every processor of the machine), from 1 to 8.
int TarefasDeDeflate();
