// Throughput of the record core: 1,000,000 records of 979 characters (plus CR LF) written by
// GravaLinha (one write per line, as the court files require), against plain buffered writing of
// the same bytes, and the cost of building each record field by field with FormataCampo.
// Prints figures; it asserts nothing.
#include "generation/core/DmArqsBase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRegistros = 1000000;
constexpr int kLargura = 979;

// One record of the widths a monthly file uses: 2 + 4 + 60 + 13*10 + 8 + 767 + 2 + 6 = 979.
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
    l += g.FormataCampo(QStringLiteral("N"), QString::number(g.Seq), 6);
    return l;
}

double Segundos(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e9;
}

void Linha(const char *nome, double s) {
    std::printf("%-48s %8.3f s  %12.0f registros/s\n", nome, s, kRegistros / s);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pasta = dir.path() + u'/';
    TContextoGeracao ctx;
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), ctx);
    g.PathTXT = pasta;

    g.Seq = 1;
    const QString amostra = MontaRegistro(g, 1);
    std::printf("registro de %lld caracteres, %d registros\n", static_cast<long long>(amostra.size()),
                kRegistros);

    // 1. Plain buffered writing of the same bytes.
    QByteArray bytes = amostra.toLatin1() + "\r\n";
    QElapsedTimer t;
    t.start();
    {
        std::FILE *f = std::fopen((pasta + "plano.txt").toLocal8Bit().constData(), "wb");
        for (int i = 0; i < kRegistros; ++i)
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
        std::fclose(f);
    }
    const double plano = Segundos(t);
    Linha("escrita bufferizada simples (fwrite)", plano);
    QFile::remove(pasta + "plano.txt");

    // 2. The core writing ready records: one write to the system per line.
    t.restart();
    g.AbreArquivo(QStringLiteral("NUCLEO.txt"));
    for (int i = 0; i < kRegistros; ++i)
        g.GravaLinha(amostra);
    g.FechaArquivo(kLargura - 8);
    const double nucleo = Segundos(t);
    Linha("GravaLinha (registro pronto)", nucleo);
    QFile::remove(pasta + "NUCLEO.txt");

    // 3. The core building every record with FormataCampo and writing it.
    t.restart();
    g.AbreArquivo(QStringLiteral("COMPLETO.txt"));
    for (int i = 0; i < kRegistros; ++i)
        g.GravaLinha(MontaRegistro(g, i));
    g.FechaArquivo(kLargura - 8);
    const double completo = Segundos(t);
    Linha("FormataCampo + GravaLinha (20 campos)", completo);
    QFile::remove(pasta + "COMPLETO.txt");

    std::printf("GravaLinha / escrita simples: %.2fx (meta: até 2x)\n", nucleo / plano);
    std::printf("registro completo / escrita simples: %.2fx\n", completo / plano);
    return 0;
}
