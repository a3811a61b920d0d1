#include "generation/core/CompactacaoAntecipada.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// Blocks of a file kept for its worker (64 KiB each: 2 MiB at most per file); the writer's bytes past
// them are read from the file.
constexpr size_t kBlocosNaFila = 32;
} // namespace

// A block the writer handed to the system, from byte `Inicio` of the file.
struct TBlocoNaFila {
    qint64 Inicio = 0;
    std::vector<char> Dados;
    qint64 Fim() const { return Inicio + qint64(Dados.size()); }
};

class TEntradaAntecipada {
public:
    QString Arquivo; // the one-entry archive
    int Fonte = -1;  // the file being written, open for reading
    std::function<bool(qint64)> PodeLer; // tests: holds the worker back
    std::mutex Trava;
    std::condition_variable Mudou;
    std::deque<TBlocoNaFila> Fila; // by position in the file
    qint64 Escritos = 0;           // bytes the system took
    qint64 Lidos = 0;              // bytes handed to the deflate (the worker's alone)
    bool Fim = false;              // every byte was handed to the system
    bool Abandonada = false;       // discarded: the worker stops
    bool Falhou = false;           // the worker could not pack the entry
    bool Pronta = false;           // the worker is done and the entry is whole
    std::thread Trabalho;

    ~TEntradaAntecipada() {
        if (Fonte >= 0)
            ::close(Fonte);
    }

    void Empacota() {
        int codigo = 0;
        zip_t *za = zip_open(QFile::encodeName(Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
        bool ok = za != nullptr;
        if (ok) {
            zip_source_t *src = zip_source_function(za, &TEntradaAntecipada::Origem, this);
            zip_int64_t idx = src ? zip_file_add(za, "a", src, ZIP_FL_ENC_UTF_8) : -1;
            if (src && idx < 0)
                zip_source_free(src);
            ok = idx >= 0 && zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 9) == 0 &&
                 zip_close(za) == 0;
            if (!ok)
                zip_discard(za);
        }
        ::close(Fonte);
        Fonte = -1;
        std::lock_guard<std::mutex> l(Trava);
        // whole only when every byte the system took went into it
        Falhou = !ok || Abandonada || !Fim || Lidos != Escritos;
        Pronta = !Falhou;
        Fila.clear();
        Mudou.notify_all();
    }

private:
    zip_error_t m_erro{};

    // The file's bytes as the writer hands them over: a source that waits for the writer.
    static zip_int64_t Origem(void *estado, void *dados, zip_uint64_t tamanho, zip_source_cmd_t comando) {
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

    // The next bytes from `Lidos` on: from the queue when it holds them, else from the file up to the
    // queue's first block (or all the system took); waits when the worker has every byte written so far.
    zip_int64_t Le(char *dados, zip_uint64_t tamanho) {
        std::unique_lock<std::mutex> l(Trava);
        for (;;) {
            if (Abandonada) {
                zip_error_set(&m_erro, ZIP_ER_CANCELLED, 0);
                return -1;
            }
            if (PodeLer && !PodeLer(Lidos)) {
                Mudou.wait(l);
                continue;
            }
            while (!Fila.empty() && Fila.front().Fim() <= Lidos)
                Fila.pop_front();
            if (!Fila.empty() && Fila.front().Inicio <= Lidos) {
                const TBlocoNaFila &b = Fila.front();
                const size_t n = std::min<size_t>(tamanho, size_t(b.Fim() - Lidos));
                std::memcpy(dados, b.Dados.data() + (Lidos - b.Inicio), n);
                Lidos += qint64(n);
                return zip_int64_t(n);
            }
            if (Lidos < Escritos) {
                const qint64 ate = Fila.empty() ? Escritos : Fila.front().Inicio;
                const size_t n = std::min<size_t>(tamanho, size_t(ate - Lidos));
                l.unlock();
                return DoArquivo(dados, n);
            }
            if (Fim)
                return 0; // the end of the file
            Mudou.wait(l);
        }
    }

    // Bytes the system already took, read back from the file (only the worker moves `Lidos`).
    zip_int64_t DoArquivo(char *dados, size_t n) {
        ssize_t r;
        do
            r = ::pread(Fonte, dados, n, off_t(Lidos));
        while (r < 0 && errno == EINTR);
        if (r <= 0) {
            // a file shorter than what was written to it is not the file the writer wrote
            zip_error_set(&m_erro, ZIP_ER_READ, r < 0 ? errno : EIO);
            return -1;
        }
        std::lock_guard<std::mutex> l(Trava);
        Lidos += r;
        return zip_int64_t(r);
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

void TCompactacaoAntecipada::Inicia(const QString &caminhoFinal, const QString &caminhoGravado) {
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
    // opened now, while it stands under the name it is written to: the worker reads it by this
    // descriptor whatever it is renamed to
    e->Fonte = ::open(QFile::encodeName(caminhoGravado).constData(), O_RDONLY | O_CLOEXEC);
    if (e->Fonte < 0)
        return; // the file is deflated at the end
    e->Arquivo = m_pasta.filePath(QStringLiteral("%1.zip").arg(++m_numero));
    e->PodeLer = m_podeLer;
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
    std::lock_guard<std::mutex> l(e.Trava);
    if (e.Falhou || e.Abandonada)
        return;
    // kept while the queue has room; past it, the worker reads these bytes from the file
    if (e.Fila.size() < kBlocosNaFila)
        e.Fila.push_back({e.Escritos, std::vector<char>(dados, dados + tamanho)});
    e.Escritos += tamanho;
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
    bytes = e.Escritos;
    return e.Arquivo;
}

void TCompactacaoAntecipada::DefineLeitura(std::function<bool(qint64)> podeLer) {
    m_podeLer = std::move(podeLer);
}

void TCompactacaoAntecipada::Reavalia() {
    for (auto &par : m_entradas) {
        std::lock_guard<std::mutex> l(par.second->Trava);
        par.second->Mudou.notify_all();
    }
}
