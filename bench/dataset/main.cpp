// Fetch rows of 10 columns into the in-memory dataset and walk them, for each back end, beside the
// references: the client library's own fetch loop (every column read with its own types), the same loop
// keeping every row as a C program would (the reference of the dataset's memory), the plain SOCI loop and
// the plain Qt SQL loop (values read, not converted to text), all over the same query and the same file
// (the engine is embedded: its work is the process's). The time zone is fixed before anything is timed and
// every side runs once untimed; then the sides alternate over several rounds and each round's ratios, the
// medians with their ranges (by the wall clock and by the process's processor time, which moves far less on a
// machine shared with other work) and each side's peak memory are printed (the peak since the side began, and
// what the side itself added at it). It asserts nothing.
//   bench_dataset [rows (1000000)] [rounds (3)] [soci|qtsql]
#include "../comum/Medidas.h"
#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QProcess>
#include <QTemporaryDir>

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// Guards the sums from being optimised away.
volatile qint64 g_sink = 0;

// The dataset fetched and walked.
int datasetRun(const QString &path, TDbBackend backend) {
    TFDConnection c;
    c.Params().Database = path;
    c.Params().Backend = backend;
    c.Open();
    qint64 sum = 0;
    int walked = 0;
    TFDQuery q(&c);
    q.SetSQL(kSql);
    q.Open();
    TField id = q.FieldByName("ID"), nome = q.FieldByName("NOME"), valor = q.FieldByName("VALOR");
    for (q.First(); !q.Eof(); q.Next()) {
        sum += id.AsInteger() + nome.AsString().size() + valor.AsCurrency().Raw();
        ++walked;
    }
    g_sink = g_sink + sum;
    return walked;
}

// Rows a C program keeps as it fetches them: each row's bytes one after another in one buffer grown
// with realloc (a null mark per column, numbers as the library gives them, texts with their length and
// only their own bytes), and where each row starts.
struct TKeptRows {
    char *bytes = nullptr;
    size_t used = 0, capacity = 0;
    std::vector<size_t> starts;
    ~TKeptRows() { std::free(bytes); }
    char *Room(size_t n) {
        if (used + n > capacity) {
            capacity = std::max(used + n, capacity * 2 + 4096);
            bytes = static_cast<char *>(std::realloc(bytes, capacity));
        }
        char *p = bytes + used;
        used += n;
        return p;
    }
    void Keep(const XSQLDA *da) {
        starts.push_back(used);
        for (int i = 0; i < da->sqld; ++i) {
            const XSQLVAR &v = da->sqlvar[i];
            const bool null = (v.sqltype & 1) && *v.sqlind == -1;
            *Room(1) = null ? 1 : 0;
            if (null)
                continue;
            size_t n = size_t(v.sqllen);
            if ((v.sqltype & ~1) == SQL_VARYING)
                n = sizeof(short) + *reinterpret_cast<const unsigned short *>(v.sqldata);
            std::memcpy(Room(n), v.sqldata, n);
        }
    }
};

// The client library's own loop: one statement, its descriptor's buffers, every column read; the rows
// kept as a C program would keep them when `keep` is given.
int plainFbClient(const QString &path, TKeptRows *keep = nullptr) {
    ISC_STATUS_ARRAY st;
    isc_db_handle db = 0;
    std::string dpb(1, char(isc_dpb_version1));
    auto add = [&](char tag, const std::string &v) {
        dpb += tag;
        dpb += char(v.size());
        dpb += v;
    };
    add(isc_dpb_user_name, "SYSDBA");
    add(isc_dpb_lc_ctype, "WIN1252");
    const QByteArray file = QFile::encodeName(path);
    if (isc_attach_database(st, 0, file.constData(), &db, short(dpb.size()), dpb.data())) {
        isc_print_status(st);
        return 0;
    }
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_wait};
    isc_start_transaction(st, &tr, 1, &db, short(sizeof tpb), tpb);
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(st, &db, &stmt);
    std::vector<char> daBuf(XSQLDA_LENGTH(10));
    auto *da = reinterpret_cast<XSQLDA *>(daBuf.data());
    da->version = SQLDA_VERSION1;
    da->sqln = 10;
    int walked = 0;
    if (isc_dsql_prepare(st, &tr, &stmt, 0, kSql, SQL_DIALECT_V6, da) == 0) {
        std::vector<std::vector<char>> bufs(size_t(da->sqld));
        std::vector<short> inds(size_t(da->sqld));
        for (int i = 0; i < da->sqld; ++i) {
            XSQLVAR &v = da->sqlvar[i];
            bufs[size_t(i)].resize(size_t(v.sqllen) + 8);
            v.sqldata = bufs[size_t(i)].data();
            v.sqlind = &inds[size_t(i)];
        }
        isc_dsql_execute(st, &tr, &stmt, SQL_DIALECT_V6, nullptr);
        qint64 sum = 0;
        while (isc_dsql_fetch(st, &stmt, SQL_DIALECT_V6, da) == 0) {
            for (int i = 0; i < da->sqld; ++i) {
                const XSQLVAR &v = da->sqlvar[i];
                if ((v.sqltype & 1) && *v.sqlind == -1)
                    continue;
                std::tm tm;
                switch (v.sqltype & ~1) {
                case SQL_SHORT:
                    sum += *reinterpret_cast<short *>(v.sqldata);
                    break;
                case SQL_LONG:
                    sum += *reinterpret_cast<ISC_LONG *>(v.sqldata);
                    break;
                case SQL_INT64:
                    sum += *reinterpret_cast<ISC_INT64 *>(v.sqldata);
                    break;
                case SQL_VARYING:
                    sum += *reinterpret_cast<unsigned short *>(v.sqldata) + v.sqldata[2];
                    break;
                case SQL_TEXT:
                    sum += v.sqldata[0];
                    break;
                case SQL_TYPE_DATE:
                    isc_decode_sql_date(reinterpret_cast<ISC_DATE *>(v.sqldata), &tm);
                    sum += tm.tm_mday;
                    break;
                case SQL_TIMESTAMP:
                    isc_decode_timestamp(reinterpret_cast<ISC_TIMESTAMP *>(v.sqldata), &tm);
                    sum += tm.tm_sec;
                    break;
                default:
                    break;
                }
            }
            if (keep)
                keep->Keep(da);
            ++walked;
        }
        g_sink = g_sink + sum;
    } else {
        isc_print_status(st);
    }
    isc_dsql_free_statement(st, &stmt, DSQL_drop);
    isc_commit_transaction(st, &tr);
    isc_detach_database(st, &db);
    return walked;
}

int plainSoci(const QString &path) {
    soci::session s(soci::firebird, ("service=" + path + " user=SYSDBA charset=UTF8").toStdString());
    soci::rowset<soci::row> rs = s.prepare << kSql;
    qint64 sum = 0;
    int walked = 0;
    for (const soci::row &r : rs) {
        // every column read with the library's own types
        sum += r.get<int>(0) + r.get<int>(1) + qint64(r.get<std::string>(3).size()) +
               qint64(r.get<double>(4) * 100) + r.get<int>(8);
        sum += qint64(r.get<std::string>(2).size());
        sum += qint64(r.get<double>(5));
        sum += r.get<std::tm>(6).tm_mday + r.get<std::tm>(7).tm_sec;
        sum += qint64(r.get<std::string>(9).size());
        ++walked;
    }
    g_sink = g_sink + sum;
    return walked;
}

int plainQt(const QString &path) {
    int walked = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "plain");
        db.setDatabaseName(path);
        db.setUserName("SYSDBA");
        db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        db.open();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.exec(kSql);
        qint64 sum = 0;
        while (q.next()) {
            // every value read as the driver gives it, none converted to text
            for (int i = 0; i < 10; ++i) {
                const QVariant v = q.value(i);
                sum += v.isNull() ? 0 : v.typeId();
            }
            ++walked;
        }
        g_sink = g_sink + sum;
    }
    QSqlDatabase::removeDatabase("plain");
    return walked;
}

// The process's processor time, every thread's (the embedded engine's too), user and system.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct TSide {
    TSide(const char *n, std::function<int()> r) : name(n), run(std::move(r)) {}
    const char *name;
    std::function<int()> run;
    std::vector<double> secs, cpu;
    long peakKb = 0, ownKb = 0;
    int rows = 0;
};

} // namespace

int main(int argc, char **argv) {
    // The connection fixes the process's time zone; a loop run before it would pay a zone look-up per date.
    PrepareTimeConversions();
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 1000000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const QString only = argc > 3 ? QString::fromLatin1(argv[3]) : QString();

    // ZUVGO_BENCH_DB names a database kept between runs (filled on the first), for profiling.
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("ZUVGO_BENCH_DB");
    const QString path = kept.isEmpty() ? dir.filePath("BENCH.FDB") : kept;
    // ZUVGO_BENCH_MEMORIA_PROCESSO: this process runs the one side of ZUVGO_BENCH_LADO once and prints what
    // the whole process grew to above its floor (its resident memory before the side ran)
    const bool soMemoria = !qEnvironmentVariableIsEmpty("ZUVGO_BENCH_MEMORIA_PROCESSO");
    if (!QFile::exists(path)) {
        TDatabaseBuilder::CreateEmpty(path);
        TFDConnection c;
        c.Params().Database = path;
        c.Open();
        fill(c, rows);
    }
    std::printf("%d linhas x 10 colunas, %d rodadas\n", rows, rounds);
    std::vector<TSide> sides;
    const bool soci = only.isEmpty() || only == "soci", qt = only.isEmpty() || only == "qtsql";
    if (soci) {
        sides.push_back({"laço da biblioteca cliente", [&] { return plainFbClient(path); }});
        sides.push_back({"biblioteca cliente guardando", [&] {
                             TKeptRows kept;
                             return plainFbClient(path, &kept);
                         }});
        sides.push_back({"SOCI laço simples", [&] { return plainSoci(path); }});
        sides.push_back({"SOCI conjunto de dados", [&] { return datasetRun(path, TDbBackend::Soci); }});
    }
    if (qt) {
        sides.push_back({"Qt SQL laço simples", [&] { return plainQt(path); }});
        sides.push_back({"Qt SQL conjunto de dados", [&] { return datasetRun(path, TDbBackend::QtSql); }});
    }
    // ZUVGO_BENCH_LADO keeps only the sides whose name holds it (one side alone under a profiler).
    const QString lado = qEnvironmentVariable("ZUVGO_BENCH_LADO");
    if (!lado.isEmpty())
        sides.erase(std::remove_if(sides.begin(), sides.end(),
                                   [&](const TSide &s) { return !QString::fromUtf8(s.name).contains(lado); }),
                    sides.end());
    if (soMemoria) {
        if (sides.size() != 1)
            return 2;
        const long piso = bench::StatusKb("VmRSS:");
        sides.front().run();
        std::printf("memoria_processo %ld\n", std::max(0L, bench::StatusKb("VmHWM:") - piso));
        return 0;
    }
    auto find = [&](const char *name) -> TSide * {
        for (TSide &s : sides)
            if (std::string(s.name) == name)
                return &s;
        return nullptr;
    };
    // ratio name -> (side, reference side)
    const std::vector<std::pair<const char *, std::pair<const char *, const char *>>> ratios = {
        {"SOCI conjunto / biblioteca cliente", {"SOCI conjunto de dados", "laço da biblioteca cliente"}},
        {"SOCI laço / biblioteca cliente", {"SOCI laço simples", "laço da biblioteca cliente"}},
        {"SOCI conjunto / cliente guardando", {"SOCI conjunto de dados", "biblioteca cliente guardando"}},
        {"Qt SQL conjunto / Qt SQL laço", {"Qt SQL conjunto de dados", "Qt SQL laço simples"}}};
    std::map<std::string, std::vector<double>> ratioValues, cpuRatioValues;
    // A side's run with its peak memory (the first load's too: the blocks a dataset keeps afterwards are
    // its memory as much as those it maps for the first rows), and its times when `timed`.
    auto runMeasured = [](TSide &s, bool timed) {
        bench::ZeraPico();
        QElapsedTimer t;
        t.start();
        const double cpu = CpuSeconds();
        s.rows = s.run();
        if (timed) {
            s.secs.push_back(double(t.nsecsElapsed()) / 1e9);
            s.cpu.push_back(CpuSeconds() - cpu);
        }
        s.peakKb = std::max(s.peakKb, bench::PicoKb());
        s.ownKb = std::max(s.ownKb, bench::PicoProprioKb());
    };
    // one untimed turn of every side first: the engine's page cache, the connections' first statements and
    // the dataset's kept blocks are then what every round meets
    for (TSide &s : sides)
        runMeasured(s, false);
    for (int r = 0; r < rounds; ++r) {
        // odd rounds run the sides in the reverse order
        std::vector<TSide *> order;
        for (TSide &s : sides)
            order.push_back(&s);
        if (r % 2)
            std::reverse(order.begin(), order.end());
        for (TSide *s : order)
            runMeasured(*s, true);
        std::printf("rodada %d:", r + 1);
        for (const TSide &s : sides)
            std::printf("  %s %.2f s;", s.name, s.secs.back());
        std::printf("\n ");
        for (const auto &[name, pair] : ratios) {
            TSide *a = find(pair.first), *b = find(pair.second);
            if (!a || !b)
                continue;
            ratioValues[name].push_back(a->secs.back() / b->secs.back());
            cpuRatioValues[name].push_back(a->cpu.back() / b->cpu.back());
            std::printf("  %s %.2fx (processador %.2fx)", name, ratioValues[name].back(),
                        cpuRatioValues[name].back());
        }
        std::printf("\n");
    }
    for (const TSide &s : sides) {
        const double m = bench::Mediana(s.secs);
        std::printf("%-28s: mediana %7.2f s (faixa %.2f-%.2f s; processador %.2f s) %10.0f linhas/s  pico de "
                    "memória %5ld MiB (do próprio lado %5ld MiB)\n",
                    s.name, m, *std::min_element(s.secs.begin(), s.secs.end()),
                    *std::max_element(s.secs.begin(), s.secs.end()), bench::Mediana(s.cpu), s.rows / m,
                    s.peakKb / 1024, s.ownKb / 1024);
    }
    for (const auto *values : {&ratioValues, &cpuRatioValues}) {
        if (values == &cpuRatioValues)
            std::printf("em tempo de processador (usuário + sistema, todas as threads):\n");
        for (const auto &[name, pair] : ratios) {
            const auto it = values->find(name);
            if (it == values->end())
                continue;
            std::printf("%-36s: mediana %.2fx (faixa %.2fx-%.2fx)\n", name, bench::Mediana(it->second),
                        *std::min_element(it->second.begin(), it->second.end()),
                        *std::max_element(it->second.begin(), it->second.end()));
        }
    }
    // memory: what the dataset itself added at its peak against what the C loop that keeps every row added
    for (const char *name : {"SOCI conjunto de dados", "Qt SQL conjunto de dados"}) {
        const TSide *a = find(name), *b = find("biblioteca cliente guardando");
        if (a && b && b->ownKb > 0)
            std::printf("memória própria de %s / biblioteca cliente guardando: %ld MiB / %ld MiB = %.2fx\n", name,
                        a->ownKb / 1024, b->ownKb / 1024, double(a->ownKb) / double(b->ownKb));
    }
    // the same at process level: each side alone in a fresh process, from the process's floor to its peak
    if (soci || qt) {
        auto processo = [&](const char *name) -> long {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ZUVGO_BENCH_MEMORIA_PROCESSO"), QStringLiteral("1"));
            env.insert(QStringLiteral("ZUVGO_BENCH_LADO"), QString::fromUtf8(name));
            env.insert(QStringLiteral("ZUVGO_BENCH_DB"), path);
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {QString::number(rows), QStringLiteral("1")});
            if (!p.waitForFinished(600000) || p.exitCode() != 0)
                return -1;
            for (const QByteArray &l : p.readAllStandardOutput().split('\n'))
                if (l.startsWith("memoria_processo "))
                    return l.mid(17).trimmed().toLong();
            return -1;
        };
        const long guardando = processo("biblioteca cliente guardando");
        for (const char *name : {"SOCI conjunto de dados", "Qt SQL conjunto de dados"}) {
            if (!find(name))
                continue;
            const long kb = processo(name);
            if (kb > 0 && guardando > 0)
                std::printf("memória do processo (do piso ao pico, cada lado num processo novo) de %s / biblioteca "
                            "cliente guardando: %ld MiB / %ld MiB = %.2fx\n",
                            name, kb / 1024, guardando / 1024, double(kb) / double(guardando));
            else
                std::printf("memória do processo de %s: não medida (o processo filho falhou)\n", name);
        }
    }
    std::printf("metas: SOCI conjunto até 1,2x da biblioteca cliente (laço que não guarda as linhas) e até "
                "1,5x da memória do laço que as guarda; Qt SQL conjunto até 1,5x do laço\n");
    return 0;
}
