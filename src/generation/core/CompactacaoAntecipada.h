#pragma once
// Deflates the files of a run while the run goes on. A worker thread per file packs the file's bytes,
// as the writer hands them to the system, into an archive of one entry of its own (the deflate on
// several threads the run's archive gives every file, DeflateParalelo.h); the run's archive then copies
// each entry compressed as it is, instead of deflating every file again at the end. The writer never waits for the worker: the last blocks it
// handed over are kept in a small queue, and a worker that fell behind them reads the bytes it still
// lacks from the file itself. A file whose entry is not whole (failed, cancelled, written again since,
// or whose size differs from the bytes deflated) is deflated at the end as before, so the archive is
// the same byte for byte either way.
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

class TEntradaAntecipada;

class TCompactacaoAntecipada {
public:
    TCompactacaoAntecipada();
    // Stops every worker still running and removes the entries.
    ~TCompactacaoAntecipada();
    TCompactacaoAntecipada(const TCompactacaoAntecipada &) = delete;
    TCompactacaoAntecipada &operator=(const TCompactacaoAntecipada &) = delete;

    // A file starts being written to `caminhoGravado`, already created, and will stand at
    // `caminhoFinal` when whole (the same path when it is written in place). An entry of the same final
    // path started before is dropped.
    void Inicia(const QString &caminhoFinal, const QString &caminhoGravado);
    // The next bytes of the file being written, once the system took them. Never waits.
    void Bloco(const char *dados, qsizetype tamanho);
    // The file being written is whole and in place (`inteiro`), or was discarded.
    void Conclui(bool inteiro);

    // The one-entry archive of `caminho` once its worker is done (waiting for it while it runs), with
    // the number of bytes it holds; empty when the file has no whole entry.
    QString Entrada(const QString &caminho, qint64 &bytes);

    // Tests: a worker reads its file's next bytes only while `podeLer(bytes it read so far)` holds, asked
    // again whenever the writer hands over a block and on `Reavalia`; a discarded entry's worker stops
    // all the same.
    void DefineLeitura(std::function<bool(qint64 lidos)> podeLer);
    void Reavalia();

private:
    void Descarta(TEntradaAntecipada &e);

    QTemporaryDir m_pasta;
    int m_numero = 0;
    std::map<QString, std::unique_ptr<TEntradaAntecipada>> m_entradas;
    TEntradaAntecipada *m_atual = nullptr;
    std::function<bool(qint64)> m_podeLer;
};
