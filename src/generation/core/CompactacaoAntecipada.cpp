#include "generation/core/CompactacaoAntecipada.h"

#include "generation/core/DeflateParalelo.h"

#include <QFile>
#include <QFileInfo>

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
        const bool ok = GravaEntradaDeflacionada(Arquivo, [this](char *dados, qint64 tamanho) {
            return Le(dados, tamanho);
        });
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
    // The next bytes from `Lidos` on: from the queue when it holds them, else from the file up to the
    // queue's first block (or all the system took); waits when the worker has every byte written so far.
    qint64 Le(char *dados, qint64 tamanho) {
        std::unique_lock<std::mutex> l(Trava);
        for (;;) {
            if (Abandonada)
                return -1;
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
                return qint64(n);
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
    qint64 DoArquivo(char *dados, size_t n) {
        ssize_t r;
        do
            r = ::pread(Fonte, dados, n, off_t(Lidos));
        while (r < 0 && errno == EINTR);
        if (r <= 0)
            return -1; // a file shorter than what was written to it is not the file the writer wrote
        std::lock_guard<std::mutex> l(Trava);
        Lidos += r;
        return qint64(r);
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
