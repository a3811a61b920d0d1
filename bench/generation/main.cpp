// Throughput of the record core: records of 979 characters (plus CR LF) written by GravaLinha (one call
// per line, as the court files require) and built field by field with FormataCampo and written, against
// writing the same pre-encoded bytes through a 64 KiB buffer; and the raw throughput of the folder's file
// system in 1 MiB blocks. The sides alternate over several rounds; each round's ratios and the medians
// and ranges are printed. It asserts nothing.
//   bench_generation [registros (1000000)] [rodadas (5)] [pasta (a temporary one)]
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
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLargura = 979;

// One record of the widths a monthly file uses: 2 + 4 + 60 + 13*10 + 8 + 767 + 2 + 6 = 979. The sequence
// field takes the line number within its six digits.
QString MontaRegistro(TDmArqsBase &g, int i) {
    QString l;
    l.reserve(kLargura);
    l += g.FormataCampo(QStringLiteral("N"), QStringLiteral("10"), 2);
    l += g.FormataCampo(QStringLiteral("N"), QString::number(i % 9999), 4);
    l += g.FormataCampo(QStringLiteral("S"), QStringLiteral("FORNECEDOR DE MATERIAL DE CONSTRUÇÃO LTDA"), 60);
    for (int v = 0; v < 10; ++v)
        l += g.FormataCampo(QStringLiteral("V"), QStringLiteral("1234,56"), 13);
    l += g.FormataCampo(QStringLiteral("DSBARRA"), QStringLiteral("05/03/2026"), 8);
    l += g.FormataCampo(QStringLiteral("S"), QStringLiteral("HISTÓRICO DO EMPENHO\r\nCOM DUAS LINHAS"), 767);
    l += g.FormataCampo(QStringLiteral("N"), QStringLiteral("01"), 2);
    l += g.FormataCampo(QStringLiteral("N"), QString::number(g.Seq % 1000000), 6);
    return l;
}

double Segundos(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e9;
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
    QTemporaryDir dir(argc > 3 ? QString::fromLocal8Bit(argv[3]) + QStringLiteral("/bench_XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/bench_XXXXXX"));
    const QString pasta = dir.path() + u'/';
    TContextoGeracao ctx;
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), ctx);
    g.PathTXT = pasta;

    g.Seq = 1;
    const QString amostra = MontaRegistro(g, 1);
    const QByteArray bytes = ToAnsi(amostra) + "\r\n";
    std::printf("registro de %lld caracteres, %d registros, %d rodadas, pasta %s\n",
                static_cast<long long>(amostra.size()), registros, rodadas, qPrintable(pasta));
    std::printf("vazão bruta da pasta (blocos de 1 MiB): %.0f MiB/s\n",
                VazaoBruta(pasta, qint64(registros) * bytes.size()));

    std::vector<double> tPlano, tNucleo, tCompleto, rNucleo, rCompleto;
    for (int r = 1; r <= rodadas; ++r) {
        // 1. The same pre-encoded bytes through a 64 KiB buffer.
        QElapsedTimer t;
        t.start();
        {
            std::FILE *f = std::fopen(QFile::encodeName(pasta + "plano.txt").constData(), "wb");
            std::setvbuf(f, nullptr, _IOFBF, 64 * 1024);
            for (int i = 0; i < registros; ++i)
                std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
            std::fclose(f);
        }
        const double plano = Segundos(t);
        QFile::remove(pasta + "plano.txt");

        // 2. The core writing ready records: one call per line.
        t.restart();
        g.AbreArquivo(QStringLiteral("NUCLEO.txt"));
        for (int i = 0; i < registros; ++i)
            g.GravaLinha(amostra);
        g.FechaArquivo(kLargura - 9, 7);
        const double nucleo = Segundos(t);
        QFile::remove(pasta + "NUCLEO.txt");

        // 3. The core building every record with FormataCampo and writing it.
        t.restart();
        g.AbreArquivo(QStringLiteral("COMPLETO.txt"));
        for (int i = 0; i < registros; ++i)
            g.GravaLinha(MontaRegistro(g, i));
        g.FechaArquivo(kLargura - 9, 7);
        const double completo = Segundos(t);
        QFile::remove(pasta + "COMPLETO.txt");

        tPlano.push_back(plano);
        tNucleo.push_back(nucleo);
        tCompleto.push_back(completo);
        rNucleo.push_back(nucleo / plano);
        rCompleto.push_back(completo / plano);
        std::printf("rodada %d: escrita com buffer de 64 KiB %.3f s | GravaLinha %.3f s (%.2fx) | "
                    "FormataCampo + GravaLinha %.3f s (%.2fx)\n",
                    r, plano, nucleo, nucleo / plano, completo, completo / plano);
    }
    Resumo("escrita com buffer de 64 KiB (fwrite)", tPlano, " s");
    Resumo("GravaLinha (registro pronto)", tNucleo, " s");
    Resumo("FormataCampo + GravaLinha (20 campos)", tCompleto, " s");
    Resumo("GravaLinha / escrita (meta: até 1,5x)", rNucleo, "x");
    Resumo("registro completo / escrita (meta: até 10x)", rCompleto, "x");
    std::printf("erros registrados pelo núcleo: %d\n", g.CdsLog->RecordCount());
    return 0;
}
