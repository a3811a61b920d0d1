#include "generation/core/DeflateParalelo.h"

#include <QFile>
#include <QThread>
#include <QtEndian>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr size_t kBloco = size_t(1) << 20;
constexpr size_t kJanela = 32768;

// Bytes of a block's buffers: made larger without being cleared, since every byte of them that is read
// was written first (the input as it is read, the output as it is deflated). A cleared buffer would
// touch every page of the output's room, which the deflate mostly leaves unwritten: about 1 MiB of
// memory per block in flight for nothing.
template <class T> struct TSemLimpar : std::allocator<T> {
    template <class U> struct rebind {
        using other = TSemLimpar<U>;
    };
    TSemLimpar() = default;
    template <class U> TSemLimpar(const TSemLimpar<U> &) noexcept {}
    template <class U> void construct(U *p) noexcept { ::new (static_cast<void *>(p)) U; }
    template <class U, class... A> void construct(U *p, A &&...a) {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
};
using TBytes = std::vector<unsigned char, TSemLimpar<unsigned char>>;

// A block of the input, deflated by whichever thread takes it.
struct TBloco {
    TBytes Entrada;
    std::vector<unsigned char> Dicionario; // the 32 KiB before the block; empty for the first
    TBytes Saida;
    uLong Crc = 0;
    bool Ok = false;
    bool Pronto = false;
};

// Raw deflate (no zlib header) at level 9, flushed to a byte boundary without ending the stream.
bool Deflaciona(TBloco &b) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    bool ok = b.Dicionario.empty() ||
              deflateSetDictionary(&z, b.Dicionario.data(), uInt(b.Dicionario.size())) == Z_OK;
    b.Saida.resize(deflateBound(&z, uLong(b.Entrada.size())) + 64);
    z.next_in = b.Entrada.data();
    z.avail_in = uInt(b.Entrada.size());
    z.next_out = b.Saida.data();
    z.avail_out = uInt(b.Saida.size());
    while (ok) {
        const int r = deflate(&z, Z_SYNC_FLUSH);
        if (r != Z_OK && r != Z_BUF_ERROR) {
            ok = false;
            break;
        }
        if (z.avail_in == 0 && z.avail_out > 0)
            break; // everything given and flushed
        const size_t usados = b.Saida.size() - z.avail_out;
        b.Saida.resize(b.Saida.size() * 2);
        z.next_out = b.Saida.data() + usados;
        z.avail_out = uInt(b.Saida.size() - usados);
    }
    b.Saida.resize(b.Saida.size() - z.avail_out);
    deflateEnd(&z);
    b.Crc = crc32(0, b.Entrada.data(), uInt(b.Entrada.size()));
    return ok;
}

// Threads that deflate the blocks handed to them, in any order.
class TEquipe {
public:
    // as many threads as the system gives, up to `n`; with none, each block is deflated as it is handed
    explicit TEquipe(int n) {
        try {
            for (int i = 0; i < n; ++i)
                m_threads.emplace_back([this] { Trabalha(); });
        } catch (const std::system_error &) {
        }
    }
    ~TEquipe() {
        {
            std::lock_guard<std::mutex> l(m_trava);
            m_fim = true;
        }
        m_tem.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }
    void Entrega(TBloco *b) {
        if (m_threads.empty()) {
            b->Ok = Deflaciona(*b);
            b->Pronto = true;
            return;
        }
        {
            std::lock_guard<std::mutex> l(m_trava);
            m_fila.push_back(b);
        }
        m_tem.notify_one();
    }
    void Espera(const TBloco &b) {
        std::unique_lock<std::mutex> l(m_trava);
        m_pronto.wait(l, [&] { return b.Pronto; });
    }

private:
    void Trabalha() {
        // below the thread that writes the files: the deflate takes the processors the run leaves idle
        ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
        for (;;) {
            TBloco *b = nullptr;
            {
                std::unique_lock<std::mutex> l(m_trava);
                m_tem.wait(l, [&] { return m_fim || !m_fila.empty(); });
                if (m_fila.empty())
                    return;
                b = m_fila.front();
                m_fila.pop_front();
            }
            const bool ok = Deflaciona(*b);
            {
                std::lock_guard<std::mutex> l(m_trava);
                b->Ok = ok;
                b->Pronto = true;
            }
            m_pronto.notify_all();
        }
    }

    std::mutex m_trava;
    std::condition_variable m_tem, m_pronto;
    std::deque<TBloco *> m_fila;
    bool m_fim = false;
    std::vector<std::thread> m_threads;
};

// The archive's numbers are little-endian.
template <class T> void Poe(QByteArray &a, T v) {
    const T le = qToLittleEndian(v);
    a.append(reinterpret_cast<const char *>(&le), qsizetype(sizeof le));
}
void Poe16(QByteArray &a, quint16 v) {
    Poe(a, v);
}
void Poe32(QByteArray &a, quint32 v) {
    Poe(a, v);
}

constexpr quint16 kVersao = 20;       // 2.0: deflate
constexpr quint16 kMaximo = 0x0002;   // the flag of the maximum compression
constexpr quint16 kDeflate = 8;
constexpr quint16 kData1980 = 0x0021; // 1 January 1980, the entry's time is the run archive's

// From the version needed to the extra field's length: the same in the local header and the directory.
void CamposDaEntrada(QByteArray &a, quint32 crc, quint32 compactado, quint32 tamanho) {
    Poe16(a, kVersao);
    Poe16(a, kMaximo);
    Poe16(a, kDeflate);
    Poe16(a, 0);
    Poe16(a, kData1980);
    Poe32(a, crc);
    Poe32(a, compactado);
    Poe32(a, tamanho);
    Poe16(a, 1); // the name "a"
    Poe16(a, 0);
}

QByteArray CabecalhoLocal(quint32 crc, quint32 compactado, quint32 tamanho) {
    QByteArray a;
    Poe32(a, 0x04034b50);
    CamposDaEntrada(a, crc, compactado, tamanho);
    a.append('a');
    return a;
}

QByteArray Diretorio(quint32 crc, quint32 compactado, quint32 tamanho, quint32 inicio) {
    QByteArray a;
    Poe32(a, 0x02014b50);
    Poe16(a, kVersao); // made by
    CamposDaEntrada(a, crc, compactado, tamanho);
    Poe16(a, 0); // comment
    Poe16(a, 0); // disk
    Poe16(a, 0); // internal attributes
    Poe32(a, 0); // external attributes
    Poe32(a, 0); // the local header's offset
    a.append('a');
    const quint32 tamanhoDiretorio = quint32(a.size());
    Poe32(a, 0x06054b50);
    Poe16(a, 0);
    Poe16(a, 0);
    Poe16(a, 1);
    Poe16(a, 1);
    Poe32(a, tamanhoDiretorio);
    Poe32(a, inicio);
    Poe16(a, 0);
    return a;
}

bool Grava(const QString &arquivo, const std::function<qint64(char *, qint64)> &le, qint64 &lidos,
           int tarefas) {
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray provisorio = CabecalhoLocal(0, 0, 0);
    if (f.write(provisorio) != provisorio.size())
        return false;
    if (tarefas <= 0)
        tarefas = TarefasDeDeflate();

    std::unique_ptr<TEquipe> equipe; // started with the second block
    std::deque<std::unique_ptr<TBloco>> emCurso;
    uLong crc = crc32(0, nullptr, 0);
    qint64 compactado = 0;
    bool ok = true;
    // the oldest block, once deflated, goes to the file
    auto escreveOPrimeiro = [&] {
        TBloco &b = *emCurso.front();
        if (equipe)
            equipe->Espera(b);
        ok = ok && b.Ok &&
             f.write(reinterpret_cast<const char *>(b.Saida.data()), qint64(b.Saida.size())) ==
                 qint64(b.Saida.size());
        crc = crc32_combine(crc, b.Crc, z_off_t(b.Entrada.size()));
        compactado += qint64(b.Saida.size());
        emCurso.pop_front();
    };
    std::vector<unsigned char> janela;
    lidos = 0;
    for (bool fim = false; ok && !fim;) {
        auto b = std::make_unique<TBloco>();
        b->Entrada.resize(kBloco);
        size_t n = 0;
        while (n < kBloco) {
            const qint64 r = le(reinterpret_cast<char *>(b->Entrada.data() + n), qint64(kBloco - n));
            if (r < 0 || r > qint64(kBloco - n)) {
                ok = false;
                break;
            }
            if (r == 0) {
                fim = true;
                break;
            }
            n += size_t(r);
        }
        lidos += qint64(n);
        if (!ok || lidos >= kLimiteEntradaParalela) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        b->Entrada.resize(n);
        b->Dicionario = janela;
        janela.assign(b->Entrada.end() - qsizetype(std::min(kJanela, n)), b->Entrada.end());
        // a file that ends inside its first block is deflated here; a longer one by the threads
        if (!equipe && tarefas > 1 && !fim)
            equipe = std::make_unique<TEquipe>(tarefas);
        TBloco *p = b.get();
        emCurso.push_back(std::move(b));
        if (equipe)
            equipe->Entrega(p);
        else {
            p->Ok = Deflaciona(*p);
            p->Pronto = true;
        }
        // two blocks per thread at most in memory
        while (ok && emCurso.size() >= size_t(2 * tarefas))
            escreveOPrimeiro();
    }
    while (!emCurso.empty())
        escreveOPrimeiro();
    equipe.reset();
    // the empty final block that ends the stream (fixed codes, end of block only)
    static const char final[2] = {0x03, 0x00};
    ok = ok && f.write(final, 2) == 2;
    compactado += 2;
    if (!ok)
        return false;
    const quint32 inicio = quint32(provisorio.size() + compactado);
    const QByteArray diretorio = Diretorio(quint32(crc), quint32(compactado), quint32(lidos), inicio);
    const QByteArray cabecalho = CabecalhoLocal(quint32(crc), quint32(compactado), quint32(lidos));
    return f.write(diretorio) == diretorio.size() && f.seek(0) && f.write(cabecalho) == cabecalho.size() &&
           f.flush();
}

} // namespace

bool GravaEntradaDeflacionada(const QString &arquivo, const std::function<qint64(char *, qint64)> &le,
                              qint64 *bytes, int tarefas) {
    qint64 lidos = 0;
    const bool ok = Grava(arquivo, le, lidos, tarefas);
    if (!ok)
        QFile::remove(arquivo);
    if (bytes)
        *bytes = lidos;
    return ok;
}

int TarefasDeDeflate() {
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}
