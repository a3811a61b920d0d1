// Throughput of the record core: records of 979 characters (plus CR LF) written by GravaLinha (one call
// per line, as the court files require), built field by field straight into the line (AnexaCampo) and
// written (TRegistroFixo, as the writers build theirs), and built as a text per field joined
// (FormataCampo), against writing the same pre-encoded bytes through a 64 KiB buffer of the program's own
// (given to setvbuf, so the C library hands the system 64 KiB at a time: `strace -c -e trace=write` shows
// about one write per 64 KiB); and the raw throughput of the folder's file system in 1 MiB blocks.
// Each round writes the round's records as files of `lote` records, the sides taking turns file by file
// (the first of each turn moving on, every other turn the other way round): what the system takes to hand
// out fresh pages for a file varies from one moment to the next on a shared or virtual machine by more
// than the core's own work, and sides that alternate finely meet the same conditions. After one untimed
// turn of each, each round's ratios and the medians and ranges are printed, by the wall clock and by
// processor time. It asserts nothing.
// ZUVGO_BENCH_LADO=plano|nucleo|completo|juntando runs one side alone (under strace or a profiler).
//   bench_generation [registros (1000000)] [rodadas (5)] [pasta (a temporary one)] [lote (50000)]
#include "../comum/Medidas.h"
#include "generation/core/DmArqsBase.h"
#include "platform/Ansi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLargura = 979;

// One record of the widths a monthly file uses: 2 + 4 + 60 + 13*10 + 8 + 767 + 2 + 6 = 979. The sequence
// field takes the line number within its six digits. Each field is formatted straight at the end of the
// record, as the writers build theirs.
void MontaRegistro(TDmArqsBase &g, int i, TRegistroFixo &r) {
    r.Anexa("N", QStringLiteral("10"), 2)
        .Anexa("N", QString::number(i % 9999), 4)
        .Anexa("S", QStringLiteral("FORNECEDOR DE MATERIAL DE CONSTRUÇÃO LTDA"), 60);
    for (int v = 0; v < 10; ++v)
        r.Anexa("V", QStringLiteral("1234,56"), 13);
    r.Anexa("DSBARRA", QStringLiteral("05/03/2026"), 8)
        .Anexa("S", QStringLiteral("HISTÓRICO DO EMPENHO\r\nCOM DUAS LINHAS"), 767)
        .Anexa("N", QStringLiteral("01"), 2)
        .Anexa("N", QString::number(g.Seq % 1000000), 6);
}

// The same record as a text per field, joined.
QString MontaRegistroJuntando(TDmArqsBase &g, int i) {
    QString l;
    l.reserve(kLargura);
    for (const QString &c :
         {g.FormataCampo(QStringLiteral("N"), QStringLiteral("10"), 2),
          g.FormataCampo(QStringLiteral("N"), QString::number(i % 9999), 4),
          g.FormataCampo(QStringLiteral("S"), QStringLiteral("FORNECEDOR DE MATERIAL DE CONSTRUÇÃO LTDA"),
                         60),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13),
          g.FormataCampo(QStringLiteral("DSBARRA"), QStringLiteral("05/03/2026"), 8),
          g.FormataCampo(QStringLiteral("S"), QStringLiteral("HISTÓRICO DO EMPENHO\r\nCOM DUAS LINHAS"), 767),
          g.FormataCampo(QStringLiteral("N"), QStringLiteral("01"), 2),
          g.FormataCampo(QStringLiteral("N"), QString::number(g.Seq % 1000000), 6)})
        l += c;
    return l;
}

double Segundos(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e9;
}

// The process's processor time (user and system, so the system's copy of the written bytes too): on a
// machine shared with other work it moves far less than the wall clock.
double SegundosDeCpu() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void Resumo(const char *nome, const std::vector<double> &v, const char *unidade) {
    std::printf("%-44s mediana %8.3f%s  (faixa %.3f-%.3f)\n", nome, bench::Mediana(v), unidade,
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
}

// What the folder's file system takes in 1 MiB blocks, as dd would write them (no sync).
double VazaoBruta(const QString &pasta, qint64 bytes) {
    const QByteArray caminho = QFile::encodeName(pasta + QStringLiteral("bruto.bin"));
    std::vector<char> bloco(1 << 20, 'x');
    QElapsedTimer t;
    t.start();
    const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (qint64 feito = 0; fd >= 0 && feito < bytes; feito += qint64(bloco.size()))
        if (::write(fd, bloco.data(), bloco.size()) < 0)
            break;
    if (fd >= 0)
        ::close(fd);
    const double s = Segundos(t);
    ::unlink(caminho.constData());
    return double(bytes) / s / (1 << 20);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int registros = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int rodadas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int lote = std::max(1, std::min(registros, argc > 4 ? std::atoi(argv[4]) : 50000));
    QTemporaryDir dir(argc > 3 ? QString::fromLocal8Bit(argv[3]) + QStringLiteral("/bench_XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/bench_XXXXXX"));
    const QString pasta = dir.path() + u'/';
    TContextoGeracao ctx;
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), ctx);
    g.PathTXT = pasta;

    g.Seq = 1;
    QString amostra;
    {
        TRegistroFixo r(g);
        MontaRegistro(g, 1, r);
        amostra = r.Texto();
    }
    if (MontaRegistroJuntando(g, 1) != amostra)
        std::printf("ATENÇÃO: o registro juntado difere do montado na linha\n");
    const QByteArray bytes = ToAnsi(amostra) + "\r\n";
    std::printf(
        "registro de %lld caracteres, %d registros por rodada em arquivos de %d, %d rodadas, pasta %s\n",
        static_cast<long long>(amostra.size()), registros, lote, rodadas, qPrintable(pasta));
    std::printf("vazão bruta da pasta (blocos de 1 MiB): %.0f MiB/s\n",
                VazaoBruta(pasta, qint64(registros) * bytes.size()));

    // the reference's buffer: its own, so setvbuf uses it (given a null pointer the C library may keep
    // a buffer of its own size)
    constexpr size_t kBuffer = 64 * 1024;
    std::vector<char> buffer(kBuffer);
    auto plano = [&](int n) {
        std::FILE *f = std::fopen(QFile::encodeName(pasta + "plano.txt").constData(), "wb");
        std::setvbuf(f, buffer.data(), _IOFBF, kBuffer);
        for (int i = 0; i < n; ++i)
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
        std::fclose(f);
        QFile::remove(pasta + "plano.txt");
    };
    // the core writing ready records: one call per line
    auto nucleo = [&](int n) {
        g.AbreArquivo(QStringLiteral("NUCLEO.txt"));
        for (int i = 0; i < n; ++i)
            g.GravaLinha(amostra);
        g.FechaArquivo(kLargura - 9, 7);
        QFile::remove(pasta + "NUCLEO.txt");
    };
    // the core building every record field by field straight into its line and writing it
    auto completo = [&](int n) {
        g.AbreArquivo(QStringLiteral("COMPLETO.txt"));
        for (int i = 0; i < n; ++i) {
            TRegistroFixo r(g);
            MontaRegistro(g, i, r);
            r.Grava();
        }
        g.FechaArquivo(kLargura - 9, 7);
        QFile::remove(pasta + "COMPLETO.txt");
    };
    // the same through a text per field, joined
    auto juntando = [&](int n) {
        g.AbreArquivo(QStringLiteral("JUNTANDO.txt"));
        for (int i = 0; i < n; ++i)
            g.GravaLinha(MontaRegistroJuntando(g, i));
        g.FechaArquivo(kLargura - 9, 7);
        QFile::remove(pasta + "JUNTANDO.txt");
    };
    struct TLado {
        const char *nome;
        std::function<void(int)> roda;
        std::vector<double> t, cpu;
    };
    std::vector<TLado> lados = {{"plano", plano, {}, {}},
                                {"nucleo", nucleo, {}, {}},
                                {"completo", completo, {}, {}},
                                {"juntando", juntando, {}, {}}};
    // A side writing the round's records as files of `lote`.
    auto porArquivos = [&](TLado &l, auto &&cadaArquivo) {
        for (int feitos = 0; feitos < registros; feitos += lote)
            cadaArquivo(l, std::min(lote, registros - feitos));
    };
    const QByteArray so = qgetenv("ZUVGO_BENCH_LADO");
    if (!so.isEmpty()) {
        for (TLado &l : lados)
            if (so == l.nome)
                porArquivos(l, [](TLado &l, int n) { l.roda(n); });
        return 0;
    }

    // one untimed turn of every side first: the file system's first blocks and the core's tables
    for (TLado &l : lados)
        l.roda(lote);
    std::vector<double> rNucleo, rCompleto, rJuntando, cNucleo, cCompleto, cJuntando;
    const int arquivos = (registros + lote - 1) / lote;
    for (int r = 1; r <= rodadas; ++r) {
        for (TLado &l : lados) {
            l.t.push_back(0);
            l.cpu.push_back(0);
        }
        // each turn writes one file of every side, the first moving on from turn to turn and every
        // other turn going the other way round
        for (int a = 0; a < arquivos; ++a) {
            const int n = std::min(lote, registros - a * lote);
            std::vector<TLado *> ordem;
            for (size_t k = 0; k < lados.size(); ++k)
                ordem.push_back(&lados[(k + size_t(r + a)) % lados.size()]);
            if ((r + a) % 2)
                std::reverse(ordem.begin(), ordem.end());
            for (TLado *l : ordem) {
                QElapsedTimer t;
                t.start();
                const double cpu = SegundosDeCpu();
                l->roda(n);
                l->t.back() += Segundos(t);
                l->cpu.back() += SegundosDeCpu() - cpu;
            }
        }
        const double p = lados[0].t.back(), n = lados[1].t.back(), c = lados[2].t.back(),
                     j = lados[3].t.back();
        rNucleo.push_back(n / p);
        rCompleto.push_back(c / p);
        rJuntando.push_back(j / p);
        const double cp = lados[0].cpu.back();
        cNucleo.push_back(lados[1].cpu.back() / cp);
        cCompleto.push_back(lados[2].cpu.back() / cp);
        cJuntando.push_back(lados[3].cpu.back() / cp);
        std::printf(
            "rodada %d: escrita com buffer de 64 KiB %.3f s | GravaLinha %.3f s (%.2fx) | "
            "TRegistroFixo + GravaLinha %.3f s (%.2fx) | FormataCampo juntado + GravaLinha %.3f s (%.2fx)\n",
            r, p, n, n / p, c, c / p, j, j / p);
    }
    Resumo("escrita com buffer de 64 KiB (fwrite)", lados[0].t, " s");
    Resumo("GravaLinha (registro pronto)", lados[1].t, " s");
    Resumo("TRegistroFixo + GravaLinha (20 campos)", lados[2].t, " s");
    Resumo("FormataCampo juntado + GravaLinha", lados[3].t, " s");
    Resumo("GravaLinha / escrita (meta: até 1,5x)", rNucleo, "x");
    Resumo("registro completo / escrita (meta: até 5x)", rCompleto, "x");
    Resumo("registro juntado / escrita", rJuntando, "x");
    std::printf("em tempo de processador (usuário + sistema):\n");
    Resumo("escrita com buffer de 64 KiB (fwrite)", lados[0].cpu, " s");
    Resumo("GravaLinha / escrita", cNucleo, "x");
    Resumo("registro completo / escrita", cCompleto, "x");
    Resumo("registro juntado / escrita", cJuntando, "x");
    // the core converts and writes the same bytes the reference only copies: it cannot be faster
    // unless the reference is not the plain buffered write it claims to be
    if (*std::min_element(rNucleo.begin(), rNucleo.end()) < 1.0)
        std::printf("ATENÇÃO: razão abaixo de 1x: a escrita de referência não está como deveria\n");
    std::printf("erros registrados pelo núcleo: %d\n", g.CdsLog->RecordCount());
    return 0;
}
