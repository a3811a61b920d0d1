// Renumbering a month of 200,000 journal rows (100,000 entries of two lines) with the optimised
// method of the sequence correction, against prepared keyed UPDATEs of the same rows and numbers in
// one transaction. Prints the times and their ratio (target: within 2x); it asserts nothing.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DatabaseBuilder.h"
#include "registers/core/AcertoSequencial.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kLancamentos = 100000;

void Preparar(TFDConnection &c) {
    c.ExecDirect("DELETE FROM CONDIA_TCE");
    // Rows in a scrambled order, so the numbering has to sort them.
    c.ExecDirect(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN "
                       "WHILE (I < %1) DO BEGIN K = MOD(I * 7919, %1); "
                       "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, EVENTO, CHAVE) VALUES "
                       "(1, 2 * :I + 1, 1, MOD(:K, 500) + 1, DATEADD(MOD(:K, 28) DAY TO DATE '2026-03-01'), "
                       "'EV', 'CH' || :K); "
                       "INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, EVENTO, CHAVE) VALUES "
                       "(1, 2 * :I + 2, 1, MOD(:K, 500) + 1, DATEADD(MOD(:K, 28) DAY TO DATE '2026-03-01'), "
                       "'EV', 'CH' || :K); "
                       "I = I + 1; END END")
            .arg(kLancamentos));
}

double Segundos(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    TRecordingDialogService::TScope dialogos;
    QTemporaryDir dir;
    const QString caminho =
        TDatabaseBuilder().Build(TSuiteDatabase::Contabil, dir.path());
    TFDConnection c;
    c.Params().Database = caminho;
    c.Open();
    c.ExecDirect("INSERT INTO CADCLI (DB, MEXER, EST, EMPRESA) VALUES (1, '2026', 'GO', 1)");
    c.ExecDirect(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, TRAVA) VALUES (1, 1, 'P', 1, '2026-12-31')");
    Preparar(c);
    std::printf("%d linhas do Diário em %d lançamentos\n", 2 * kLancamentos, kLancamentos);

    TPedidoAcerto p;
    p.Mes = QStringLiteral("03");
    p.Ug = QStringLiteral("1");
    p.Otimizado = true;
    TAcertoSequencial acerto(c, {}, QStringLiteral("QUVA"));
    QElapsedTimer t;
    t.start();
    const TResultadoAcerto r = acerto.Executar(p);
    const double otimizado = Segundos(t);
    std::printf("método otimizado                      %8.3f s (%s)\n", otimizado,
                r == TResultadoAcerto::Concluido ? "concluído" : "falhou");

    // The same numbers, row by row by key, in one transaction.
    QList<QPair<qint64, int>> numeros;
    c.ForEachRow(
        "SELECT PK_CONDIA_TCE, SEQ_SAGRES FROM CONDIA_TCE", {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &l) {
            numeros.append({l[0].toLongLong(), l[1].toInt()});
        });
    c.ExecDirect("UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL");
    t.restart();
    c.StartTransaction();
    for (const auto &[pk, seq] : numeros)
        c.ExecSQLPositional(QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = ? WHERE PK_CONDIA_TCE = ?"),
                            {seq, pk});
    c.Commit();
    const double direto = Segundos(t);
    std::printf("UPDATEs preparados por chave          %8.3f s\n", direto);
    std::printf("razão otimizado / UPDATEs             %8.2f (alvo: até 2)\n", otimizado / direto);
    return 0;
}
