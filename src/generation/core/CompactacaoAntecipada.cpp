#include "generation/core/CompactacaoAntecipada.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// Blocks of a file waiting for its worker (64 KiB each: 2 MiB at most per file).
constexpr size_t kBlocosNaFila = 32;
} // namespace

class TEntradaAntecipada {
public:
    QString Arquivo; // the one-entry archive
    std::mutex Trava;
    std::condition_variable Mudou;
    std::deque<std::vector<char>> Fila;
    std::vector<char> Atual;
    size_t Posicao = 0;
    bool Fim = false;       // every block was queued
    bool Abandonada = false; // discarded: the worker stops
    bool Falhou = false;     // the worker could not pack the entry
    bool Pronta = false;     // the worker is done and the entry is whole
    qint64 Bytes = 0;        // bytes queued
    std::thread Trabalho;

    void Empacota() {
        int codigo = 0;
        zip_t *za = zip_open(QFile::encodeName(Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
        bool ok = za != nullptr;
        if (ok) {
            zip_source_t *src = zip_source_function(za, &TEntradaAntecipada::Fonte, this);
            zip_int64_t idx = src ? zip_file_add(za, "a", src, ZIP_FL_ENC_UTF_8) : -1;
            if (src && idx < 0)
                zip_source_free(src);
            ok = idx >= 0 && zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 9) == 0 &&
                 zip_close(za) == 0;
            if (!ok)
                zip_discard(za);
        }
        std::lock_guard<std::mutex> l(Trava);
        Falhou = !ok || Abandonada;
        Pronta = !Falhou;
        Mudou.notify_all();
    }

private:
    zip_error_t m_erro{};

    // The file's bytes as they are queued: a source that waits for the writer.
    static zip_int64_t Fonte(void *estado, void *dados, zip_uint64_t tamanho, zip_source_cmd_t comando) {
        auto *e = static_cast<TEntradaAntecipada *>(estado);
        switch (comando) {
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_READ:
            return e->Le(static_cast<char *>(dados), tamanho);
        case ZIP_SOURCE_STAT: {
            auto *st = ZIP_SOURCE_GET_ARGS(zip_stat_t, dados, tamanho, &e->m_erro);
            if (!st)
                return -1;
            zip_stat_init(st);
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&e->m_erro, dados, tamanho);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&e->m_erro, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    zip_int64_t Le(char *dados, zip_uint64_t tamanho) {
        std::unique_lock<std::mutex> l(Trava);
        while (Posicao >= Atual.size()) {
            Mudou.wait(l, [this] { return !Fila.empty() || Fim || Abandonada; });
            if (Abandonada) {
                zip_error_set(&m_erro, ZIP_ER_CANCELLED, 0);
                return -1;
            }
            if (Fila.empty())
                return 0; // the end of the file
            Atual = std::move(Fila.front());
            Fila.pop_front();
            Posicao = 0;
            Mudou.notify_all();
        }
        const size_t n = std::min<size_t>(tamanho, Atual.size() - Posicao);
        std::memcpy(dados, Atual.data() + Posicao, n);
        Posicao += n;
        return zip_int64_t(n);
    }
};

TCompactacaoAntecipada::TCompactacaoAntecipada() = default;

TCompactacaoAntecipada::~TCompactacaoAntecipada() {
    for (auto &par : m_entradas)
        Descarta(*par.second);
}

void TCompactacaoAntecipada::Descarta(TEntradaAntecipada &e) {
    {
        std::lock_guard<std::mutex> l(e.Trava);
        e.Abandonada = true;
        e.Mudou.notify_all();
    }
    if (e.Trabalho.joinable())
        e.Trabalho.join();
    QFile::remove(e.Arquivo);
}

void TCompactacaoAntecipada::Inicia(const QString &caminhoFinal) {
    if (m_atual)
        Conclui(false);
    auto it = m_entradas.find(caminhoFinal);
    if (it != m_entradas.end()) {
        Descarta(*it->second);
        m_entradas.erase(it);
    }
    if (!m_pasta.isValid())
        return;
    auto e = std::make_unique<TEntradaAntecipada>();
    e->Arquivo = m_pasta.filePath(QStringLiteral("%1.zip").arg(++m_numero));
    TEntradaAntecipada *p = e.get();
    try {
        p->Trabalho = std::thread([p] { p->Empacota(); });
    } catch (const std::system_error &) {
        return; // no thread: the file is deflated at the end
    }
    m_atual = p;
    m_entradas.emplace(caminhoFinal, std::move(e));
}

void TCompactacaoAntecipada::Bloco(const char *dados, qsizetype tamanho) {
    if (!m_atual || tamanho <= 0)
        return;
    TEntradaAntecipada &e = *m_atual;
    std::unique_lock<std::mutex> l(e.Trava);
    e.Mudou.wait(l, [&e] { return e.Fila.size() < kBlocosNaFila || e.Falhou || e.Abandonada; });
    if (e.Falhou || e.Abandonada)
        return;
    e.Fila.emplace_back(dados, dados + tamanho);
    e.Bytes += tamanho;
    e.Mudou.notify_all();
}

void TCompactacaoAntecipada::Conclui(bool inteiro) {
    if (!m_atual)
        return;
    TEntradaAntecipada &e = *m_atual;
    m_atual = nullptr;
    if (!inteiro) {
        Descarta(e);
        return;
    }
    std::lock_guard<std::mutex> l(e.Trava);
    e.Fim = true;
    e.Mudou.notify_all();
}

QString TCompactacaoAntecipada::Entrada(const QString &caminho, qint64 &bytes) {
    auto it = m_entradas.find(caminho);
    if (it == m_entradas.end() || it->second.get() == m_atual)
        return QString();
    TEntradaAntecipada &e = *it->second;
    if (e.Trabalho.joinable())
        e.Trabalho.join();
    if (!e.Pronta)
        return QString();
    bytes = e.Bytes;
    return e.Arquivo;
}
