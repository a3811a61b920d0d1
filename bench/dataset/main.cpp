// Fetch 1,000,000 rows of 10 columns into the in-memory dataset and walk them, for each back end,
// beside a plain loop over the same query with the same library. Prints rows/s and peak memory.
//   bench_dataset [rows]
#include "../comum/Medidas.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

const char *kSql = "SELECT ID, DB, CODIGO, NOME, VALOR, PRECO, DATA, MOMENTO, QTD, FLAG FROM BENCH";

void fill(TFDConnection &c, int rows) {
    c.ExecDirect("CREATE TABLE BENCH (ID INTEGER NOT NULL PRIMARY KEY, DB INTEGER, CODIGO VARCHAR(10), "
                 "NOME VARCHAR(60), VALOR NUMERIC(14,2), PRECO NUMERIC(18,4), DATA DATE, MOMENTO TIMESTAMP, "
                 "QTD INTEGER, FLAG CHAR(1))");
    c.ExecDirect(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "INSERT INTO BENCH VALUES (:I, 1, 'C' || MOD(:I, 1000), 'NOME DO FORNECEDOR ' || :I, "
            ":I * 1.25, :I / 7.0, DATEADD(MOD(:I, 365) DAY TO DATE '2026-01-01'), "
            "DATEADD(:I SECOND TO TIMESTAMP '2026-01-01 00:00:00'), MOD(:I, 97), 'S'); I = I + 1; END END")
            .arg(rows));
}

// The dataset fetched and walked; with `keepRows` false, the connection's own cursor with nothing kept
// instead (what reading costs before the dataset stores the rows).
double datasetRun(const QString &path, TDbBackend backend, int &walked, bool keepRows = true) {
    TFDConnection c;
    c.Params().Database = path;
    c.Params().Backend = backend;
    c.Open();
    QElapsedTimer t;
    t.start();
    qint64 sum = 0;
    walked = 0;
    if (keepRows) {
        TFDQuery q(&c);
        q.SetSQL(kSql);
        q.Open();
        TField id = q.FieldByName("ID"), nome = q.FieldByName("NOME"), valor = q.FieldByName("VALOR");
        for (q.First(); !q.Eof(); q.Next()) {
            sum += id.AsInteger() + nome.AsString().size() + valor.AsCurrency().Raw();
            ++walked;
        }
    } else {
        walked = c.ForEachRow(
            kSql, {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &row) { sum += row[0].toInt() + row[3].toString().size(); });
    }
    double s = t.elapsed() / 1000.0;
    if (sum == 42)
        std::puts("");
    return s;
}

double plainSoci(const QString &path, int &walked) {
    soci::session s(soci::firebird, ("service=" + path + " user=SYSDBA charset=UTF8").toStdString());
    QElapsedTimer t;
    t.start();
    soci::rowset<soci::row> rs = s.prepare << kSql;
    qint64 sum = 0;
    walked = 0;
    for (const soci::row &r : rs) {
        // every column read with the library's own types, as the dataset reads them all
        sum += r.get<int>(0) + r.get<int>(1) + QString::fromStdString(r.get<std::string>(3)).size() +
               qint64(r.get<double>(4) * 100) + r.get<int>(8);
        (void)r.get<std::string>(2);
        (void)r.get<double>(5);
        (void)r.get<std::tm>(6);
        (void)r.get<std::tm>(7);
        (void)r.get<std::string>(9);
        ++walked;
    }
    double sec = t.elapsed() / 1000.0;
    if (sum == 42)
        std::puts("");
    return sec;
}

double plainQt(const QString &path, int &walked) {
    double sec = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "plain");
        db.setDatabaseName(path);
        db.setUserName("SYSDBA");
        db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        db.open();
        QElapsedTimer t;
        t.start();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.exec(kSql);
        qint64 sum = 0;
        walked = 0;
        while (q.next()) {
            for (int i = 0; i < 10; ++i)
                sum += q.value(i).toString().size();
            ++walked;
        }
        sec = t.elapsed() / 1000.0;
        if (sum == 42)
            std::puts("");
    }
    QSqlDatabase::removeDatabase("plain");
    return sec;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 1000000;
    // "soci", "qtsql", "soci-ds" (the dataset alone) or "cursor" (the connection's cursor, nothing kept)
    const QString only = argc > 2 ? QString::fromLatin1(argv[2]) : QString();

    // ZUVGO_BENCH_DB names a database kept between runs (filled on the first), for profiling.
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("ZUVGO_BENCH_DB");
    const QString path = kept.isEmpty() ? dir.filePath("BENCH.FDB") : kept;
    if (!QFile::exists(path)) {
        TDatabaseBuilder::CreateEmpty(path);
        TFDConnection c;
        c.Params().Database = path;
        c.Open();
        fill(c, rows);
    }
    std::printf("%d linhas x 10 colunas\n", rows);
    int n = 0;
    if (only.isEmpty() || only == "soci" || only == "soci-ds") {
        double ps = only == "soci-ds" ? 1.0 : plainSoci(path, n);
        std::printf("SOCI laço simples       : %8.2f s  %10.0f linhas/s\n", ps, n / ps);
        double ds = datasetRun(path, TDbBackend::Soci, n);
        std::printf("SOCI conjunto de dados  : %8.2f s  %10.0f linhas/s  (%.2fx)\n", ds, n / ds, ds / ps);
    }
    if (only == "cursor") {
        double cs = datasetRun(path, TDbBackend::Soci, n, false);
        std::printf("SOCI cursor sem guardar : %8.2f s  %10.0f linhas/s\n", cs, n / cs);
    }
    if (only.isEmpty() || only == "qtsql") {
        double pq = plainQt(path, n);
        std::printf("Qt SQL laço simples     : %8.2f s  %10.0f linhas/s\n", pq, n / pq);
        double dq = datasetRun(path, TDbBackend::QtSql, n);
        std::printf("Qt SQL conjunto de dados: %8.2f s  %10.0f linhas/s  (%.2fx)\n", dq, n / dq, dq / pq);
    }
    std::printf("pico de memória: %ld MiB\n", bench::PicoKb() / 1024);
    return 0;
}
