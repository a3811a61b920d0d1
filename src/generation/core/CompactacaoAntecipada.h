#pragma once
// Deflates the files of a run while the run goes on. Each block of a file, as the writer hands it to
// the system, is also queued for a worker thread that packs it into an archive of one entry of its own
// (the same deflate, level 9, as the run's archive); the run's archive then copies each entry
// compressed as it is, instead of deflating every file again at the end. A file whose entry is not
// whole (failed, cancelled, written again since, or whose size differs from the bytes deflated) is
// deflated at the end as before, so the archive is the same byte for byte either way.
#include <QString>
#include <QTemporaryDir>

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

    // A file starts being written to `caminhoFinal` (where it will stand when whole). An entry of the
    // same path started before is dropped.
    void Inicia(const QString &caminhoFinal);
    // The next bytes of the file being written. Waits when the worker is far behind, so the queue stays
    // small.
    void Bloco(const char *dados, qsizetype tamanho);
    // The file being written is whole and in place (`inteiro`), or was discarded.
    void Conclui(bool inteiro);

    // The one-entry archive of `caminho` once its worker is done, with the number of bytes it holds;
    // empty when the file has no whole entry.
    QString Entrada(const QString &caminho, qint64 &bytes);

private:
    void Descarta(TEntradaAntecipada &e);

    QTemporaryDir m_pasta;
    int m_numero = 0;
    std::map<QString, std::unique_ptr<TEntradaAntecipada>> m_entradas;
    TEntradaAntecipada *m_atual = nullptr;
};
